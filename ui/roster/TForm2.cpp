// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm2.h"

#include "DialogParts.h"
#include "Fonts.h"
#include "Labels.h"
#include "ListUnderBoxStyle.h"
#include "PickBoxModel.h"
#include "Spoken.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>

namespace tumbo {

namespace {

// The labels of the boxes, top to bottom.
const char* const SeatLabelNames[MaxSeats] = {"Label2", "Label3", "Label4",
                                              "Label6", "Label5", "Label7"};

int seatTop(int box)
{
    return 65 + 26 * (box - 1);
}

} // namespace

TForm2::TForm2(QWidget* parent) : LazyDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Get player names"));
    makeFixedDialog(this, {393, 279});
    for (int box = 1; box <= MaxSeats; ++box)
        m_lists[box] = new PickBoxModel(m_names, this);
}

void TForm2::buildControls()
{
    m_btnExit = new QPushButton(tr("&Okay, I'm done. "), this);
    m_btnExit->setObjectName(QStringLiteral("btnExit"));
    m_btnExit->setGeometry(133, 228, 183, 20);
    m_btnExit->setAccessibleName(tr("Okay, I'm done."));
    connect(m_btnExit, &QPushButton::clicked, this, &TForm2::btnExitClick);

    placeTitle(this, tr("Get Tumbo Player Names"), {72, 13, 299, 33});
    m_boxStyle = new ListUnderBoxStyle;
    m_boxStyle->setParent(this);
    QWidget* previous = m_btnExit;
    for (int box = 1; box <= MaxSeats; ++box) {
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox%1").arg(box));
        combo->setGeometry(97, seatTop(box), 118, 21);
        combo->setStyle(m_boxStyle);
        // Neither the box nor its list is sized to the longest name, which would measure each.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setModel(m_lists[box]);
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
    // Each box goes on showing what it showed, nothing where it showed nothing.
    OneBased<Choice, MaxSeats> shown;
    for (int box = 1; box <= MaxSeats; ++box)
        shown[box] = shownChoice(box);
    const bool changed = m_names.offer(names);
    for (int box = 1; box <= MaxSeats; ++box) {
        m_lists[box]->namesOffered(names, changed);
        if (built())
            m_boxes[box]->setCurrentIndex(
                shown[box].name.empty()
                    ? -1
                    : m_lists[box]->rowOf(shown[box].name, shown[box].computer));
    }
}

TForm2::Choice TForm2::shownChoice(int box) const
{
    const QComboBox* combo = m_boxes[box];
    if (combo == nullptr || combo->currentIndex() < 0)
        return {};
    const int row = combo->currentIndex();
    return {std::string(m_lists[box]->nameAt(row)), m_lists[box]->isComputerAt(row)};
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
        names.push_back(shownChoice(box).name);
    return names;
}

void TForm2::ComboBoxKeyDown(int box, int key)
{
    QComboBox* combo = m_boxes[box];
    if (key != Qt::Key_Delete || combo == nullptr || combo->currentIndex() < 0)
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
