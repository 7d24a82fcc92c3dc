// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LazyDialog.h"

#include <QList>

class QScrollArea;
class QTableWidget;

namespace tumbo {

// How to Play: the rules in plain words, a table of every row, the bonuses, the length of a
// game, the keys and who wins. It stands beside the board without blocking it.
class HowToPlayWindow : public LazyDialog
{
    Q_OBJECT
public:
    explicit HowToPlayWindow(QWidget* parent = nullptr);

    // Shows the window; when it is already open, brings it to the front.
    void showRules();

protected:
    void buildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* addTable(QWidget* content, const char* name, const QString& spokenName,
                           const QStringList& headings, const std::vector<QStringList>& rows);
    void fitTable(QTableWidget* table, int tableWidth);
    void keepCellInView(QTableWidget* table, int row, int column);

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
};

} // namespace tumbo
