// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tumbo::net {

// What a machine did that ends the game for everyone who saw it.
enum class Fault
{
    Unreadable,  // a payload too long, malformed, or of a version not spoken
    Sequence,    // a payload replayed, or out of its sender's order
    OutOfPlace,  // a payload the table does not expect now
    OutOfTurn,   // a move for a seat that is not the sender's or not the seat to play
    RefusedMove, // a move the rules refuse
    WrongLink,   // a link that does not hash to the sender's last one
    Digest,      // the sender's game after a move is not the one the rules give
    Withheld,    // a link not revealed in time: the machine is gone
    Flood,       // more payloads in a second than the table takes
    Left,        // the machine said goodbye in the middle of the game
};

// Why the game stopped, and the first seat of the machine at fault (0: the host's machine
// before the seats are known).
struct Stop
{
    Fault fault = Fault::Unreadable;
    int seat = 0;

    bool operator==(const Stop&) const = default;
};

// One English sentence naming the seat, for logs and tests; the window words its own.
std::string sentence(const Stop& stop);

} // namespace tumbo::net
