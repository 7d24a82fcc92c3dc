// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableStop.h"

namespace tumbo::net {

namespace {

// Words a stop as one English sentence: the seat number picks the subject, and the fault picks a
// predicate that must read on from it, so the phrases here start with a verb and carry no full
// stop.
const char* whatItDid(Fault fault)
{
    switch (fault) {
    case Fault::Unreadable:
        return "sent a message that cannot be read";
    case Fault::Sequence:
        return "sent a message out of sequence";
    case Fault::OutOfPlace:
        return "sent a message out of place";
    case Fault::OutOfTurn:
        return "moved out of turn";
    case Fault::RefusedMove:
        return "sent a move the rules refuse";
    case Fault::WrongLink:
        return "revealed a link that does not match its chain";
    case Fault::Digest:
        return "holds a different game";
    case Fault::Withheld:
        return "withheld its link and is gone";
    case Fault::Flood:
        return "sent more messages than the table takes";
    case Fault::Left:
        return "left the game";
    }
    // Reached only by a value outside the enumerators; without a default label, compilers can warn
    // when a new Fault has no case.
    return "failed";
}

} // namespace

std::string sentence(const Stop& stop)
{
    const std::string who =
        stop.seat == 0 ? "The host's machine" : "Seat " + std::to_string(stop.seat) + "'s machine";
    // Fault::Left at seat 3 gives "Seat 3's machine left the game."
    return who + ' ' + whatItDid(stop.fault) + '.';
}

} // namespace tumbo::net
