// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardRow.h"
#include "LazyDialog.h"
#include "OfferedNames.h"
#include "OneBased.h"

#include <QColor>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace tumbo {

class ListUnderBoxStyle;
class PickBoxModel;

// The Pick Players dialog: one box per seat. The boxes gather the roster's
// names over the whole run and keep their choices from one pick to the next;
// the computer players follow the names, marked as such. The boxes share one
// list of the names, from which each box only drops names.
class TForm2 : public LazyDialog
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
    void buildControls() override;

private:
    struct Choice
    {
        std::string name; // empty when the box shows none
        bool computer = false;
    };
    Choice shownChoice(int box) const;

    OfferedNames m_names;
    OneBased<PickBoxModel*, MaxSeats> m_lists;
    // The controls, once the dialog has been shown.
    OneBased<QComboBox*, MaxSeats> m_boxes{};
    QPushButton* m_btnExit = nullptr;
    ListUnderBoxStyle* m_boxStyle = nullptr;
};

} // namespace tumbo
