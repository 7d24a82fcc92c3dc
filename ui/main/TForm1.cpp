// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm1.h"

#include "BoardSpeech.h"
#include "ClickableWidgets.h"
#include "FailureText.h"
#include "Fonts.h"
#include "Game.h"
#include "GameState.h"
#include "MessageBoxes.h"
#include "PlayerPictures.h"
#include "ScoreCellEdit.h"
#include "SoundEffects.h"
#include "Spoken.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace tumbo {

namespace {
const QColor DesignBackground(0, 255, 255);
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

TForm1::TForm1(SoundGate& sounds)
    // Decoded for the screen's density, so that the picture stays sharp on a dense one.
    : m_sounds(sounds), m_pictures(PlayerPictureFrame * qApp->devicePixelRatio())
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tumbo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(windowFont());

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(636, 430);
    setCentralWidget(m_client);
    m_windowColors.add(m_client, DesignBackground);

    buildTitleAndLabels();
    buildBoard();
    buildPlayArea();
    buildWaitingLine();
    buildMenu();
    setTabOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeAtDesign(this, {80, 43});
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::attach(Game& game)
{
    m_game = &game;
    game.listen([this](const Move& move, const MoveOutcome& outcome) { heard(move, outcome); });
}

void TForm1::heard(const Move& move, const MoveOutcome& outcome)
{
    // A row the rules keep from this seat is said, as a click on a used cell always was.
    if (move.kind == Move::Kind::Enter &&
        (outcome.refused == Refusal::CellUsed || outcome.refused == Refusal::NoDumpersLeft))
        m_news.refused = move.row;
    // The entry is said and previewed once it is whole, its totals written.
    if (move.kind == Move::Kind::Enter)
        scheduleSettle();
    // A game begun by a move alone, as a kept game's rebuild begins it, shows them too, with
    // the picture of the player the game has come to, or none.
    if (outcome.gameStarted) {
        showPlayControls();
        imPlayerClick();
    }
}

bool TForm1::seatPlayers(const std::vector<std::string>& names)
{
    if (!m_game->SeatPlayers(names))
        return false;
    showPlayControls();
    return true;
}

void TForm1::showPlayControls()
{
    m_btnRollDice->show();
    m_currPl->show();
    m_lblCP->show();
    m_imPlayer->show();
}

std::vector<std::string> TForm1::seatedNames() const
{
    const GameState& state = m_game->state();
    std::vector<std::string> names;
    for (int seat = 1; seat <= state.SeatCount; ++seat)
        names.push_back(state.PlayerName[seat]);
    return names;
}

// --- what the game shows ---

void TForm1::setCellText(int seat, BoardRow row, const std::string& text)
{
    // The start clears all 102 cells, empty as they are; each write costs the cell an
    // accessibility object, whether anyone listens or not.
    const QString shown = q(text);
    if (m_cells[seat][row]->text() != shown)
        m_cells[seat][row]->setText(shown);
    // The cell of the entry being made, whoever makes it.
    const Move* move = m_game != nullptr ? m_game->moveUnderWay() : nullptr;
    if (move != nullptr && move->kind == Move::Kind::Enter && move->row == row &&
        seat == m_game->state().CurrentSeat && !text.empty())
        m_news.entered = std::make_pair(seat, row);
    scheduleSettle();
}

void TForm1::setNameHeader(int seat, const std::string& text)
{
    showNameHeader(seat, q(text));
}

void TForm1::setAverageHeader(int seat, const std::string& text)
{
    m_averages[seat]->setText(q(text));
    Spoken::setName(m_averages[seat], BoardSpeech::averageHeader(seat, q(text)));
}

void TForm1::setColumnVisible(int seat, bool visible)
{
    m_markers[seat]->setVisible(visible);
    m_names[seat]->setVisible(visible);
    m_averages[seat]->setVisible(visible);
    for (int code = 1; code <= RowCount; ++code)
        m_cells[seat][code]->setVisible(visible);
    scheduleSettle();
}

void TForm1::setCellsEnabled(int seat, bool enabled)
{
    for (int code = 1; code <= RowCount; ++code) {
        if (isClickable(rowFromCode(code)))
            m_cells[seat][code]->setEnabled(enabled);
    }
    scheduleSettle();
}

void TForm1::setSeatMarked(int seat, bool marked)
{
    // An exclusive group never lets its checked button go.
    m_markerGroup->setExclusive(false);
    m_markers[seat]->setChecked(marked);
    m_markerGroup->setExclusive(true);
    scheduleSettle();
    if (marked)
        emit seatActivated(seat);
}

QString TForm1::rollDiceCaption(RollDiceState state)
{
    switch (state) {
    case RollDiceState::Ready:
        break;
    case RollDiceState::ToBoard:
        return tr("<-- Board");
    case RollDiceState::GameOver:
        return tr("Game Over!");
    }
    return tr("Roll Dice");
}

void TForm1::setRollDiceState(RollDiceState state)
{
    m_btnRollDice->setText(rollDiceCaption(state));
    Spoken::setName(m_btnRollDice, BoardSpeech::rollDice(state));
    if (state == RollDiceState::GameOver)
        m_news.gameOver = true;
    scheduleSettle();
}
void TForm1::setRollDiceEnabled(bool enabled)
{
    m_btnRollDice->setEnabled(enabled);
}
void TForm1::setDoublerState(DoublerState state)
{
    m_btnDoubler->setText(state == DoublerState::Pending ? tr("Pending") : tr("Double"));
    Spoken::setName(m_btnDoubler, BoardSpeech::doubler(state));
    scheduleSettle();
}
void TForm1::setDoublerVisible(bool visible)
{
    m_btnDoubler->setVisible(visible);
}
void TForm1::setDumpersLeft(int count)
{
    m_txtDumpersLeft->setText(tr("%n dumpers left", "", count));
    Spoken::setName(m_txtDumpersLeft, BoardSpeech::dumpersLeft(count));
}
void TForm1::setDumpersLeftVisible(bool visible)
{
    m_txtDumpersLeft->setVisible(visible);
}
void TForm1::setCurrentPlayerText(const std::string& name)
{
    showCurrentPlayer(q(name));
    m_news.turnBegan = true;
    scheduleSettle();
}
void TForm1::showPlayerPicture()
{
    imPlayerClick();
}

void TForm1::setDiePicture(int die, const std::string& pictureName)
{
    m_dice[die]->setPixmap(m_dieFaces.face(q(pictureName)));
    speakDie(die);
    m_news.rolled = true;
    scheduleSettle();
}

void TForm1::setDieVisible(int die, bool visible)
{
    m_dice[die]->setVisible(visible);
    speakDie(die);
    if (!visible)
        m_news.picked.push_back(die);
    scheduleSettle();
}
void TForm1::setKeyPreview(bool on)
{
    m_keyPreview = on;
}
void TForm1::focusFocusHolder()
{
    m_edit1->setFocus(Qt::OtherFocusReason);
}
void TForm1::setNewGameEnabled(bool enabled)
{
    m_new1->setEnabled(enabled);
}
void TForm1::setPickForPlayEnabled(bool enabled)
{
    m_pickForPlay1->setEnabled(enabled);
}

QString TForm1::questionText(Question question)
{
    switch (question) {
    case Question::AbandonGame:
        break;
    }
    return tr("You can quit the game now, but your CURRENT scores will count against your "
              "statistics! Do you STILL wish to end the game now? ");
}

bool TForm1::ask(Question question)
{
    QMessageBox box(QMessageBox::Question, tr("Confirm"), questionText(question),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    // A stray Enter must not end the game and put it on every player's file.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TForm1::showError(const Failure& failure)
{
    showMessageBox(this, QMessageBox::Critical, "ErrorBox", FailureText::of(failure));
}

// --- events ---

void TForm1::takeMove(const Move& move)
{
    const MoveOutcome outcome = m_game->take(move);
    if (m_commands.moveTaken)
        m_commands.moveTaken(outcome);
    emit played();
}

void TForm1::btnRollDiceClick()
{
    takeMove(Move::roll());
}
void TForm1::btnDoublerClick()
{
    takeMove(Move::doubler());
}
void TForm1::ImageClick(int die)
{
    takeMove(Move::pick(die));
}
void TForm1::CellClick(int seat, BoardRow row)
{
    // Only the current seat's column takes clicks; the others are disabled.
    if (seat == m_game->state().CurrentSeat)
        takeMove(Move::enter(row));
}
void TForm1::New1Click()
{
    m_game->New1Click();
    emit played();
}

void TForm1::markDiceToRollAgain(const QList<int>& dice)
{
    for (int die = 1; die <= DieCount; ++die) {
        m_dice[die]->setOutlined(dice.contains(die));
        speakDie(die);
    }
}

// The die's face, whether it is picked to be rolled, and whether it is outlined as advice.
void TForm1::speakDie(int die)
{
    const QString pictureName = q(m_game != nullptr ? m_game->playArea().diePicture[die] : "");
    // The game hides a die only when it is picked to be rolled again.
    Spoken::setName(m_dice[die], BoardSpeech::die(die, pictureName, m_dice[die]->isHidden(),
                                                  m_dice[die]->outlined()));
}

void TForm1::imPlayerClick()
{
    m_imPlayer->show();
    const QString name = m_currPl->firstLine();
    if (name == m_shownPictureName)
        return;
    // Missing and broken pictures alike leave the shown name, so the last picture loaded is
    // still there for its player's next turn.
    const PlayerPictures::Lookup picture = m_pictures.find(name.toStdString());
    if (picture.image.isNull()) {
        m_imPlayer->hide();
        if (!picture.error.empty())
            showMessageBox(this, QMessageBox::Critical, "ErrorBox", q(picture.error));
        return;
    }
    m_shownPictureName = name;
    m_imPlayer->setPixmap(QPixmap::fromImage(picture.image));
}

void TForm1::SoundOnClick()
{
    m_soundOn->setChecked(true);
    m_soundOff->setChecked(false);
    m_sounds.setSoundOn(true);
}

void TForm1::SoundOffClick()
{
    m_soundOn->setChecked(false);
    m_soundOff->setChecked(true);
    m_sounds.setSoundOn(false);
}

void TForm1::SColorClick()
{
    // Made on first use: the chooser is large and most games never open it.
    if (m_colorDialog == nullptr) {
        m_colorDialog = new QColorDialog(this);
        m_colorDialog->setObjectName(QStringLiteral("ColorDialog1"));
        placeOverOwner(m_colorDialog);
    }
    if (m_colorDialog->exec() == QDialog::Accepted)
        m_windowColors.setAll(m_colorDialog->selectedColor());
}

void TForm1::RColorClick()
{
    m_windowColors.restoreAll();
}

void TForm1::ScorePreviewClick(bool on)
{
    scheduleSettle();
    const QString unkept = m_commands.scorePreview ? m_commands.scorePreview(on) : QString();
    if (!unkept.isEmpty())
        showMessageBox(this, QMessageBox::Warning, "SettingsBox",
                       tr("The previews stay %1 for this run, but Tumbo could not remember the "
                          "choice. %2.")
                           .arg(on ? tr("on") : tr("off"), unkept));
}

void TForm1::setScorePreview(bool on)
{
    m_scorePreview->setChecked(on);
    scheduleSettle();
}

bool TForm1::FormCloseQuery()
{
    return m_game == nullptr || m_game->state().GameIdle || m_game->ConfirmAbandon();
}

void TForm1::FormClose()
{
    m_sounds.PlaySoundEffect(sound::ByeTune, SoundMode::Sync);
}

void TForm1::KeepForLater1Click()
{
    const QString unkept = m_commands.keepForLater ? m_commands.keepForLater() : QString();
    if (!unkept.isEmpty()) {
        showMessageBox(
            this, QMessageBox::Critical, "KeepForLaterBox",
            tr("The game could not be kept for later, so Tumbo stays open. %1.").arg(unkept));
        return;
    }
    keepForLater();
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!m_keepForLater && !FormCloseQuery()) {
        event->ignore();
        return;
    }
    emit closing();
    FormClose();
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this)
        return false;
    // A key the focused control ignores travels on to its parents; take it once.
    QWidget* focus = QApplication::focusWidget();
    if (widget != (focus != nullptr ? focus : this))
        return false;
    return handleKey(static_cast<QKeyEvent*>(event));
}

} // namespace tumbo
