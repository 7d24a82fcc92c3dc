#include "TForm1.h"

#include "ClickableWidgets.h"
#include "FailureText.h"
#include "Fonts.h"
#include "Game.h"
#include "GameState.h"
#include "MessageBoxes.h"
#include "PlayerPictures.h"
#include "SoundEffects.h"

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

TForm1::TForm1(SoundGate& sounds) : m_sounds(sounds)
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
    buildMenu();
    setTabOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(80, 43);
    qApp->installEventFilter(this);
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::attach(Game& game)
{
    m_game = &game;
}

bool TForm1::seatPlayers(const std::vector<std::string>& names)
{
    if (!m_game->SeatPlayers(names))
        return false;
    m_btnRollDice->show();
    m_currPl->show();
    m_lblCP->show();
    m_imPlayer->show();
    return true;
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
    m_cells[seat][row]->setText(q(text));
}

void TForm1::setNameHeader(int seat, const std::string& text)
{
    showNameHeader(seat, q(text));
}

void TForm1::setAverageHeader(int seat, const std::string& text)
{
    m_averages[seat]->setText(q(text));
}

void TForm1::setColumnVisible(int seat, bool visible)
{
    m_markers[seat]->setVisible(visible);
    m_names[seat]->setVisible(visible);
    m_averages[seat]->setVisible(visible);
    for (int code = 1; code <= RowCount; ++code)
        m_cells[seat][code]->setVisible(visible);
}

void TForm1::setCellsEnabled(int seat, bool enabled)
{
    for (int code = 1; code <= RowCount; ++code) {
        if (isClickable(rowFromCode(code)))
            m_cells[seat][code]->setEnabled(enabled);
    }
}

void TForm1::setSeatMarked(int seat, bool marked)
{
    // An exclusive group never lets its checked button go.
    m_markerGroup->setExclusive(false);
    m_markers[seat]->setChecked(marked);
    m_markerGroup->setExclusive(true);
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
}
void TForm1::setRollDiceEnabled(bool enabled)
{
    m_btnRollDice->setEnabled(enabled);
}
void TForm1::setDoublerState(DoublerState state)
{
    m_btnDoubler->setText(state == DoublerState::Pending ? tr("Pending") : tr("Double"));
}
void TForm1::setDoublerVisible(bool visible)
{
    m_btnDoubler->setVisible(visible);
}
void TForm1::setDumpersLeft(int count)
{
    m_txtDumpersLeft->setText(tr("%1 dumpers left").arg(count));
}
void TForm1::setDumpersLeftVisible(bool visible)
{
    m_txtDumpersLeft->setVisible(visible);
}
void TForm1::setCurrentPlayerText(const std::string& name)
{
    showCurrentPlayer(q(name));
}
void TForm1::showPlayerPicture()
{
    imPlayerClick();
}

void TForm1::setDiePicture(int die, const std::string& pictureName)
{
    m_dice[die]->setPixmap(m_dieFaces.face(q(pictureName)));
}

void TForm1::setDieVisible(int die, bool visible)
{
    m_dice[die]->setVisible(visible);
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

void TForm1::showStatBoard()
{
    if (m_commands.statBoard)
        m_commands.statBoard();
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
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("ConfirmBox"));
    return box.exec() == QMessageBox::Yes;
}

void TForm1::showError(const Failure& failure)
{
    showMessageBox(this, QMessageBox::Critical, "ErrorBox", FailureText::of(failure));
}

// --- events ---

void TForm1::btnRollDiceClick()
{
    m_game->btnRollDiceClick();
    emit played();
}
void TForm1::btnDoublerClick()
{
    m_game->btnDoublerClick();
    emit played();
}
void TForm1::ImageClick(int die)
{
    m_game->ImageClick(die);
    emit played();
}
void TForm1::CellClick(int seat, BoardRow row)
{
    m_game->CellClicked(seat, row);
    emit played();
}
void TForm1::New1Click()
{
    m_game->New1Click();
    emit played();
}

void TForm1::markDiceToRollAgain(const QList<int>& dice)
{
    for (int die = 1; die <= DieCount; ++die) {
        const bool marked = dice.contains(die);
        m_dice[die]->setOutlined(marked);
        m_dice[die]->setAccessibleName(marked ? tr("Die %1, to roll again").arg(die)
                                              : QStringLiteral("Die %1").arg(die));
    }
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
    }
    if (m_colorDialog->exec() == QDialog::Accepted)
        m_windowColors.setAll(m_colorDialog->selectedColor());
}

void TForm1::RColorClick()
{
    m_windowColors.restoreAll();
}

bool TForm1::FormCloseQuery()
{
    return m_game == nullptr || m_game->state().GameIdle || m_game->ConfirmAbandon();
}

void TForm1::FormClose()
{
    m_sounds.PlaySoundEffect(sound::ByeTune, SoundMode::Sync);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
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

bool TForm1::handleKey(QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (m_boardHeld)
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
    if (m_keyPreview && m_game != nullptr && key->text().size() == 1) {
        m_game->FormKeyPress(key->text().at(0).toLatin1());
        emit played();
    }
    return false;
}

} // namespace tumbo
