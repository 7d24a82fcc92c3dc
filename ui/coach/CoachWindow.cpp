// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachWindow.h"

#include "CoachTable.h"
#include "CoachTexts.h"
#include "Fonts.h"
#include "Rules.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tumbo {

namespace {

QTreeWidget* choiceList(QWidget* parent, const char* name, const QStringList& columns)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->setFocusPolicy(Qt::StrongFocus);
    return list;
}

QLabel* line(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

void setText(QLabel* label, const QString& what, const QString& text)
{
    label->setText(text);
    label->setAccessibleName(what + QStringLiteral(": ") + text);
}

// Every cell of a row tells a screen reader its column and its value; the first tells the
// whole row.
void describe(QTreeWidgetItem* item, const QString& row)
{
    const QTreeWidget* list = item->treeWidget();
    item->setData(0, Qt::AccessibleTextRole, row);
    for (int column = 1; column < list->columnCount(); ++column) {
        const QString value = item->text(column);
        item->setData(column, Qt::AccessibleTextRole,
                      value.isEmpty()
                          ? QString()
                          : list->headerItem()->text(column) + QStringLiteral(": ") + value);
    }
}

// Keys move through the list from its first row, which is not thereby chosen.
void startKeysAtTop(QTreeWidget* list)
{
    if (list->topLevelItemCount() > 0)
        list->selectionModel()->setCurrentIndex(list->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
}

} // namespace

CoachWindow::CoachWindow(CoachTable& table, QWidget* board)
    : QWidget(board, Qt::Window), m_table(table)
{
    setObjectName(QStringLiteral("CoachWindow"));
    setWindowTitle(tr("Coach"));
    resize(460, 520);
    keepOnScreen(this);
    connect(&m_table, &CoachTable::computingStarted, this, &CoachWindow::showTablePreparing);
    connect(&m_table, &CoachTable::progressChanged, this, [this](double share) {
        if (m_pbTable == nullptr)
            return;
        m_pbTable->setValue(static_cast<int>(share * 100));
        m_pbTable->setAccessibleName(
            tr("Working out the best play: %1 percent").arg(m_pbTable->value()));
    });
    connect(&m_table, &CoachTable::ready, this, &CoachWindow::tableReady);
}

CoachWindow::~CoachWindow() = default;

void CoachWindow::buildControls()
{
    setFont(windowFont());
    auto* layout = new QVBoxLayout(this);
    m_lblSeat = line(this, "lblSeat");
    m_lblExpectedCaption = line(this, "lblExpectedCaption");
    m_lblExpectedCaption->setText(tr("Expected final score with best play from here:"));
    m_lblExpected = line(this, "lblExpected");
    QFont big = windowFont();
    big.setBold(true);
    big.setPixelSize(16);
    m_lblExpected->setFont(big);
    m_lblMoment = line(this, "lblMoment");
    m_lblTable = line(this, "lblTable");
    m_pbTable = new QProgressBar(this);
    m_pbTable->setObjectName(QStringLiteral("pbTable"));
    m_pbTable->setRange(0, 100);
    m_lstChoices =
        choiceList(this, "lstChoices",
                   {tr("Choice"), tr("Points now"), tr("Expected final"), tr("Against best")});
    m_lblReview = line(this, "lblReview");
    m_lstReview =
        choiceList(this, "lstReview",
                   {tr("Turn"), tr("Moment"), tr("Choice made"), tr("Best choice"), tr("Lost")});
    m_lblLost = line(this, "lblLost");
    const std::initializer_list<QWidget*> parts = {
        m_lblSeat, m_lblExpectedCaption, m_lblExpected, m_lblMoment, m_lblTable,
        m_pbTable, m_lstChoices,         m_lblReview,   m_lstReview, m_lblLost};
    for (QWidget* part : parts)
        layout->addWidget(part);
    m_pbTable->hide();
    m_lblTable->hide();
    m_lblReview->hide();
    m_lstReview->hide();
    m_lblLost->hide();
    m_lstChoices->setAccessibleName(tr("Choices"));
    m_lstReview->setAccessibleName(tr("Costly choices"));
    setExpected(QString());
    showTableState();
}

void CoachWindow::setVisible(bool visible)
{
    // The controls are made when the coach is first shown: most runs never open it.
    if (visible && m_lblSeat == nullptr)
        buildControls();
    QWidget::setVisible(visible);
}

void CoachWindow::setExpected(const QString& text)
{
    setText(m_lblExpected, tr("Expected final score"), text.isEmpty() ? tr("not known yet") : text);
}

void CoachWindow::showCoach()
{
    if (!m_placed && parentWidget() != nullptr) {
        // Beside the board, on its right; where the screen has no room there, as near as it has.
        move(parentWidget()->frameGeometry().topRight() + QPoint(8, 0));
        m_placed = true;
    }
    show();
    raise();
    m_table.prepare();
    refresh();
}

void CoachWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void CoachWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    advise({});
}

void CoachWindow::showTablePreparing()
{
    // The computer players may ask for the table before the coach is ever shown.
    if (m_lblTable == nullptr)
        return;
    setText(m_lblTable, tr("Table"),
            tr("Working out the best play for every position; the board stays in play."));
    m_lblTable->show();
    m_pbTable->setValue(0);
    m_pbTable->show();
}

void CoachWindow::tableReady()
{
    m_coach.emplace(m_table.model(), m_table.table());
    m_reviewer.emplace(m_table.model(), m_table.table());
    m_turnStarted.reset();
    showTableState();
    if (m_reviewWanted)
        fillReview();
    refresh();
}

// What the window says of the table: how far its computing has come, or why it was not kept.
void CoachWindow::showTableState()
{
    if (m_lblTable == nullptr)
        return;
    if (m_table.state() == CoachTable::State::Computing) {
        showTablePreparing();
        return;
    }
    m_pbTable->hide();
    if (m_table.keepFailure().isEmpty()) {
        m_lblTable->hide();
    } else {
        setText(m_lblTable, tr("Table"),
                tr("The table could not be kept for the next time: %1").arg(m_table.keepFailure()));
        m_lblTable->show();
    }
}

void CoachWindow::follow(const GamePosition& now, const QString& player)
{
    m_now = now;
    m_player = player;
    m_awaitingPlay = false;
    // A window that held the game up and closed while the coach was not told stops holding it.
    if (m_blocked && QApplication::activeModalWidget() == nullptr)
        m_blocked = false;
    refresh();
}

void CoachWindow::setPlaySource(std::function<GamePosition()> source)
{
    m_playSource = std::move(source);
}

bool CoachWindow::event(QEvent* event)
{
    // A modal window (the stat board at the end of a column, a question) holds the game up;
    // what it leads to is not known until it closes.
    if (event->type() == QEvent::WindowBlocked && !m_blocked) {
        m_blocked = true;
        refresh();
    } else if (event->type() == QEvent::WindowUnblocked && m_blocked) {
        m_blocked = false;
        m_awaitingPlay = !m_playSource || !m_now || !(m_playSource() == *m_now);
        refresh();
    }
    return QWidget::event(event);
}

void CoachWindow::advise(const QList<int>& dice)
{
    if (dice == m_advised)
        return;
    m_advised = dice;
    emit rerollsAdvised(dice);
}

void CoachWindow::refresh()
{
    if (!isVisible())
        return;
    m_lstChoices->clear();
    if (!m_now || m_now->currentSeat == 0) {
        setText(m_lblSeat, tr("Seat"), tr("No turn under way"));
        setText(m_lblMoment, tr("Moment"), QString());
        setExpected(QString());
        advise({});
        return;
    }
    setText(m_lblSeat, tr("Seat"), tr("Seat %1: %2").arg(m_now->currentSeat).arg(m_player));
    if (onHold()) {
        setText(m_lblMoment, tr("Moment"),
                tr("The advice waits until the game goes on: another window is open."));
        setExpected(tr("waiting"));
        m_lstChoices->setAccessibleName(tr("Choices: none while the advice waits"));
        advise({});
        return;
    }
    setText(m_lblMoment, tr("Moment"), CoachTexts::moment(rollsLeft(m_now->turn)));
    if (!m_coach) {
        setExpected(QString());
        advise({});
        return;
    }
    showChoices(*m_now);
}

void CoachWindow::showChoices(const GamePosition& now)
{
    const SeatPosition& seat = now.seats[now.currentSeat];
    if (!m_turnStarted || !(*m_turnStarted == seat)) {
        m_turnStarted.reset();
        if (!m_coach->startTurn(seat)) {
            setExpected(QString());
            advise({});
            return;
        }
        m_turnStarted = seat;
    }
    struct Row
    {
        QString choice;
        std::optional<int> pointsNow; // none before the last roll
        double expectedFinal = 0;
    };
    std::vector<Row> rows;
    const int left = rollsLeft(now.turn);
    if (left > 0) {
        const std::vector<strategy::KeepChoice> keeps =
            m_coach->keepChoices(now.turn.dice, now.turn.colors, left);
        for (std::size_t i = 0; i < keeps.size() && i < KeepChoicesShown; ++i)
            rows.push_back(
                {CoachTexts::reroll(keeps[i].reroll), std::nullopt, keeps[i].expectedFinal});
        QList<int> dice;
        for (int die = 1; die <= DieCount; ++die) {
            if (keeps.front().reroll[die])
                dice << die;
        }
        advise(dice);
    } else {
        const std::vector<strategy::EntryChoice> entries =
            m_coach->entryChoices(now.turn.dice, now.turn.colors);
        for (const strategy::EntryChoice& entry : entries)
            rows.push_back(
                {CoachTexts::entry(entry.row, entry.doubled), entry.points, entry.expectedFinal});
        advise({});
    }
    const double best = rows.front().expectedFinal;
    setExpected(CoachTexts::points(best));
    for (const Row& row : rows) {
        const double below = row.expectedFinal - best;
        const QString pointsNow = row.pointsNow ? CoachTexts::whole(*row.pointsNow) : QString();
        auto* item = new QTreeWidgetItem(m_lstChoices, {row.choice, pointsNow,
                                                        CoachTexts::points(row.expectedFinal),
                                                        CoachTexts::againstBest(below)});
        const QString spoken =
            row.pointsNow ? tr("%1, %Ln points now, expected final %2, %3", "", *row.pointsNow)
                                .arg(row.choice, CoachTexts::points(row.expectedFinal),
                                     CoachTexts::againstBestSpoken(below))
                          : tr("%1, expected final %2, %3")
                                .arg(row.choice, CoachTexts::points(row.expectedFinal),
                                     CoachTexts::againstBestSpoken(below));
        describe(item, spoken);
    }
    startKeysAtTop(m_lstChoices);
    m_lstChoices->setAccessibleName(
        tr("Choices: best is %1")
            .arg(m_lstChoices->topLevelItem(0)->data(0, Qt::AccessibleTextRole).toString()));
}

void CoachWindow::showReview(const QString& player,
                             const std::vector<strategy::Decision>& decisions)
{
    m_reviewPlayer = player;
    m_reviewDecisions = decisions;
    m_reviewWanted = true;
    showCoach();
    if (m_reviewer)
        fillReview();
    else {
        setText(m_lblReview, tr("Review"),
                tr("The review of %1's game waits for the table.").arg(player));
        m_lblReview->show();
    }
}

void CoachWindow::fillReview()
{
    m_reviewWanted = false;
    const strategy::GameReview review = strategy::reviewDecisions(m_reviewDecisions, *m_reviewer);
    m_lstReview->clear();
    for (const strategy::CostlyChoice& costly : review.costly) {
        const strategy::Decision& d = costly.decision;
        const bool keep = d.kind == strategy::Decision::Kind::Keep;
        const QString best =
            keep ? CoachTexts::reroll(costly.bestKeep.reroll)
                 : CoachTexts::entry(costly.bestEntry.row, costly.bestEntry.doubled);
        auto* item = new QTreeWidgetItem(
            m_lstReview, {CoachTexts::whole(d.turn), CoachTexts::moment(d.rollsLeft),
                          CoachTexts::decision(d), best, CoachTexts::points(costly.loss)});
        describe(item, tr("Turn %1, %2: %3 lost %4 against %5")
                           .arg(CoachTexts::whole(d.turn), CoachTexts::moment(d.rollsLeft),
                                CoachTexts::decision(d), CoachTexts::points(costly.loss), best));
    }
    startKeysAtTop(m_lstReview);
    setText(m_lblReview, tr("Review"), tr("Review of %1's game").arg(m_reviewPlayer));
    setText(m_lblLost, tr("Lost"),
            tr("Lost over the game: %1 points in %2 of %Ln choices", "", review.choices)
                .arg(CoachTexts::points(review.totalLoss),
                     CoachTexts::whole(static_cast<int>(review.costly.size()))));
    m_lstReview->setAccessibleName(
        tr("Costly choices: %1").arg(CoachTexts::whole(static_cast<int>(review.costly.size()))));
    m_lblReview->show();
    m_lstReview->show();
    m_lblLost->show();
}

} // namespace tumbo
