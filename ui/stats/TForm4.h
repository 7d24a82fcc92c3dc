// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StatFigures.h"

#include "LazyDialog.h"
#include "PlayerPictures.h"

#include <QColor>
#include <QSize>

#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tumbo {

class SoundGate;

// A player's personal stat board, worked out afresh from the player's history each time it
// opens. Created once and reused.
class TForm4 : public LazyDialog
{
    Q_OBJECT
public:
    TForm4(SoundGate& sounds, QWidget* parent);

    static QColor designColor();

    // Shows the board of this player modally with fresh figures: after a game, when the last
    // game on file is the one just played, or during one. Returns when the user has closed it.
    void showBoard(const std::string& playerName, StatMode mode);

    // Event handlers.
    void FormActivate();
    void Button1Click() { accept(); }

signals:
    // The figures are up, over whatever they make way for.
    void figuresShown();

protected:
    void buildControls() override;

private:
    // The picture's place on the board.
    static constexpr QSize PictureFrame{144, 144};

    static QString spokenPlayer(const QString& name);
    static QString gamesPlayedCaption(std::int64_t games);
    void showPicture(const std::string& playerName);
    void showFigures(const StatFigures& figures);
    void clearFigures();
    void setAfterGameControlsVisible(bool visible);

    SoundGate& m_sounds;
    std::string m_playerName;
    StatMode m_mode = StatMode::InGame;
    PlayerPictures m_pictures;

    QLabel* m_lblPlayer = nullptr;
    QLabel* m_imPlayer = nullptr;
    QLabel* m_label12 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label7 = nullptr;
    QLabel* m_label9 = nullptr;
    QLineEdit* m_edThisGame = nullptr;
    QLineEdit* m_edAvgBGm = nullptr;
    QLineEdit* m_edAvgAfGm = nullptr;
    QLineEdit* m_edScoreNeeded = nullptr;
    QLineEdit* m_edAvgOverLastTen = nullptr;
    QLineEdit* m_edTGRank = nullptr;
    QLineEdit* m_edGmsPld = nullptr;
    QLineEdit* m_edHighGm = nullptr;
    QLineEdit* m_edHighDt = nullptr;
    QLineEdit* m_edLowGm = nullptr;
    QLineEdit* m_edLowDt = nullptr;
    QPushButton* m_button1 = nullptr;
};

} // namespace tumbo
