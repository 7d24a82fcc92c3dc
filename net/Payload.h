// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Move.h"
#include "Sha256.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo::net {

inline constexpr int ProtocolVersion = 1;
// No payload is read past this many bytes: longer ones are refused unread.
inline constexpr std::size_t MaxPayloadBytes = 4096;
inline constexpr std::size_t MaxPayloadLines = 16;
inline constexpr std::size_t MaxAddressBytes = 256;
inline constexpr std::size_t MaxChatBytes = 200;
inline constexpr std::size_t GameIdLength = 32;
inline constexpr std::uint64_t MaxSequence = 1000000;

// One seat at the table: the address of the machine that plays it, and its player's name.
struct SeatOffer
{
    std::string address;
    std::string name;

    bool operator==(const SeatOffer&) const = default;
};

// What one machine tells the others. The text form is in PROTOCOL.md beside this file.
struct Payload
{
    enum class Kind
    {
        Hello,   // a guest's seats, offered to the host: names
        Seats,   // the host's order: game, seats
        Commit,  // a chain's anchor: anchor, length
        Keep,    // a rolling move, asking for fair dice: roll, move, dice, digest
        Reveal,  // a machine's link for a roll: roll, link
        Move,    // a move that rolls nothing: move, digest
        Chat,    // a short line: text
        Bye,     // the machine leaves the table
        Resume,  // a machine that came back: have, what it holds of each machine
        Unknown, // a kind of a later version: its sequence number counts, nothing else
    };

    Kind kind = Kind::Unknown;
    std::string laterKind; // Unknown: the kind's word
    std::uint64_t seq = 0; // 1, 2, ... for each sender; none for hello
    std::vector<std::string> names;
    std::string game;
    std::vector<SeatOffer> seats;
    Digest anchor{};
    std::size_t length = 0;
    std::size_t roll = 0;
    std::optional<Move> move;
    std::string dice; // Keep: the dice the roll rolls, die numbers in order
    Digest digest{};
    Digest link{};
    std::string text;
    std::vector<std::pair<std::string, std::uint64_t>> have; // Resume: address, last number

    bool operator==(const Payload&) const = default;
};

// Why a payload is refused unread or half read.
enum class PayloadError
{
    TooLong,
    NotText,      // not UTF-8, or control bytes other than the line ends
    BadHeader,    // not "tumbo 1 KIND"
    NewerVersion, // a version this program does not speak
    BadLine,      // a line that is not "key value"
    TooManyLines,
    MissingField,  // a field the kind needs is not there
    RepeatedField, // a field that is given once came twice
    BadField,      // a known field whose value is malformed
};

struct ParsedPayload
{
    std::optional<Payload> payload;
    PayloadError error = PayloadError::TooLong; // when there is no payload
};

std::string payloadText(const Payload& payload);
ParsedPayload parsePayload(std::string_view text);
const char* describe(PayloadError error);

// An address as the transport gives it: 1..MaxAddressBytes of printable bytes, no space.
bool isAddress(std::string_view text);

} // namespace tumbo::net
