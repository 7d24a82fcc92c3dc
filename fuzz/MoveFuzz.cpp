// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the text of a move: a text read as a move is that move's one text, and any move
// made of the input's bytes reads back as itself.
#include "FuzzCheck.h"

#include "Move.h"
#include "TextEncoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using tumbo::fuzz::require;

namespace {

tumbo::Move moveOf(FuzzedDataProvider& input)
{
    using tumbo::Move;
    switch (input.ConsumeIntegralInRange<int>(0, 7)) {
    case 0:
        return Move::pick(input.ConsumeIntegralInRange<int>(1, tumbo::DieCount));
    case 1:
        return Move::unpick(input.ConsumeIntegralInRange<int>(1, tumbo::DieCount));
    case 2:
        return Move::roll();
    case 3:
        return Move::doubler();
    case 4: {
        static constexpr tumbo::BoardRow Rows[] = {
            tumbo::BoardRow::Ones,   tumbo::BoardRow::Sixes,    tumbo::BoardRow::ThreeOfAKind,
            tumbo::BoardRow::Flush,  tumbo::BoardRow::Straight, tumbo::BoardRow::Tumbo,
            tumbo::BoardRow::Dumper, tumbo::BoardRow::FullHouse};
        return Move::enter(Rows[input.ConsumeIntegralInRange<std::size_t>(0, 7)]);
    }
    case 5:
        return Move::newGame(input.ConsumeBool());
    case 6:
        return Move::next();
    default: {
        std::vector<std::string> boxes(input.ConsumeIntegralInRange<std::size_t>(0, 8));
        for (std::string& box : boxes)
            box = input.ConsumeRandomLengthString(48);
        return Move::players(boxes);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const tumbo::ParsedMove read = tumbo::parseMove(text);
    if (read.move)
        require(tumbo::moveText(*read.move) == text, "a move read from a text prints as it");

    FuzzedDataProvider input(data, size);
    const tumbo::Move move = moveOf(input);
    const tumbo::ParsedMove again = tumbo::parseMove(tumbo::moveText(move));
    // A name cut from bytes that are no UTF-8 is no player's name; every other move reads back.
    bool namesValid = true;
    for (const std::string& name : move.names)
        namesValid = namesValid && tumbo::isValidUtf8(name);
    if (namesValid)
        require(again.move && *again.move == move, "a printed move reads back as itself");
    else
        require(!again.move, "a name that is no UTF-8 does not read back");
    return 0;
}
