#pragma once

#include <QColor>
#include <QDialog>
#include <QMessageBox>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tumbo {

class Game;
class SoundGate;
class TForm1;
struct StatFigures;

// The personal stat board of the player in the current seat, worked out afresh from the
// player's history each time it opens. Created once, owned by the main window, and reused.
class TForm4 : public QDialog
{
    Q_OBJECT
public:
    TForm4(Game& game, SoundGate& sounds, TForm1& form1);

    static QColor designColor();

    // Shows the board modally with fresh figures; returns when the player has closed it.
    void showBoard();

    // Event handlers.
    void FormActivate();
    void Button1Click() { accept(); }

private:
    void buildControls();
    QString currentPlayerName() const;
    void showPicture(const QString& playerName);
    void showFigures(const StatFigures& figures);
    void clearFigures();
    void setAfterGameControlsVisible(bool visible);
    void tell(QMessageBox::Icon icon, const char* boxName, const QString& text);

    Game& m_game;
    SoundGate& m_sounds;
    TForm1& m_form1;

    QLabel* m_lblPlayer = nullptr;
    QLabel* m_imPlayer = nullptr;
    QLabel* m_label12 = nullptr;
    QLabel* m_label3 = nullptr;
    QLabel* m_label8 = nullptr;
    QLabel* m_label7 = nullptr;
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
