// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Coach.h"
#include "DecisionLog.h"
#include "GameReview.h"
#include "Position.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QTreeWidget;

namespace tumbo {

class CoachTable;

// The coach, beside the board: what the seat to play may expect, the best few choices of
// dice to roll again or every cell it may enter, each with its expected final score, and the
// review of a finished column. It follows the game and never acts in it: the player makes
// every move.
class CoachWindow : public QWidget
{
    Q_OBJECT
public:
    CoachWindow(CoachTable& table, QWidget* board);
    ~CoachWindow() override;

    // The game between two events; player is the name in the seat to play.
    void follow(const GamePosition& now, const QString& player);
    // The game as it stands at any moment: when a window that held the game up closes, the
    // advice comes back at once if nothing has moved meanwhile, else with the next event.
    void setPlaySource(std::function<GamePosition()> source);
    // Options, Coach: shows the window beside the board, the table made ready on first need.
    void showCoach();
    // The review of a seat's game from its decisions; the window is shown for it.
    void showReview(const QString& player, const std::vector<strategy::Decision>& decisions);

    static constexpr int KeepChoicesShown = 5;

    void setVisible(bool visible) override;

signals:
    // The dice the best choice rolls again, by number; empty when none is to be rolled.
    void rerollsAdvised(const QList<int>& dice);

protected:
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void tableReady();
    void refresh();
    void showChoices(const GamePosition& now);
    void showTablePreparing();
    void showTableState();
    void advise(const QList<int>& dice);
    void fillReview();
    void setExpected(const QString& text);
    bool onHold() const { return m_blocked || m_awaitingPlay; }

    CoachTable& m_table;
    std::optional<strategy::Coach> m_coach;
    std::optional<strategy::Coach> m_reviewer;
    std::optional<GamePosition> m_now;
    QString m_player;
    std::optional<SeatPosition> m_turnStarted;
    QList<int> m_advised;
    QString m_reviewPlayer;
    std::vector<strategy::Decision> m_reviewDecisions;
    bool m_reviewWanted = false;
    bool m_placed = false;
    std::function<GamePosition()> m_playSource;
    // A stat board or a question is open: the advice shown may no longer apply.
    bool m_blocked = false;
    // It has closed, and the game moved meanwhile: the advice waits for the event to end.
    bool m_awaitingPlay = false;

    QLabel* m_lblSeat = nullptr;
    QLabel* m_lblExpectedCaption = nullptr;
    QLabel* m_lblExpected = nullptr;
    QLabel* m_lblMoment = nullptr;
    QLabel* m_lblTable = nullptr;
    QProgressBar* m_pbTable = nullptr;
    QTreeWidget* m_lstChoices = nullptr;
    QLabel* m_lblReview = nullptr;
    QTreeWidget* m_lstReview = nullptr;
    QLabel* m_lblLost = nullptr;
};

} // namespace tumbo
