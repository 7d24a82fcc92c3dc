// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows of the computer players, and how it keeps a person's hands off
// the board while one plays.
#include "BoardSpeech.h"
#include "ClickableWidgets.h"
#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"
#include "Game.h"
#include "Spoken.h"
#include "TForm1.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace tumbo {

void TForm1::buildSpeedMenu(QMenu* options)
{
    QMenu* menu = options->addMenu(tr("Computer &Speed"));
    menu->setObjectName(QStringLiteral("ComputerSpeed"));
    auto* group = new QActionGroup(this);
    const struct
    {
        ComputerSpeed speed;
        const char* name;
        QString caption;
    } items[ComputerSpeedCount] = {
        {ComputerSpeed::Slow, "SpeedSlow", tr("&Slow")},
        {ComputerSpeed::Normal, "SpeedNormal", tr("&Normal")},
        {ComputerSpeed::Fast, "SpeedFast", tr("&Fast")},
        {ComputerSpeed::Instant, "SpeedInstant", tr("&Instant")},
    };
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.caption);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setCheckable(true);
        group->addAction(action);
        m_speedActions[static_cast<int>(item.speed) + 1] = action;
        connect(action, &QAction::triggered, this, [this, speed = item.speed] {
            if (m_commands.computerSpeed)
                m_commands.computerSpeed(speed);
        });
    }
    setComputerSpeed(ComputerSpeed::Normal);
}

void TForm1::setComputerSpeed(ComputerSpeed speed)
{
    m_speedActions[static_cast<int>(speed) + 1]->setChecked(true);
}

void TForm1::setBoardHeld(bool held)
{
    m_boardHeld = held;
}

bool TForm1::boardHeld() const
{
    return m_boardHeld && m_game != nullptr && m_game->seatToPlay() != 0;
}

void TForm1::showNameHeader(int seat, const QString& header)
{
    const std::string& name = m_game->state().PlayerName[seat];
    const std::optional<ComputerStrength> computer =
        m_game->state().SeatPlayedBy[seat].computerStrength();
    MemoField* field = m_names[seat];
    field->setText(computer ? ComputerPlayerTexts::marker() + header : header);
    field->setToolTip(computer ? ComputerPlayerTexts::described(*computer) : QString());
    const QString spoken = BoardSpeech::nameHeader(seat, QString::fromStdString(name));
    Spoken::setName(field, computer ? ComputerPlayerTexts::spoken(spoken, *computer) : spoken);
}

// The game makes a seat current before it shows the seat's player.
void TForm1::showCurrentPlayer(const QString& name)
{
    const GameState& state = m_game->state();
    const bool seated = state.CurrentSeat >= 1 && state.CurrentSeat <= MaxSeats;
    const std::optional<ComputerStrength> computer =
        seated ? state.SeatPlayedBy[state.CurrentSeat].computerStrength() : std::nullopt;
    m_currPl->setText(name);
    m_currPl->setToolTip(computer ? ComputerPlayerTexts::described(*computer) : QString());
    const QString spoken = BoardSpeech::currentPlayer(name);
    Spoken::setName(m_currPl, computer ? ComputerPlayerTexts::spoken(spoken, *computer) : spoken);
}

} // namespace tumbo
