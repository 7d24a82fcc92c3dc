#include "BoardRow.h"

#include "OneBased.h"

namespace tumbo {

namespace {

const OneBased<RowInfo, RowCount>& rowTable()
{
    static const OneBased<RowInfo, RowCount> table = [] {
        OneBased<RowInfo, RowCount> t;
        t[1] = {"Ones", "Ones", "ONES", true};
        t[2] = {"Twos", "Twos", "TWOS", true};
        t[3] = {"Threes", "Threes", "THREES", true};
        t[4] = {"Fours", "Fours", "FOURS", true};
        t[5] = {"Fives", "Fives", "FIVES", true};
        t[6] = {"Sixes", "Sixes", "SIXES", true};
        t[7] = {"Upper", "Upper Total", "You CAN'T go here", false};
        t[8] = {"3K", "3 of A Kind", "Three of a Kind", true};
        t[9] = {"4K", "4 of A Kind", "Four of a Kind", true};
        t[10] = {"FH", "Full House", "Full House", true};
        t[11] = {"Fl", "Flush", "Flush", true};
        t[12] = {"Str", "Straight", "Straight", true};
        t[13] = {"Tumbo", "Tumbo", "TUMBO", true};
        t[14] = {"Dumper", "Dumper", "Dumper", true};
        t[15] = {"Lower", "Lower Total", "You CAN'T go here", false};
        t[16] = {"Bonus", "Bonus", "You CAN'T go here", false};
        t[17] = {"Grand", "Grand Total", "You CAN'T go here", false};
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
