// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window says about the players' records: an abandon that could not put the game on
// file, and a complete column still waiting for its record.
#include "FailureText.h"
#include "Fonts.h"
#include "Game.h"
#include "MessageBoxes.h"
#include "Spoken.h"
#include "TForm1.h"

#include <QLabel>
#include <QMessageBox>

namespace tumbo {

namespace {

// Between DOUBLE and the current player's heading, where the winner shows at the game's end.
const QRect WaitingLineArea(436, 163, 196, 55);

} // namespace

void TForm1::showAbandonStopped(const AbandonStopped& stopped)
{
    QStringList paragraphs{FailureText::of(stopped.failure)};
    if (stopped.takenBack > 0)
        paragraphs << tr("The game goes on. The scores written for it a moment ago were taken "
                         "back: each player's game goes on file when it ends.");
    else
        paragraphs << tr("The game goes on, and none of its scores went on file.");
    for (const Failure& kept : stopped.notTakenBack)
        paragraphs
            << tr("%1\nThat score stays on file as the player's game.").arg(FailureText::of(kept));
    showMessageBox(this, QMessageBox::Critical, "ErrorBox",
                   paragraphs.join(QStringLiteral("\n\n")));
}

void TForm1::showWaitingRecord(const std::optional<WaitingRecord>& waiting)
{
    m_waitingRecord = waiting;
    scheduleSettle();
}

void TForm1::buildWaitingLine()
{
    m_lblWaiting = new QLabel(m_client);
    m_lblWaiting->setObjectName(QStringLiteral("lblWaiting"));
    m_lblWaiting->setGeometry(WaitingLineArea);
    m_lblWaiting->setFont(windowFont());
    m_lblWaiting->setAlignment(Qt::AlignCenter);
    m_lblWaiting->setWordWrap(true);
    m_lblWaiting->hide();
}

// Whoever's column waits, the person at the board is the one to move it on: a computer would
// only fail the same way again.
void TForm1::settleWaitingLine()
{
    if (!m_waitingRecord) {
        m_lblWaiting->hide();
        return;
    }
    const QString name = QString::fromStdString(m_game->state().PlayerName[m_waitingRecord->seat]);
    const QString why = FailureText::of(m_waitingRecord->why);
    const QString full =
        tr("%1's game waits to go on file: %2\nRoll Dice tries again.").arg(name, why);
    m_lblWaiting->setText(full);
    // A long reason stays in the tooltip, never cut off on the board.
    if (m_lblWaiting->heightForWidth(m_lblWaiting->width()) > m_lblWaiting->height())
        m_lblWaiting->setText(
            tr("%1's game waits to go on file.\nRoll Dice tries again.").arg(name));
    m_lblWaiting->setToolTip(why);
    Spoken::setName(m_lblWaiting, full);
    m_lblWaiting->show();
}

} // namespace tumbo
