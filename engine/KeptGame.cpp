// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGame.h"

#include <array>
#include <charconv>

namespace tumbo {

namespace {

constexpr std::string_view VersionWords = "tumbo kept game ";

std::uint32_t crc32(std::string_view text)
{
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char c : text) {
        crc ^= static_cast<unsigned char>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::string hex(std::uint64_t value, int digits)
{
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = "0123456789abcdef"[value & 0xF];
    return text;
}

template <typename Number> std::optional<Number> numberOf(std::string_view word, int base = 10)
{
    Number value{};
    if (word.empty() || word.size() > 20)
        return std::nullopt;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// The body of a line whose check holds; none for a damaged one.
std::optional<std::string_view> checkedBody(std::string_view line)
{
    if (line.size() < 10 || line[8] != ' ')
        return std::nullopt;
    for (char c : line.substr(0, 8)) {
        if ((c < '0' || c > '9') && (c < 'a' || c > 'f'))
            return std::nullopt;
    }
    const std::string_view body = line.substr(9);
    const std::optional<std::uint32_t> check = numberOf<std::uint32_t>(line.substr(0, 8), 16);
    if (!check || *check != crc32(body))
        return std::nullopt;
    return body;
}

// Splits off the first word of text.
std::string_view firstWord(std::string_view& text)
{
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    return word;
}

// The name as a pick of players writes it.
std::string nameWord(const std::string& name)
{
    return moveText(Move::players({name})).substr(7 + 1);
}

std::optional<std::string> nameOfWord(std::string_view word)
{
    const ParsedMove parsed = parseMove("players " + std::string(word));
    if (!parsed.move || parsed.move->names.size() != 1)
        return std::nullopt;
    return parsed.move->names[0];
}

std::optional<KeptSeat> seatOf(std::string_view body)
{
    if (firstWord(body) != "seat")
        return std::nullopt;
    const std::optional<PlayedBy> playedBy = playedByOfWord(firstWord(body));
    const std::optional<int> average = numberOf<int>(firstWord(body));
    const std::optional<std::string> name = nameOfWord(body);
    if (!playedBy || !average || !name)
        return std::nullopt;
    return KeptSeat{*name, *playedBy, *average};
}

std::optional<KeptStep> stepOf(std::string_view body)
{
    if (firstWord(body) != "step")
        return std::nullopt;
    KeptStep step;
    const std::string_view files = firstWord(body);
    if (files != "filed" && files != "unfiled")
        return std::nullopt;
    step.filed = files == "filed";
    const std::optional<int> count = numberOf<int>(firstWord(body));
    if (!count || *count < 0 || *count > 2 * DieCount)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        const std::optional<int> draw = numberOf<int>(firstWord(body));
        if (!draw || *draw < 1 || *draw > 6)
            return std::nullopt;
        step.recorded.draws.push_back(*draw);
    }
    const ParsedMove move = parseMove(body);
    if (!move.move)
        return std::nullopt;
    step.recorded.move = *move.move;
    return step;
}

std::optional<std::vector<HistoryMark>> aheadOf(std::string_view body, std::size_t seats)
{
    if (firstWord(body) != "ahead")
        return std::nullopt;
    std::vector<HistoryMark> marks;
    while (!body.empty()) {
        std::string_view mark = firstWord(body);
        const std::size_t first = mark.find(':');
        const std::size_t second = mark.find(':', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos)
            return std::nullopt;
        const auto device = numberOf<std::uint64_t>(mark.substr(0, first));
        const auto inode = numberOf<std::uint64_t>(mark.substr(first + 1, second - first - 1));
        const auto size = numberOf<std::int64_t>(mark.substr(second + 1));
        if (!device || !inode || !size || *size < -1)
            return std::nullopt;
        marks.push_back({*device, *inode, *size});
    }
    if (marks.size() != seats)
        return std::nullopt;
    return marks;
}

ParsedKeptGame problem(KeptGameProblem what, std::size_t line = 0)
{
    return {std::nullopt, what, line};
}

const std::array<PlayedBy, 5> Players = {
    PlayedBy::person(), PlayedBy::computer(ComputerStrength::Beginner),
    PlayedBy::computer(ComputerStrength::Good), PlayedBy::computer(ComputerStrength::Best),
    PlayedBy::remote()};
constexpr std::array<const char*, 5> PlayerWords = {"person", "computer-beginner", "computer-good",
                                                    "computer-best", "remote"};

} // namespace

std::string checkedKeptLine(const std::string& body)
{
    return hex(crc32(body), 8) + ' ' + body + '\n';
}

const char* playedByWord(const PlayedBy& playedBy)
{
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (Players[i] == playedBy)
            return PlayerWords[i];
    }
    return PlayerWords[0];
}

std::optional<PlayedBy> playedByOfWord(std::string_view word)
{
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (word == PlayerWords[i])
            return Players[i];
    }
    return std::nullopt;
}

std::string keptHeaderText(const KeptGame& game)
{
    std::string text = checkedKeptLine(std::string(VersionWords) + std::to_string(KeptGameVersion));
    text += checkedKeptLine("rules " + hex(game.rules, 16));
    for (const KeptSeat& seat : game.seats) {
        text += checkedKeptLine(std::string("seat ") + playedByWord(seat.playedBy) + ' ' +
                                std::to_string(seat.average) + ' ' + nameWord(seat.name));
    }
    return text;
}

std::string keptStepLine(const KeptStep& step)
{
    std::string body = step.filed ? "step filed " : "step unfiled ";
    body += std::to_string(step.recorded.draws.size());
    for (int draw : step.recorded.draws)
        body += ' ' + std::to_string(draw);
    return checkedKeptLine(body + ' ' + moveText(step.recorded.move));
}

std::string keptAheadLine(const std::vector<HistoryMark>& marks)
{
    std::string body = "ahead";
    for (const HistoryMark& mark : marks) {
        body += ' ' + std::to_string(mark.device) + ':' + std::to_string(mark.inode) + ':' +
                std::to_string(mark.size);
    }
    return checkedKeptLine(body);
}

std::string keptGameText(const KeptGame& game)
{
    std::string text = keptHeaderText(game);
    for (const KeptStep& step : game.steps)
        text += keptStepLine(step);
    return text;
}

ParsedKeptGame parseKeptGame(std::string_view text, std::uint64_t rules)
{
    // A last line without its end is a step cut off as it was written.
    const std::size_t end = text.rfind('\n');
    text = end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t newline = text.find('\n', start);
        lines.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }
    std::vector<std::string_view> bodies;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::optional<std::string_view> body = checkedBody(lines[i]);
        if (!body)
            return problem(KeptGameProblem::Damaged, i + 1);
        bodies.push_back(*body);
    }
    if (bodies.empty())
        return problem(KeptGameProblem::CutShort);
    if (!bodies[0].starts_with(VersionWords))
        return problem(KeptGameProblem::Damaged, 1);
    if (numberOf<int>(bodies[0].substr(VersionWords.size())) != KeptGameVersion)
        return problem(KeptGameProblem::OtherVersion);
    if (bodies.size() < 2)
        return problem(KeptGameProblem::CutShort);
    KeptGame game;
    std::string_view rulesLine = bodies[1];
    const std::optional<std::uint64_t> fingerprint =
        firstWord(rulesLine) == "rules" && rulesLine.size() == 16
            ? numberOf<std::uint64_t>(rulesLine, 16)
            : std::nullopt;
    if (!fingerprint)
        return problem(KeptGameProblem::Damaged, 2);
    if (*fingerprint != rules)
        return problem(KeptGameProblem::OtherRules);
    game.rules = *fingerprint;
    std::size_t i = 2;
    for (; i < bodies.size() && bodies[i].starts_with("seat "); ++i) {
        const std::optional<KeptSeat> seat = seatOf(bodies[i]);
        if (!seat || game.seats.size() == MaxSeats)
            return problem(KeptGameProblem::Damaged, i + 1);
        game.seats.push_back(*seat);
    }
    for (; i < bodies.size(); ++i) {
        // A move under way when the file ended, or one whose step follows.
        if (bodies[i].starts_with("ahead")) {
            game.underWay = aheadOf(bodies[i], game.seats.size());
            if (!game.underWay)
                return problem(KeptGameProblem::Damaged, i + 1);
            continue;
        }
        game.underWay.reset();
        const std::optional<KeptStep> step = stepOf(bodies[i]);
        if (!step || game.steps.size() == MaxKeptSteps)
            return problem(KeptGameProblem::Damaged, i + 1);
        game.steps.push_back(*step);
    }
    if (game.seats.empty() || game.steps.empty())
        return problem(KeptGameProblem::CutShort);
    // The game begins with its players, the seats' names in their order.
    const Move& first = game.steps[0].recorded.move;
    bool seatsMatch = first.kind == Move::Kind::Players && first.names.size() == game.seats.size();
    for (std::size_t seat = 0; seatsMatch && seat < game.seats.size(); ++seat)
        seatsMatch = first.names[seat] == game.seats[seat].name;
    if (!seatsMatch)
        return problem(KeptGameProblem::Damaged, 2 + game.seats.size() + 1);
    return {std::move(game), KeptGameProblem::Damaged, 0};
}

} // namespace tumbo
