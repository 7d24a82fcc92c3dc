// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardRow.h"

#include "OneBased.h"

namespace tumbo {

namespace {

const OneBased<RowInfo, RowCount>& rowTable()
{
    static const OneBased<RowInfo, RowCount> table = [] {
        OneBased<RowInfo, RowCount> t;
        t[1] = {"Ones", true};
        t[2] = {"Twos", true};
        t[3] = {"Threes", true};
        t[4] = {"Fours", true};
        t[5] = {"Fives", true};
        t[6] = {"Sixes", true};
        t[7] = {"Upper", false};
        t[8] = {"3K", true};
        t[9] = {"4K", true};
        t[10] = {"FH", true};
        t[11] = {"Fl", true};
        t[12] = {"Str", true};
        t[13] = {"Tumbo", true};
        t[14] = {"Dumper", true};
        t[15] = {"Lower", false};
        t[16] = {"Bonus", false};
        t[17] = {"Grand", false};
        return t;
    }();
    return table;
}

} // namespace

const RowInfo& rowInfo(BoardRow row)
{
    return rowTable()[code(row)];
}

std::string cellName(int seat, BoardRow row)
{
    return "P" + std::to_string(seat) + rowInfo(row).suffix;
}

} // namespace tumbo
