// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "IoResult.h"
#include "Model.h"
#include "ValueTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumbo::strategy {

// The table on file: a header of 48 bytes, then the table's bytes.
//   0  "TUMBOTBL"            what the file is
//   8  format version, u32   the layout and the meaning of the values
//  12  header size, u32
//  16  rules fingerprint, u64   of the rules the values were computed for
//  24  positions, u64
//  32  table bytes, u64
//  40  checksum of the table bytes, u64
// Numbers are little-endian.
inline constexpr std::uint32_t TableFormatVersion = 1;
inline constexpr std::size_t TableHeaderSize = 48;

// Why a file gave no table.
enum class TableProblem
{
    Missing,     // no file
    Unreadable,  // the system refused to read it
    NotATable,   // too short, or another kind of file
    OtherFormat, // written by another version of the program
    OtherRules,  // computed for other rules
    Damaged,     // cut short or longer, its bytes changed, or values no game has
};

struct TableLoad
{
    std::optional<ValueTable> table;
    TableProblem problem = TableProblem::Missing; // when there is no table
    Failure failure;                              // with Unreadable: what the system said
};

std::string formatTableFile(const ValueTable& table, std::uint64_t rulesFingerprint);
// The table in a file's content, for the model's rules: whole, unchanged, and every value one
// that a game can have.
TableLoad parseTableFile(std::string content, const Model& model);

// Only a plain file of exactly the size its header gives is read, and read once into the
// table's own memory.
TableLoad readTableFile(const std::string& path, const Model& model);
// Replaces the file as a whole, creating its folders (for the user alone) when missing; on
// any failure what was there stays.
Status writeTableFile(const std::string& path, const ValueTable& table,
                      std::uint64_t rulesFingerprint);
// Removes what table writes cut short left beside the file; one another copy of the game is
// writing stays.
void removeTableLeftovers(const std::string& path);

} // namespace tumbo::strategy
