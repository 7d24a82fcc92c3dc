// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm2.h"

#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"
#include "DialogParts.h"
#include "Fonts.h"
#include "Labels.h"
#include "Spoken.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace tumbo {

namespace {

// Entries keep the name's own bytes, which name the player's files.
constexpr int NameBytesRole = Qt::UserRole;
// Set on the entries of the computer players, which follow the roster's names.
constexpr int ComputerRole = Qt::UserRole + 1;

// The labels of the boxes, top to bottom.
const char* const SeatLabelNames[MaxSeats] = {"Label2", "Label3", "Label4",
                                              "Label6", "Label5", "Label7"};

int seatTop(int box)
{
    return 65 + 26 * (box - 1);
}

// Alphabetical whatever the letter case, so "ann" sits beside "Ann".
bool sortsBefore(const QString& name, const QString& entry)
{
    const int folded = name.compare(entry, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : name < entry;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Get player names"));
    makeFixedDialog(this, {393, 279}, {135, 48});

    m_btnExit = new QPushButton(tr("&Okay, I'm done. "), this);
    m_btnExit->setObjectName(QStringLiteral("btnExit"));
    m_btnExit->setGeometry(133, 228, 183, 20);
    m_btnExit->setAccessibleName(tr("Okay, I'm done."));
    connect(m_btnExit, &QPushButton::clicked, this, &TForm2::btnExitClick);

    placeTitle(this, tr("Get Tumbo Player Names"), {72, 13, 299, 33});
    QWidget* previous = m_btnExit;
    for (int box = 1; box <= MaxSeats; ++box) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(box));
        combo->setGeometry(97, seatTop(box), 118, 21);
        combo->setCurrentIndex(-1);
        Spoken::followValue(combo, tr("Player %1").arg(box));
        setItemHeight(combo->view(), 13);
        // Every entry is one line of 13 pixels; measuring each of a long roster would take seconds.
        if (auto* list = qobject_cast<QListView*>(combo->view()))
            list->setUniformItemSizes(true);
        combo->installEventFilter(this);
        m_boxes[box] = combo;

        QLabel* label = placeLabel(this, SeatLabelNames[box - 1], tr("Player &%1").arg(box),
                                   {39, seatTop(box) + 2, 65, 19}, windowFont());
        label->setBuddy(combo);
        QWidget::setTabOrder(previous, combo);
        previous = combo;
    }
    placeLabel(this, "Label8",
               tr("Choose the names of Tumbo players from the combo boxes at the left."),
               {240, 64, 137, 49}, windowFont(), LabelWrap::Words);
    placeLabel(this, "Label10",
               tr("To drop a player from this game, hit the DELETE button while the name is "
                  "highlighted."),
               {240, 112, 137, 57}, windowFont(), LabelWrap::Words);
    placeLabel(this, "Label9", tr("Press the button below when done."), {240, 176, 137, 41},
               windowFont(), LabelWrap::Words);
    m_btnExit->setFocus(Qt::OtherFocusReason);
}

QColor TForm2::designColor()
{
    return QColor(192, 192, 192);
}

void TForm2::addNames(const std::vector<std::string>& names)
{
    for (QComboBox* combo : m_boxes)
        offerNames(combo, names);
}

// The box's list is rebuilt in one go, sorted once, so that a roster of any length is offered
// at once; entry by entry, each insertion would search and shift the whole list. The computer
// players follow the roster's names, each offered again if it was dropped.
void TForm2::offerNames(QComboBox* combo, const std::vector<std::string>& names)
{
    struct Entry
    {
        QString shown;
        QByteArray bytes;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(combo->count()) + names.size());
    QSet<QByteArray> offered;
    offered.reserve(static_cast<qsizetype>(entries.capacity()));
    int computersOffered = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i, ComputerRole).toBool()) {
            ++computersOffered;
            continue;
        }
        entries.push_back({combo->itemText(i), combo->itemData(i, NameBytesRole).toByteArray()});
        offered.insert(entries.back().bytes);
    }
    const std::size_t before = entries.size();
    for (const std::string& name : names) {
        const QByteArray bytes = QByteArray::fromStdString(name);
        if (offered.contains(bytes))
            continue;
        offered.insert(bytes);
        entries.push_back({QString::fromStdString(name), bytes});
    }
    if (entries.size() == before &&
        computersOffered == static_cast<int>(std::size(ComputerPlayers)))
        return;

    // A box that shows no name goes on showing none, even as its first entry arrives.
    const bool showsNone = combo->currentIndex() < 0;
    const QByteArray chosen =
        showsNone ? QByteArray() : combo->currentData(NameBytesRole).toByteArray();
    const bool chosenComputer = !showsNone && combo->currentData(ComputerRole).toBool();
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return sortsBefore(a.shown, b.shown); });
    QList<QStandardItem*> items;
    items.reserve(static_cast<qsizetype>(entries.size() + std::size(ComputerPlayers)));
    int chosenAt = -1;
    for (const Entry& entry : entries) {
        if (!showsNone && !chosenComputer && entry.bytes == chosen)
            chosenAt = static_cast<int>(items.size());
        auto* item = new QStandardItem(entry.shown);
        item->setData(entry.bytes, NameBytesRole);
        items.append(item);
    }
    for (const ComputerPlayer& computer : ComputerPlayers) {
        const QString name = QString::fromLatin1(computer.name);
        if (chosenComputer && name.toLatin1() == chosen)
            chosenAt = static_cast<int>(items.size());
        items.append(computerEntry(computer));
    }
    auto* model = qobject_cast<QStandardItemModel*>(combo->model());
    model->removeRows(0, model->rowCount());
    model->invisibleRootItem()->appendRows(items);
    combo->setCurrentIndex(chosenAt);
}

QStandardItem* TForm2::computerEntry(const ComputerPlayer& computer)
{
    const QString name = QString::fromLatin1(computer.name);
    auto* item = new QStandardItem(ComputerPlayerTexts::listed(name, computer.strength));
    item->setData(name.toLatin1(), NameBytesRole);
    item->setData(true, ComputerRole);
    item->setData(ComputerPlayerTexts::spoken(name, computer.strength), Qt::AccessibleTextRole);
    return item;
}

std::string TForm2::shownName(int box) const
{
    const QComboBox* combo = m_boxes[box];
    if (combo->currentIndex() < 0)
        return {};
    return combo->currentData(NameBytesRole).toByteArray().toStdString();
}

std::optional<std::vector<std::string>> TForm2::pickPlayers()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return chosenNames();
}

std::vector<std::string> TForm2::chosenNames() const
{
    std::vector<std::string> names;
    for (int box = 1; box <= MaxSeats; ++box)
        names.push_back(shownName(box));
    return names;
}

void TForm2::ComboBoxKeyDown(int box, int key)
{
    QComboBox* combo = m_boxes[box];
    if (key != Qt::Key_Delete || combo->currentIndex() < 0)
        return;
    combo->removeItem(combo->currentIndex());
    combo->setCurrentIndex(-1);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    for (int box = 1; box <= MaxSeats; ++box) {
        if (watched == m_boxes[box] && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
            ComboBoxKeyDown(box, Qt::Key_Delete);
            return true;
        }
    }
    return false;
}

} // namespace tumbo
