// SPDX-License-Identifier: GPL-3.0-or-later
#include "Move.h"

#include "GameState.h"
#include "TextCut.h"
#include "TextEncoding.h"

#include <array>

namespace tumbo {

namespace {

// Indexed by the value of Move::Kind: moveText turns a kind into a word here and parseMove turns
// the index back into a kind, so the order must be that of the enumerators.
constexpr std::array<const char*, 8> Words = {"pick",  "unpick", "roll",    "double",
                                              "enter", "new",    "players", "next"};

constexpr const char* HexDigits = "0123456789ABCDEF";

// A space would split a name into two words, a percent sign would look like an escape, and an LF
// would end the line of a kept game. Bytes from 0x80 up stay as they are, so UTF-8 letters are not
// escaped.
bool needsEscape(unsigned char byte)
{
    return byte == '%' || byte == ' ' || byte < 0x20 || byte == 0x7F;
}

std::string escapedName(const std::string& name)
{
    std::string text;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (needsEscape(byte)) {
            text += '%';
            // High half first: a space, 0x20, becomes %20, so "Ann Lee" is written Ann%20Lee.
            text += HexDigits[byte >> 4];
            text += HexDigits[byte & 0x0F];
        } else {
            text += c;
        }
    }
    return text;
}

// Lower-case digits give -1 as well: taking both %7F and %7f would allow two texts for one name.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Counts the bytes that do not continue a character, so "Zoë" has four bytes but three characters.
// The count means something only for valid UTF-8, which is why unescapedName checks that first.
std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
    return count;
}

// One text for each byte sequence: only the bytes that must be escaped are, in upper case.
std::optional<std::string> unescapedName(std::string_view text)
{
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            if (needsEscape(static_cast<unsigned char>(text[i])))
                return std::nullopt;
            name += text[i];
            continue;
        }
        // The percent sign and its two digits must all be there; this also keeps the two reads
        // below inside the text.
        if (text.size() - i < 3)
            return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        const auto byte = static_cast<unsigned char>(high * 16 + low);
        // An escape that was not needed is refused: %41 stands for A, which escapedName writes
        // plain.
        if (!needsEscape(byte))
            return std::nullopt;
        name += static_cast<char>(byte);
        // Skips the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    // The length limit counts characters, not bytes, as the cut in Move::players does.
    if (name.empty() || !isValidUtf8(name) || characterCount(name) > PlayerNameLength)
        return std::nullopt;
    return name;
}

std::optional<int> dieOf(std::string_view word)
{
    // One digit and nothing else: "3" is a die, "03" and "0" are not.
    if (word.size() != 1 || word[0] < '1' || word[0] > '0' + DieCount)
        return std::nullopt;
    return word[0] - '0';
}

std::optional<BoardRow> rowOf(std::string_view word)
{
    for (int c = 1; c <= RowCount; ++c) {
        const BoardRow row = rowFromCode(c);
        // A row that is not clickable is passed over even if its suffix fits, so no text can name
        // it for an entry.
        if (isClickable(row) && word == rowInfo(row).suffix)
            return row;
    }
    return std::nullopt;
}

// Empty words are kept, so that parseMove can refuse stray spaces: "pick  3" with two spaces gives
// "pick", "" and "3". There is at least one word even for an empty text, which makes words[0]
// valid.
std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = text.find(' ', start);
        words.push_back(text.substr(start, space - start));
        if (space == std::string_view::npos)
            return words;
        start = space + 1;
    }
}

ParsedMove failed(MoveTextError error)
{
    return {std::nullopt, error};
}

// The error is only a filler here; whether the parse worked shows in the move being present.
ParsedMove parsed(Move move)
{
    return {std::move(move), MoveTextError::Empty};
}

} // namespace

Move Move::players(const std::vector<std::string>& boxes)
{
    // Empty boxes are dropped and the names close up: "Ann", "", "Maven" gives two names. Each
    // name is cut to the length that unescapedName accepts.
    Move move{Kind::Players, 0, BoardRow::Ones, false, {}};
    for (std::size_t box = 0; box < boxes.size() && box < MaxSeats; ++box) {
        if (!boxes[box].empty())
            move.names.push_back(cutToCharacters(boxes[box], PlayerNameLength));
    }
    return move;
}

// Writes the form that parseMove reads, with single spaces and no space at the end; a change to
// one has to be made in the other.
std::string moveText(const Move& move)
{
    std::string text = Words[static_cast<std::size_t>(move.kind)];
    switch (move.kind) {
    case Move::Kind::Pick:
    case Move::Kind::Unpick:
        return text + ' ' + std::to_string(move.die);
    case Move::Kind::Roll:
    case Move::Kind::Double:
    case Move::Kind::Next:
        return text;
    case Move::Kind::Enter:
        return text + ' ' + rowInfo(move.row).suffix;
    case Move::Kind::New:
        return text + (move.abandon ? " yes" : " no");
    case Move::Kind::Players:
        for (const std::string& name : move.names)
            text += ' ' + escapedName(name);
        return text;
    }
    return text;
}

// The order of the checks settles which error a text with several faults gets: length, first word,
// number of words, then the argument itself.
ParsedMove parseMove(std::string_view text)
{
    if (text.empty())
        return failed(MoveTextError::Empty);
    if (text.size() > MaxMoveTextLength)
        return failed(MoveTextError::TooLong);
    const std::vector<std::string_view> words = wordsOf(text);
    std::size_t kind = 0;
    while (kind < Words.size() && words[0] != Words[kind])
        ++kind;
    // The comparison is exact, so "Pick" is as unknown as a word that is not in the table.
    if (kind == Words.size())
        return failed(MoveTextError::UnknownWord);
    Move move;
    move.kind = static_cast<Move::Kind>(kind);
    if (move.kind == Move::Kind::Players) {
        // There is always a first word, so the subtraction cannot wrap; "players" alone is a move
        // with no names.
        if (words.size() - 1 > MaxSeats)
            return failed(MoveTextError::TooManyNames);
        for (std::size_t i = 1; i < words.size(); ++i) {
            std::optional<std::string> name = unescapedName(words[i]);
            // An empty word comes from a doubled space or one at the end, and is told apart from a
            // name that is badly written.
            if (!name)
                return failed(words[i].empty() ? MoveTextError::ExtraText : MoveTextError::BadName);
            move.names.push_back(std::move(*name));
        }
        return parsed(std::move(move));
    }
    const bool takesArgument = move.kind != Move::Kind::Roll && move.kind != Move::Kind::Double &&
                               move.kind != Move::Kind::Next;
    // "pick" lacks its argument and "roll 3" has a word too many. "roll" with a space after it
    // also splits into two words and is refused.
    const std::size_t wanted = takesArgument ? 2 : 1;
    if (words.size() < wanted)
        return failed(MoveTextError::MissingArgument);
    if (words.size() > wanted)
        return failed(MoveTextError::ExtraText);
    switch (move.kind) {
    case Move::Kind::Pick:
    case Move::Kind::Unpick: {
        const std::optional<int> die = dieOf(words[1]);
        if (!die)
            return failed(MoveTextError::BadDie);
        move.die = *die;
        break;
    }
    case Move::Kind::Enter: {
        const std::optional<BoardRow> row = rowOf(words[1]);
        if (!row)
            return failed(MoveTextError::BadRow);
        move.row = *row;
        break;
    }
    case Move::Kind::New:
        if (words[1] != "yes" && words[1] != "no")
            return failed(MoveTextError::BadAnswer);
        move.abandon = words[1] == "yes";
        break;
    // Roll, double and next have nothing more to read, and players has returned above.
    default:
        break;
    }
    return parsed(std::move(move));
}

const char* describe(MoveTextError error)
{
    switch (error) {
    case MoveTextError::Empty:
        return "no text";
    case MoveTextError::TooLong:
        return "longer than any move";
    case MoveTextError::UnknownWord:
        return "no such move";
    case MoveTextError::MissingArgument:
        return "the move needs one more word";
    case MoveTextError::ExtraText:
        return "text after the move, or a doubled space";
    case MoveTextError::BadDie:
        return "no die 1 to 5";
    case MoveTextError::BadRow:
        return "no row that takes entries";
    case MoveTextError::BadAnswer:
        return "neither yes nor no";
    case MoveTextError::BadName:
        return "no player name";
    case MoveTextError::TooManyNames:
        return "more than six names";
    }
    return "unknown";
}

} // namespace tumbo
