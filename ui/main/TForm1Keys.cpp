// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"
#include "Rules.h"
#include "ScoreCellEdit.h"
#include "TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace tumbo {

bool TForm1::handleKey(QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (boardHeld())
        return enter;
    if (enter) {
        if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
            button->click();
            return true;
        }
        if (m_btnRollDice->isVisible() && m_btnRollDice->isEnabled())
            m_btnRollDice->click();
        return true;
    }
    if (moveCursor(key))
        return true;
    const Qt::KeyboardModifiers held =
        key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key->key() == Qt::Key_D && held == Qt::NoModifier) {
        if (m_btnDoubler->isVisible() && m_btnDoubler->isEnabled())
            m_btnDoubler->click();
        return true;
    }
    if (m_keyPreview && m_game != nullptr && key->text().size() == 1) {
        m_game->FormKeyPress(key->text().at(0).toLatin1());
        emit played();
    }
    return false;
}

// The cells the seat to play may enter, in board order; none while no turn is under way.
std::vector<BoardRow> TForm1::cursorRows() const
{
    if (m_game == nullptr || m_game->state().GameIdle)
        return {};
    const int seat = m_game->state().CurrentSeat;
    if (seat < 1 || seat > m_game->state().SeatCount || !m_game->board().cellsEnabled(seat))
        return {};
    return enterableRows(m_game->seatPosition(seat));
}

// The arrow keys move the focus, which is the cursor, over the cells the seat may enter. From
// anywhere else on the board the first key goes back to where the cursor was last.
bool TForm1::moveCursor(QKeyEvent* key)
{
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
        break;
    default:
        return false;
    }
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    // The markers and the menu bar move between their own items.
    QWidget* focus = QApplication::focusWidget();
    if (qobject_cast<QRadioButton*>(focus) != nullptr || qobject_cast<QMenuBar*>(focus) != nullptr)
        return false;
    const std::vector<BoardRow> rows = cursorRows();
    if (rows.empty())
        return false;

    const auto& column = m_cells[m_game->state().CurrentSeat];
    const auto at =
        std::find_if(rows.begin(), rows.end(), [&](BoardRow row) { return column[row] == focus; });
    BoardRow target = rows.front();
    if (key->key() == Qt::Key_End)
        target = rows.back();
    else if (key->key() == Qt::Key_Home)
        target = rows.front();
    else if (at != rows.end())
        target = rows[static_cast<std::size_t>(
            std::clamp<std::ptrdiff_t>(at - rows.begin() + step, 0, std::ssize(rows) - 1))];
    else if (std::find(rows.begin(), rows.end(), m_cursorRow) != rows.end())
        target = m_cursorRow;
    m_cursorRow = target;
    column[target]->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace tumbo
