// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowTexts.h"

#include "OneBased.h"

namespace tumbo {

namespace {

struct RowWords
{
    const char* caption;
    const char* hint;
};

// By row code, as the board lists them.
const OneBased<RowWords, RowCount>& rowWords()
{
    static const OneBased<RowWords, RowCount> table = [] {
        const char* const notHere = QT_TRANSLATE_NOOP("RowTexts", "You CAN'T go here");
        OneBased<RowWords, RowCount> t;
        t[1] = {QT_TRANSLATE_NOOP("RowTexts", "Ones"), QT_TRANSLATE_NOOP("RowTexts", "ONES")};
        t[2] = {QT_TRANSLATE_NOOP("RowTexts", "Twos"), QT_TRANSLATE_NOOP("RowTexts", "TWOS")};
        t[3] = {QT_TRANSLATE_NOOP("RowTexts", "Threes"), QT_TRANSLATE_NOOP("RowTexts", "THREES")};
        t[4] = {QT_TRANSLATE_NOOP("RowTexts", "Fours"), QT_TRANSLATE_NOOP("RowTexts", "FOURS")};
        t[5] = {QT_TRANSLATE_NOOP("RowTexts", "Fives"), QT_TRANSLATE_NOOP("RowTexts", "FIVES")};
        t[6] = {QT_TRANSLATE_NOOP("RowTexts", "Sixes"), QT_TRANSLATE_NOOP("RowTexts", "SIXES")};
        t[7] = {QT_TRANSLATE_NOOP("RowTexts", "Upper Total"), notHere};
        t[8] = {QT_TRANSLATE_NOOP("RowTexts", "3 of A Kind"),
                QT_TRANSLATE_NOOP("RowTexts", "Three of a Kind")};
        t[9] = {QT_TRANSLATE_NOOP("RowTexts", "4 of A Kind"),
                QT_TRANSLATE_NOOP("RowTexts", "Four of a Kind")};
        t[10] = {QT_TRANSLATE_NOOP("RowTexts", "Full House"),
                 QT_TRANSLATE_NOOP("RowTexts", "Full House")};
        t[11] = {QT_TRANSLATE_NOOP("RowTexts", "Flush"), QT_TRANSLATE_NOOP("RowTexts", "Flush")};
        t[12] = {QT_TRANSLATE_NOOP("RowTexts", "Straight"),
                 QT_TRANSLATE_NOOP("RowTexts", "Straight")};
        t[13] = {QT_TRANSLATE_NOOP("RowTexts", "Tumbo"), QT_TRANSLATE_NOOP("RowTexts", "TUMBO")};
        t[14] = {QT_TRANSLATE_NOOP("RowTexts", "Dumper"), QT_TRANSLATE_NOOP("RowTexts", "Dumper")};
        t[15] = {QT_TRANSLATE_NOOP("RowTexts", "Lower Total"), notHere};
        t[16] = {QT_TRANSLATE_NOOP("RowTexts", "Bonus"), notHere};
        t[17] = {QT_TRANSLATE_NOOP("RowTexts", "Grand Total"), notHere};
        return t;
    }();
    return table;
}

} // namespace

QString RowTexts::caption(BoardRow row)
{
    return tr(rowWords()[code(row)].caption);
}

QString RowTexts::hint(BoardRow row)
{
    return tr(rowWords()[code(row)].hint);
}

} // namespace tumbo
