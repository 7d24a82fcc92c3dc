// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm4.h"

#include "FailureText.h"
#include "HistoryFile.h"
#include "HistoryTexts.h"
#include "MessageBoxes.h"
#include "PlayerFiles.h"
#include "SoundEffects.h"
#include "Spoken.h"
#include "WindowColors.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <climits>

namespace tumbo {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

TForm4::TForm4(SoundGate& sounds, QWidget* parent)
    : LazyDialog(parent), m_sounds(sounds), m_pictures(PictureFrame * qApp->devicePixelRatio())
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Tumbo Stat Board"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(462, 414);
    WindowColors::paint(this, designColor());
    placeOverOwner(this);
}

QColor TForm4::designColor()
{
    return QColor(255, 0, 255);
}

void TForm4::showBoard(const std::string& playerName, StatMode mode)
{
    m_playerName = playerName;
    m_mode = mode;
    // Shown before its figures are worked out, so that any message stands over the board.
    show();
    activateWindow();
    FormActivate();
    exec();
}

void TForm4::FormActivate()
{
    ensureBuilt();
    m_button1->setFocus(Qt::OtherFocusReason);
    const QString name = q(m_playerName);
    m_lblPlayer->setText(name);
    Spoken::setName(m_lblPlayer, spokenPlayer(name));
    showPicture(m_playerName);

    // A name that cannot name a file has no history to read.
    const Result<std::optional<StatFigures>> read =
        checkPlayerFileName(m_playerName).ok()
            ? readStatFigures(historyFileName(m_playerName), m_mode)
            : std::optional<StatFigures>();
    if (!read.ok()) {
        clearFigures();
        showMessageBox(this, QMessageBox::Critical, "ErrorBox", FailureText::of(read.error()));
        return;
    }

    const std::optional<StatFigures>& figures = read.value();
    if (!figures) {
        // Nothing of an earlier player may stay on the board under this name.
        clearFigures();
        showMessageBox(this, QMessageBox::NoIcon, "NoGamesBox", HistoryTexts::noGames());
        return;
    }
    showFigures(*figures);
    if (const char* reaction = reactionSound(figures->reaction))
        m_sounds.PlaySoundEffect(reaction, SoundMode::Async);
    emit figuresShown();
}

QString TForm4::spokenPlayer(const QString& name)
{
    return Spoken::nameWithValue(tr("Player"), name);
}

// The caption after the count of games, in the count's grammatical number.
QString TForm4::gamesPlayedCaption(std::int64_t games)
{
    return tr("games played", "", static_cast<int>(std::min<std::int64_t>(games, INT_MAX)));
}

void TForm4::showPicture(const std::string& playerName)
{
    // A broken picture is reported once, not at every opening; until it is mended the place
    // stays empty.
    const PlayerPictures::Lookup picture = m_pictures.find(playerName);
    if (picture.image.isNull()) {
        m_imPlayer->clear();
        m_imPlayer->hide();
        if (!picture.error.empty())
            showMessageBox(this, QMessageBox::Critical, "ErrorBox", q(picture.error));
        return;
    }
    m_imPlayer->setPixmap(QPixmap::fromImage(picture.image));
    m_imPlayer->show();
}

void TForm4::showFigures(const StatFigures& figures)
{
    const bool afterGame = figures.mode == StatMode::AfterGame;
    setAfterGameControlsVisible(afterGame);
    m_edThisGame->setText(figures.thisGameScore ? q(formatWholeIn9(*figures.thisGameScore))
                                                : QString());
    m_edAvgBGm->setText(HistoryTexts::average(figures.averageBefore, true));
    m_edAvgAfGm->setText(afterGame ? HistoryTexts::average(figures.averageNow, true) : QString());
    m_edScoreNeeded->setText(q(formatWholeIn9(figures.scoreNeeded)));
    m_edAvgOverLastTen->setText(HistoryTexts::average(figures.lastTenAverage));
    m_edTGRank->setText(figures.rank ? q(formatWholeIn9(*figures.rank)) : QString());
    m_edGmsPld->setText(q(formatWholeIn9(figures.gamesPlayed)));
    m_label9->setText(gamesPlayedCaption(figures.gamesPlayed));
    m_edHighGm->setText(figures.highGame ? q(formatWholeIn9(figures.highGame->score)) : QString());
    m_edHighDt->setText(figures.highGame ? HistoryTexts::date(figures.highGame->date) : QString());
    m_edLowGm->setText(figures.lowGame ? q(formatWholeIn9(figures.lowGame->score)) : QString());
    m_edLowDt->setText(figures.lowGame ? HistoryTexts::date(figures.lowGame->date) : QString());
}

void TForm4::clearFigures()
{
    for (QLineEdit* field :
         {m_edThisGame, m_edAvgBGm, m_edAvgAfGm, m_edScoreNeeded, m_edAvgOverLastTen, m_edTGRank,
          m_edGmsPld, m_edHighGm, m_edHighDt, m_edLowGm, m_edLowDt})
        field->clear();
    m_label9->setText(gamesPlayedCaption(0));
}

void TForm4::setAfterGameControlsVisible(bool visible)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_label12, m_edThisGame, m_label3, m_edAvgAfGm, m_label8, m_edTGRank, m_label7})
        control->setVisible(visible);
}

} // namespace tumbo
