// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "ComputerPlayers.h"
#include "OneBased.h"

#include <QColor>
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QStandardItem;

namespace tumbo {

// The Pick Players dialog: one box per seat. The boxes gather the roster's
// names over the whole run and keep their choices from one pick to the next;
// the computer players follow the names, marked as such.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent);

    static QColor designColor();

    // Offers each name in every box that has no entry exactly like it, the computer players
    // after them.
    void addNames(const std::vector<std::string>& names);

    // Shows the pick modally. The name of each box 1..MaxSeats ("" where it shows none) once
    // the user is done, or nothing when the pick was closed by its close box.
    std::optional<std::vector<std::string>> pickPlayers();
    std::vector<std::string> chosenNames() const;

    void btnExitClick() { accept(); }
    // box is 1..MaxSeats
    void ComboBoxKeyDown(int box, int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void offerNames(QComboBox* combo, const std::vector<std::string>& names);
    static QStandardItem* computerEntry(const ComputerPlayer& computer);
    std::string shownName(int box) const;

    OneBased<QComboBox*, MaxSeats> m_boxes;
    QPushButton* m_btnExit = nullptr;
};

} // namespace tumbo
