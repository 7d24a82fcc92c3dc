// SPDX-License-Identifier: GPL-3.0-or-later
#include "Payload.h"

#include "HashChain.h"
#include "TextEncoding.h"

#include <array>
#include <utility>

namespace tumbo::net {

namespace {

struct KindWord
{
    Payload::Kind kind;
    const char* word;
};

constexpr std::array<KindWord, 9> KindWords = {{
    {Payload::Kind::Hello, "hello"},
    {Payload::Kind::Seats, "seats"},
    {Payload::Kind::Commit, "commit"},
    {Payload::Kind::Keep, "keep"},
    {Payload::Kind::Reveal, "reveal"},
    {Payload::Kind::Move, "move"},
    {Payload::Kind::Chat, "chat"},
    {Payload::Kind::Bye, "bye"},
    {Payload::Kind::Resume, "resume"},
}};

constexpr std::size_t MaxWordLength = 16;

using Field = std::pair<std::string_view, std::string_view>;

// Payloads are read as UTF-8 lines: a control byte other than the line end has no place in one.
bool isPlainText(std::string_view text)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte == 0x7F)
            return false;
    }
    return isValidUtf8(text);
}

bool isWord(std::string_view text)
{
    if (text.empty() || text.size() > MaxWordLength)
        return false;
    for (char c : text) {
        if (c < 'a' || c > 'z')
            return false;
    }
    return true;
}

// A decimal number 1..highest, without leading zeros.
std::optional<std::uint64_t> numberOf(std::string_view text, std::uint64_t highest)
{
    if (text.empty() || text.size() > 7 || text[0] == '0')
        return std::nullopt;
    std::uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (number > highest)
        return std::nullopt;
    return number;
}

// The number 0 as well, for a count of what has been received.
std::optional<std::uint64_t> countOf(std::string_view text)
{
    if (text == "0")
        return 0;
    return numberOf(text, MaxSequence);
}

std::optional<std::vector<std::string>> namesOf(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const ParsedMove players = parseMove("players " + std::string(text));
    if (!players.move || players.move->kind != Move::Kind::Players)
        return std::nullopt;
    return players.move->names;
}

// "ADDRESS REST": an address and what follows its one space.
std::optional<std::pair<std::string_view, std::string_view>> addressed(std::string_view text)
{
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos || !isAddress(text.substr(0, space)))
        return std::nullopt;
    return std::pair{text.substr(0, space), text.substr(space + 1)};
}

bool isGameId(std::string_view text)
{
    if (text.size() != GameIdLength)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Die numbers in rising order, each once.
bool isDiceList(std::string_view text)
{
    if (text.empty() || text.size() > DieCount)
        return false;
    char last = '0';
    for (char c : text) {
        if (c <= last || c > '0' + DieCount)
            return false;
        last = c;
    }
    return true;
}

ParsedPayload failed(PayloadError error)
{
    return {std::nullopt, error};
}

// The fields of one payload, looked up by key; each read of a field the kind knows.
class Fields
{
public:
    explicit Fields(std::vector<Field> fields) : m_fields(std::move(fields)) {}

    // The one value of key; error when it is missing or repeated.
    std::optional<std::string_view> once(std::string_view key)
    {
        std::optional<std::string_view> value;
        for (const Field& field : m_fields) {
            if (field.first != key)
                continue;
            if (value) {
                m_error = PayloadError::RepeatedField;
                return std::nullopt;
            }
            value = field.second;
        }
        if (!value)
            m_error = PayloadError::MissingField;
        return value;
    }
    std::vector<std::string_view> all(std::string_view key) const
    {
        std::vector<std::string_view> values;
        for (const Field& field : m_fields) {
            if (field.first == key)
                values.push_back(field.second);
        }
        return values;
    }
    // A known field that was there but did not read.
    void bad() { m_error = m_error ? m_error : PayloadError::BadField; }
    std::optional<PayloadError> error() const { return m_error; }

private:
    std::vector<Field> m_fields;
    std::optional<PayloadError> m_error;
};

template <typename T> void readInto(Fields& fields, std::optional<T> value, T& into)
{
    if (value)
        into = std::move(*value);
    else
        fields.bad();
}

std::optional<Digest> digestField(Fields& fields, std::string_view key)
{
    const std::optional<std::string_view> text = fields.once(key);
    return text ? digestOfHex(*text) : std::nullopt;
}

std::optional<std::uint64_t> numberField(Fields& fields, std::string_view key,
                                         std::uint64_t highest)
{
    const std::optional<std::string_view> text = fields.once(key);
    return text ? numberOf(*text, highest) : std::nullopt;
}

std::optional<Move> moveField(Fields& fields)
{
    const std::optional<std::string_view> text = fields.once("move");
    if (!text)
        return std::nullopt;
    return parseMove(*text).move;
}

void readSeats(Fields& fields, Payload& payload)
{
    const std::optional<std::string_view> game = fields.once("game");
    if (game && isGameId(*game))
        payload.game = std::string(*game);
    else
        fields.bad();
    const std::vector<std::string_view> seats = fields.all("seat");
    if (seats.empty() || seats.size() > MaxSeats)
        return fields.bad();
    for (std::string_view seat : seats) {
        const auto parts = addressed(seat);
        const std::optional<std::vector<std::string>> name =
            parts ? namesOf(parts->second) : std::nullopt;
        if (!name || name->size() != 1)
            return fields.bad();
        payload.seats.push_back({std::string(parts->first), name->front()});
    }
}

void readResume(Fields& fields, Payload& payload)
{
    const std::vector<std::string_view> haves = fields.all("have");
    if (haves.size() > MaxSeats)
        return fields.bad();
    for (std::string_view have : haves) {
        const auto parts = addressed(have);
        const std::optional<std::uint64_t> count = parts ? countOf(parts->second) : std::nullopt;
        if (!count)
            return fields.bad();
        payload.have.emplace_back(std::string(parts->first), *count);
    }
}

void readFields(Fields& fields, Payload& payload)
{
    using Kind = Payload::Kind;
    if (payload.kind != Kind::Hello)
        readInto(fields, numberField(fields, "seq", MaxSequence), payload.seq);
    switch (payload.kind) {
    case Kind::Hello: {
        const std::optional<std::string_view> names = fields.once("names");
        readInto(fields, names ? namesOf(*names) : std::nullopt, payload.names);
        return;
    }
    case Kind::Seats:
        return readSeats(fields, payload);
    case Kind::Commit:
        readInto(fields, digestField(fields, "anchor"), payload.anchor);
        readInto(fields, numberField(fields, "length", MaxChainLength), payload.length);
        return;
    case Kind::Keep: {
        readInto(fields, numberField(fields, "roll", MaxChainLength), payload.roll);
        payload.move = moveField(fields);
        if (!payload.move)
            fields.bad();
        const std::optional<std::string_view> dice = fields.once("dice");
        if (dice && isDiceList(*dice))
            payload.dice = std::string(*dice);
        else
            fields.bad();
        readInto(fields, digestField(fields, "digest"), payload.digest);
        return;
    }
    case Kind::Reveal:
        readInto(fields, numberField(fields, "roll", MaxChainLength), payload.roll);
        readInto(fields, digestField(fields, "link"), payload.link);
        return;
    case Kind::Move:
        payload.move = moveField(fields);
        if (!payload.move)
            fields.bad();
        readInto(fields, digestField(fields, "digest"), payload.digest);
        return;
    case Kind::Chat: {
        const std::optional<std::string_view> text = fields.once("text");
        if (text && !text->empty() && text->size() <= MaxChatBytes)
            payload.text = std::string(*text);
        else
            fields.bad();
        return;
    }
    case Kind::Resume:
        return readResume(fields, payload);
    case Kind::Bye:
    case Kind::Unknown:
        return;
    }
}

void addLine(std::string& text, std::string_view key, std::string_view value)
{
    text += '\n';
    text += key;
    text += ' ';
    text += value;
}

std::string namesText(const std::vector<std::string>& names)
{
    // The names as a pick of players writes them, without its first word.
    return moveText(Move{Move::Kind::Players, 0, BoardRow::Ones, false, names}).substr(8);
}

} // namespace

bool isAddress(std::string_view text)
{
    if (text.empty() || text.size() > MaxAddressBytes)
        return false;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

std::string payloadText(const Payload& payload)
{
    using Kind = Payload::Kind;
    std::string text = "tumbo " + std::to_string(ProtocolVersion) + ' ';
    for (const KindWord& word : KindWords) {
        if (word.kind == payload.kind)
            text += word.word;
    }
    if (payload.kind == Kind::Unknown)
        text += payload.laterKind;
    if (payload.kind != Kind::Hello)
        addLine(text, "seq", std::to_string(payload.seq));
    switch (payload.kind) {
    case Kind::Hello:
        addLine(text, "names", namesText(payload.names));
        break;
    case Kind::Seats:
        addLine(text, "game", payload.game);
        for (const SeatOffer& seat : payload.seats)
            addLine(text, "seat", seat.address + ' ' + namesText({seat.name}));
        break;
    case Kind::Commit:
        addLine(text, "anchor", hexOf(payload.anchor));
        addLine(text, "length", std::to_string(payload.length));
        break;
    case Kind::Keep:
        addLine(text, "roll", std::to_string(payload.roll));
        addLine(text, "move", moveText(*payload.move));
        addLine(text, "dice", payload.dice);
        addLine(text, "digest", hexOf(payload.digest));
        break;
    case Kind::Reveal:
        addLine(text, "roll", std::to_string(payload.roll));
        addLine(text, "link", hexOf(payload.link));
        break;
    case Kind::Move:
        addLine(text, "move", moveText(*payload.move));
        addLine(text, "digest", hexOf(payload.digest));
        break;
    case Kind::Chat:
        addLine(text, "text", payload.text);
        break;
    case Kind::Resume:
        for (const auto& [address, count] : payload.have)
            addLine(text, "have", address + ' ' + std::to_string(count));
        break;
    case Kind::Bye:
    case Kind::Unknown:
        break;
    }
    return text;
}

ParsedPayload parsePayload(std::string_view text)
{
    if (text.size() > MaxPayloadBytes)
        return failed(PayloadError::TooLong);
    if (!isPlainText(text))
        return failed(PayloadError::NotText);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        if (lines.size() == MaxPayloadLines)
            return failed(PayloadError::TooManyLines);
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }

    const std::string_view header = lines[0];
    constexpr std::string_view Magic = "tumbo ";
    if (header.substr(0, Magic.size()) != Magic)
        return failed(PayloadError::BadHeader);
    const std::string_view rest = header.substr(Magic.size());
    const std::size_t space = rest.find(' ');
    if (space == std::string_view::npos || !isWord(rest.substr(space + 1)))
        return failed(PayloadError::BadHeader);
    const std::optional<std::uint64_t> version = numberOf(rest.substr(0, space), 999);
    if (!version)
        return failed(PayloadError::BadHeader);
    if (*version != ProtocolVersion)
        return failed(PayloadError::NewerVersion);

    Payload payload;
    const std::string_view word = rest.substr(space + 1);
    payload.laterKind = std::string(word);
    for (const KindWord& known : KindWords) {
        if (word == known.word) {
            payload.kind = known.kind;
            payload.laterKind.clear();
        }
    }
    std::vector<Field> fields;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t gap = lines[i].find(' ');
        if (gap == std::string_view::npos || !isWord(lines[i].substr(0, gap)))
            return failed(PayloadError::BadLine);
        fields.emplace_back(lines[i].substr(0, gap), lines[i].substr(gap + 1));
    }
    Fields read(std::move(fields));
    readFields(read, payload);
    if (read.error())
        return failed(*read.error());
    return {std::move(payload), PayloadError::TooLong};
}

const char* describe(PayloadError error)
{
    switch (error) {
    case PayloadError::TooLong:
        return "longer than any payload";
    case PayloadError::NotText:
        return "not a line of text";
    case PayloadError::BadHeader:
        return "no payload of the game";
    case PayloadError::NewerVersion:
        return "a version this program does not speak";
    case PayloadError::BadLine:
        return "a line that is no field";
    case PayloadError::TooManyLines:
        return "too many lines";
    case PayloadError::MissingField:
        return "a field is missing";
    case PayloadError::RepeatedField:
        return "a field is repeated";
    case PayloadError::BadField:
        return "a field is malformed";
    }
    return "unknown";
}

} // namespace tumbo::net
