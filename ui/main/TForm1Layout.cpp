// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"
#include "BoardSpeech.h"
#include "ClickableWidgets.h"
#include "ColumnFrame.h"
#include "Fonts.h"
#include "Labels.h"
#include "RowTexts.h"
#include "ScoreCellEdit.h"
#include "TForm1.h"
#include "WindowColors.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tumbo {

namespace {

constexpr int ColumnStep = 52;
const QColor DesignBackground(0, 255, 255); // aqua
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);
const QColor Navy(0, 0, 128); // 12.8 : 1 on the window's aqua

int columnLeft(int seat)
{
    return 111 + ColumnStep * (seat - 1);
}
// The left edge of the first column's frame, where the headings to its left must end.
constexpr int FirstFrameLeft = 102;
// The room the design leaves at least between a heading and that frame ("Grand Total").
constexpr int HeadingClearance = 5;

int cellTop(BoardRow row)
{
    return 78 + (39 * (code(row) - 1) + 1) / 2;
}

struct RowLabel
{
    BoardRow row;
    const char* name;
    QPoint at;
    int fontHeight; // 0: the window font
};

const RowLabel rowLabels[] = {
    {BoardRow::Ones, "lblOnes", {67, 80}, 0},
    {BoardRow::Twos, "lblTwos", {67, 98}, 0},
    {BoardRow::Threes, "lblThrees", {61, 117}, 0},
    {BoardRow::Fours, "lblFours", {68, 137}, 0},
    {BoardRow::Fives, "lblFives", {69, 156}, 0},
    {BoardRow::Sixes, "lblSixes", {69, 176}, 0},
    {BoardRow::Upper, "lblUpper", {37, 195}, 12},
    {BoardRow::ThreeOfAKind, "lbl3ofaKind", {46, 215}, 0},
    {BoardRow::FourOfAKind, "lbl4ofaKind", {46, 234}, 0},
    {BoardRow::FullHouse, "lblDFullHouse", {44, 254}, 0},
    {BoardRow::Flush, "lblFlush", {69, 273}, 0},
    {BoardRow::Straight, "lblStraight", {61, 293}, 0},
    {BoardRow::Tumbo, "lblTumbo", {67, 312}, 0},
    {BoardRow::Dumper, "lblDumper", {57, 332}, 0},
    {BoardRow::Lower, "lblLower", {39, 351}, 12},
    {BoardRow::Bonus, "lblBonus", {65, 371}, 0},
    {BoardRow::Grand, "lblGrandTot", {28, 390}, 15},
};

// A heading left of the board ends clear of the board: one longer than the design's, as a
// translation may be, moves left instead of touching or running under the first column.
void keepLeftOfTheBoard(QLabel* heading)
{
    const int overrun = heading->x() + heading->width() + HeadingClearance - FirstFrameLeft;
    if (overrun > 0)
        heading->move(heading->x() - overrun, heading->y());
}

} // namespace

void TForm1::buildTitleAndLabels()
{
    QLabel* title = placeLabel(m_client, "Label1", tr("Tumbo, A Dice Game of Skill and Luck"),
                               {65, 3}, designFont(QStringLiteral("Broadway"), 21, true));
    title->setFixedSize(482, 27);
    title->setAlignment(Qt::AlignCenter);
    setTextColor(title, Blue);

    keepLeftOfTheBoard(placeLabel(m_client, "lblPName", tr("Player Name"), {28, 39},
                                  designFont(QStringLiteral("MS Sans Serif"), 12, true)));
    keepLeftOfTheBoard(placeLabel(m_client, "lblPAvg", tr("Player Avg"), {42, 59}, windowFont()));
    for (const RowLabel& r : rowLabels) {
        const QFont font = r.fontHeight == 0
                               ? windowFont()
                               : designFont(QStringLiteral("MS Sans Serif"), r.fontHeight, true);
        keepLeftOfTheBoard(placeLabel(m_client, r.name, RowTexts::caption(r.row), r.at, font));
    }
    m_lblCP = placeLabel(m_client, "lblCP", tr("Current Player:"), {499, 220}, windowFont());
    m_lblCP->hide();
}

void TForm1::buildBoard()
{
    m_markerGroup = new QButtonGroup(this);
    const QFont cellFont = designFont(QStringLiteral("MS Sans Serif"), 12);
    for (int seat = 1; seat <= MaxSeats; ++seat) {
        const int left = columnLeft(seat);
        const QString seatText = tr("Seat %1").arg(seat);

        // Around the name, the average and the cells, beneath them all; the title above the
        // markers stays clear of it.
        auto* frame = new ColumnFrame(m_client, seat);
        frame->setObjectName(QStringLiteral("P%1Frame").arg(seat));
        frame->setGeometry(FirstFrameLeft + ColumnStep * (seat - 1), 36, 50, 374);
        frame->lower();
        m_frames[seat] = frame;

        auto* marker = new QRadioButton(m_client);
        marker->setObjectName(QStringLiteral("rbP%1").arg(seat));
        marker->setGeometry(120 + ColumnStep * (seat - 1), 24, 14, 14);
        marker->setAccessibleName(seatText);
        m_markerGroup->addButton(marker);
        m_markers[seat] = marker;

        auto* name = new MemoField(m_client, seat != 1, false);
        name->setObjectName(QStringLiteral("P%1Name").arg(seat));
        name->setGeometry(104 + ColumnStep * (seat - 1), 39, 46, 17);
        name->setFont(designFont(QStringLiteral("Arial"), 12));
        setTextColor(name, Blue);
        name->setAccessibleName(BoardSpeech::nameHeader(seat, QString()));
        m_names[seat] = name;

        auto* average = new MemoField(m_client, false, false);
        average->setObjectName(QStringLiteral("P%1Avg").arg(seat));
        average->setGeometry(left, 59, 32, 17);
        average->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
        average->setAccessibleName(BoardSpeech::averageHeader(seat, QString()));
        m_averages[seat] = average;

        for (int code = 1; code <= RowCount; ++code) {
            const BoardRow row = rowFromCode(code);
            auto* cell = new ScoreCellEdit(m_client, BoardSpeech::cellLabel(seat, row));
            cell->setObjectName(QString::fromStdString(cellName(seat, row)));
            cell->setGeometry(left, cellTop(row), 32, 17);
            cell->setFont(cellFont);
            cell->setToolTip(RowTexts::hint(row));
            if (isClickable(row))
                connect(cell, &ScoreCellEdit::clicked, this,
                        personInput([this, seat, row] { CellClick(seat, row); }));
            m_cells[seat][row] = cell;
        }
    }
}

void TForm1::buildPlayArea()
{
    const QRect diceAt[] = {{436, 39, 32, 33},
                            {481, 39, 33, 33},
                            {527, 39, 32, 33},
                            {455, 85, 33, 32},
                            {507, 85, 33, 32}};
    for (int die = 1; die <= DieCount; ++die) {
        auto* picture = new PictureBox(m_client);
        picture->setObjectName(QStringLiteral("Image%1").arg(die));
        picture->setGeometry(diceAt[die - 1]);
        picture->setAccessibleName(BoardSpeech::die(die, QString(), false, false));
        picture->setToolTip(tr("Click, or press %1, to roll this die again").arg(die));
        picture->setPixmap(m_dieFaces.face(QStringLiteral("die1g")));
        picture->hide();
        connect(picture, &PictureBox::clicked, this, personInput([this, die] { ImageClick(die); }));
        m_dice[die] = picture;
    }

    m_btnRollDice = new QPushButton(rollDiceCaption(RollDiceState::Ready), m_client);
    m_btnRollDice->setObjectName(QStringLiteral("btnRollDice"));
    m_btnRollDice->setGeometry(455, 130, 85, 27);
    m_btnRollDice->setFont(windowFont());
    m_btnRollDice->setToolTip(tr("Rolls the dice you picked (Enter)"));
    m_btnRollDice->hide();
    connect(m_btnRollDice, &QPushButton::clicked, this,
            personInput([this] { btnRollDiceClick(); }));

    m_btnDoubler = new QPushButton(tr("DOUBLE"), m_client);
    m_btnDoubler->setObjectName(QStringLiteral("btnDoubler"));
    m_btnDoubler->setGeometry(558, 127, 60, 34);
    m_btnDoubler->setFont(designFont(QStringLiteral("Arial"), 12, true));
    setTextColor(m_btnDoubler, Black);
    m_btnDoubler->setAccessibleName(BoardSpeech::doubler(DoublerState::Ready));
    m_btnDoubler->setToolTip(tr("Doubles your next entry, once a game (D)"));
    m_btnDoubler->hide();
    connect(m_btnDoubler, &QPushButton::clicked, this, personInput([this] { btnDoublerClick(); }));

    m_txtDumpersLeft = new QLineEdit(m_client);
    m_txtDumpersLeft->setObjectName(QStringLiteral("txtDumpersLeft"));
    m_txtDumpersLeft->setGeometry(447, 173, 98, 21);
    m_txtDumpersLeft->setReadOnly(true);
    m_txtDumpersLeft->setAccessibleName(tr("Dumpers left"));
    m_txtDumpersLeft->hide();

    m_currPl = new MemoField(m_client, false, true);
    m_currPl->setObjectName(QStringLiteral("CurrPl"));
    m_currPl->setGeometry(492, 233, 85, 17);
    m_currPl->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    setTextColor(m_currPl, Blue);
    m_currPl->setAccessibleName(BoardSpeech::currentPlayer(QString()));
    m_currPl->hide();

    m_imPlayer = new PictureBox(m_client);
    m_imPlayer->setObjectName(QStringLiteral("imPlayer"));
    m_imPlayer->setGeometry(450, 252, 167, 165);
    m_imPlayer->setAccessibleName(tr("Player picture"));
    connect(m_imPlayer, &PictureBox::clicked, this, &TForm1::imPlayerClick);

    // Holds the focus where typed keys do nothing visible, so Enter rolls.
    m_edit1 = new QLineEdit(m_client);
    m_edit1->setObjectName(QStringLiteral("Edit1"));
    m_edit1->setGeometry(776, 16, 0, 21);
    m_edit1->setAccessibleName(tr("Enter rolls the dice, 1 to 5 pick dice, the arrow keys "
                                  "choose a cell, Space enters the dice there, D doubles"));

    // In the free space of the play area, once the game is over.
    m_lblWinner = new QLabel(m_client);
    m_lblWinner->setObjectName(QStringLiteral("lblWinner"));
    m_lblWinner->setGeometry(436, 163, 196, 52);
    m_lblWinner->setFont(designFont(QStringLiteral("MS Sans Serif"), 12, true));
    m_lblWinner->setAlignment(Qt::AlignCenter);
    m_lblWinner->setWordWrap(true);
    setTextColor(m_lblWinner, Navy);
    m_lblWinner->hide();

    // Out of sight like the focus holder: screen readers follow it, nobody needs to see it.
    m_announcer = new Announcer(m_client);
    m_announcer->setObjectName(QStringLiteral("Announcements"));
    m_announcer->setGeometry(776, 40, 0, 21);
}

void TForm1::setTabOrder()
{
    std::vector<QWidget*> order{m_btnRollDice};
    const auto addCells = [&](int seat) {
        for (int code = 1; code <= RowCount; ++code)
            order.push_back(m_cells[seat][code]);
    };
    addCells(1);
    order.push_back(m_names[1]);
    order.push_back(m_averages[1]);
    for (int seat = 2; seat <= MaxSeats; ++seat) {
        order.push_back(m_names[seat]);
        order.push_back(m_averages[seat]);
        addCells(seat);
    }
    for (int seat = 1; seat <= MaxSeats; ++seat)
        order.push_back(m_markers[seat]);
    order.insert(order.end(), {m_currPl, m_btnDoubler, m_txtDumpersLeft, m_edit1});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace tumbo
