// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RuleFigures.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

namespace tumbo {

// The words of How to Play, with the rules' figures put in.
class HowToPlayTexts
{
    Q_DECLARE_TR_FUNCTIONS(HowToPlayTexts)

public:
    struct Passage
    {
        const char* name; // the object name of its control
        QString text;
    };
    enum class Table
    {
        None,
        Rows,
        Keys
    };
    struct Section
    {
        const char* name;
        QString heading;
        std::vector<Passage> passages;
        Table table = Table::None; // shown after the passages
    };

    static QString title();
    static std::vector<Section> sections(const RuleFigures& figures);

    static QStringList rowHeadings();
    // The row's name as the board shows it, what dice it takes, how it scores, its examples.
    static QStringList rowCells(const RuleFigures& figures, const RowRule& rule);

    static QStringList keyHeadings();
    // Each key and what it does.
    static std::vector<QStringList> keyRows(const RuleFigures& figures);

    // "6 6 4 2 1, all pink: 25"
    static QString example(const RowExample& example);
};

} // namespace tumbo
