// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm3.h"

#include "ComputerPlayers.h"
#include "DialogParts.h"
#include "FailureText.h"
#include "Fonts.h"
#include "GameState.h"
#include "Labels.h"
#include "MessageBoxes.h"
#include "PackedNames.h"
#include "PictureImport.h"
#include "PlayerFiles.h"
#include "PlayerPictures.h"
#include "RosterFile.h"
#include "RosterListModel.h"
#include "TextCut.h"
#include "WindowColors.h"
#include "WindowPlacement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardPaths>

#include <limits>

namespace tumbo {

namespace {

QPushButton* placeButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& spoken, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 15));
    button->setAccessibleName(spoken);
    return button;
}

// Every format Qt reads, in small letters and in capitals: cameras name their files IMG_0001.JPG,
// and the file dialog matches names exactly.
QStringList pictureFilters()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        patterns << QStringLiteral("*.") + suffix << QStringLiteral("*.") + suffix.toUpper();
    }
    return {TForm3::tr("Pictures (%1)").arg(patterns.join(QLatin1Char(' '))),
            TForm3::tr("All files (*)")};
}

// The user's pictures folder, or the home folder when there is none.
QString startingPictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

} // namespace

TForm3::TForm3(QWidget* parent) : LazyDialog(parent), m_names(new RosterListModel(this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Add Tumbo Player Names"));
    makeFixedDialog(this, {436, 279});
    FormCreate();
}

void TForm3::buildControls()
{
    placeTitle(this, tr("Add Tumbo Player Names"), {65, 33, 300, 33});
    placeLabel(this, "Label2",
               tr("Enter the name to add below, and then press the \"Add  this player\" "
                  "button. "),
               {182, 82, 163, 80}, designFont(QStringLiteral("MS Sans Serif"), 16),
               LabelWrap::Words);
    QLabel* heading =
        placeLabel(this, "Label3", tr("Player Name File"), {59, 98, 79, 13}, windowFont());

    m_listBox1 = new QListView(this);
    m_listBox1->setObjectName(QStringLiteral("ListBox1"));
    m_listBox1->setGeometry(52, 111, 98, 130);
    m_listBox1->setAccessibleName(tr("Player Name File"));
    m_listBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listBox1->setModel(m_names);
    setItemHeight(m_listBox1, 13);
    // Every entry is one line of 13 pixels; measuring each of a long roster would take seconds.
    m_listBox1->setUniformItemSizes(true);
    heading->setBuddy(m_listBox1);

    m_edit1 = new QLineEdit(this);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(189, 163, 156, 21);
    m_edit1->setMaxLength(std::numeric_limits<int>::max());
    m_edit1->setAccessibleName(tr("Name to add"));

    m_btnAddPlayerName = placeButton(this, "btnAddPlayerName", tr("&Add This Player"),
                                     tr("Add This Player"), {202, 195, 117, 20});
    m_btnAddPlayerName->setDefault(true);
    connect(m_btnAddPlayerName, &QPushButton::clicked, this, &TForm3::btnAddPlayerNameClick);

    m_btnDone =
        placeButton(this, "btnDone", tr("I am &Done"), tr("I am Done"), {202, 234, 117, 20});
    setTextColor(m_btnDone, QColor(128, 128, 0));
    connect(m_btnDone, &QPushButton::clicked, this, &TForm3::btnDoneClick);

    m_btnChoosePicture = placeButton(this, "btnChoosePicture", tr("Choose &Picture..."),
                                     tr("Choose Picture"), {41, 248, 120, 20});
    connect(m_btnChoosePicture, &QPushButton::clicked, this, &TForm3::btnChoosePictureClick);
    connect(m_listBox1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm3::updateChoosePicture);
    updateChoosePicture();

    QWidget::setTabOrder(m_listBox1, m_edit1);
    QWidget::setTabOrder(m_edit1, m_btnAddPlayerName);
    QWidget::setTabOrder(m_btnAddPlayerName, m_btnDone);
    QWidget::setTabOrder(m_btnDone, m_btnChoosePicture);
    m_edit1->setFocus(Qt::OtherFocusReason);
}

QColor TForm3::designColor()
{
    return QColor(255, 0, 0);
}

std::vector<std::string> TForm3::names() const
{
    return m_names->names();
}

void TForm3::FormCreate()
{
    // A rewrite cut short, by a crash or a kill, left its temporary file beside the roster.
    removeRosterLeftovers();
    readRosterIntoList();
}

// The file's names go before any added since, in roster order, as if read when the dialog was
// made; false, and an error box, when the file still cannot be read.
bool TForm3::readRosterIntoList()
{
    const Result<std::vector<std::string>> roster = readRoster();
    if (!roster.ok()) {
        showError(roster.error());
        return false;
    }
    const std::vector<std::string> added = names();
    PackedNames listed;
    listed.reserve(roster.value().size() + added.size(), 0);
    for (const std::string& name : roster.value())
        listed.append(name);
    for (const std::string& name : added)
        listed.append(name);
    m_names->setNames(std::move(listed));
    m_rosterRead = true;
    // The list starts again, with no entry chosen.
    if (built())
        updateChoosePicture();
    return true;
}

void TForm3::btnAddPlayerNameClick()
{
    if (!built())
        return;
    // One spelling of each name: "René" typed with a combining accent names the same files.
    const QString typed = m_edit1->text().normalized(QString::NormalizationForm_C);
    if (typed.isEmpty())
        return;
    const std::string name = typed.toStdString();
    // The name also names the player's history and picture files.
    const Status usable = checkPlayerFileName(name);
    if (!usable.ok()) {
        showMessageBox(this, QMessageBox::Warning, "NameRefusedBox",
                       tr("%1\nPlease choose another name.").arg(FailureText::of(usable.error())));
        return;
    }
    // A seat of that name would be the computer's, and its history the computer's too.
    if (isComputerPlayerName(name)) {
        showMessageBox(
            this, QMessageBox::Warning, "NameRefusedBox",
            tr("\"%1\" is the name of a computer player.\nPlease choose another name.").arg(typed));
        return;
    }
    m_names->append(name);
    m_edit1->clear();
}

void TForm3::btnDoneClick()
{
    if (!m_rosterRead && !readRosterIntoList())
        return;
    const std::vector<std::string> listed = names();
    const Status written = writeRoster(listed);
    if (!written.ok()) {
        showError(written.error());
        return;
    }
    emit rosterWritten(listed.size());
    accept();
}

std::string TForm3::chosenPlayer() const
{
    if (m_listBox1 == nullptr || !m_listBox1->currentIndex().isValid())
        return {};
    // The roster keeps a name's first characters only, and so does the seat it is picked for.
    const std::string name = cutToCharacters(
        std::string(m_names->nameAt(m_listBox1->currentIndex().row())), PlayerNameLength);
    return isOfferableName(name) ? name : std::string();
}

void TForm3::updateChoosePicture()
{
    const std::string player = chosenPlayer();
    m_btnChoosePicture->setEnabled(!player.empty());
    m_btnChoosePicture->setAccessibleName(
        player.empty() ? tr("Choose Picture")
                       : tr("Choose Picture for %1").arg(QString::fromStdString(player)));
}

void TForm3::btnChoosePictureClick()
{
    const std::string player = chosenPlayer();
    if (player.empty())
        return;
    // A folder that is not there would be offered as the name of the file to open.
    if (m_pictureFolder.isEmpty() || !QFileInfo(m_pictureFolder).isDir())
        m_pictureFolder = startingPictureFolder();
    QFileDialog chooser(this, tr("Choose a Picture for %1").arg(QString::fromStdString(player)),
                        m_pictureFolder);
    chooser.setObjectName(QStringLiteral("ChoosePictureDialog"));
    placeOverOwner(&chooser);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(pictureFilters());
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString source = chooser.selectedFiles().constFirst();
    m_pictureFolder = QFileInfo(source).absolutePath();

    const PictureImport::Framed framed =
        PictureImport::frame(source, PlayerPictureFrame * ChosenPictureScale);
    if (!framed.ok()) {
        showMessageBox(this, QMessageBox::Warning, "PictureRefusedBox", framed.error);
        return;
    }
    const Status saved = PictureImport::save(player, framed.jpeg);
    if (!saved.ok()) {
        showError(saved.error());
        return;
    }
    showMessageBox(this, QMessageBox::Information, "PictureSavedBox",
                   tr("%1's picture is now %2 in %3.")
                       .arg(QString::fromStdString(player),
                            QString::fromStdString(pictureFileName(player)),
                            playerPictureFolder()));
}

void TForm3::showError(const Failure& failure)
{
    showMessageBox(this, QMessageBox::Critical, "ErrorBox", FailureText::of(failure));
}

} // namespace tumbo
