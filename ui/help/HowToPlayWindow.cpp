// SPDX-License-Identifier: GPL-3.0-or-later
#include "HowToPlayWindow.h"

#include "Fonts.h"
#include "HowToPlayTexts.h"
#include "Passage.h"
#include "RuleFigures.h"
#include "WindowPlacement.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tumbo {

namespace {

// The share of the table's width a column takes, but for the last, which takes the rest.
double columnShare(const QTableWidget* table, int column)
{
    static constexpr double rows[] = {0.15, 0.25, 0.27};
    static constexpr double keys[] = {0.34};
    if (table->columnCount() == 2)
        return column < 1 ? keys[column] : 0.0;
    return column < 3 ? rows[column] : 0.0;
}

// The view follows Tab. A table it reaches shows whole, or from its top when it is taller than
// the view, where the toolkit would show only the cell the arrows start from.
class RulesArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override
    {
        if (!QScrollArea::focusNextPrevChild(next))
            return false;
        if (auto* table = qobject_cast<QTableWidget*>(focusWidget())) {
            const int shown = std::min(table->height(), viewport()->height());
            const QPoint top = table->mapTo(widget(), QPoint(0, 0));
            ensureVisible(top.x(), top.y() + shown / 2, 0, (shown + 1) / 2);
        }
        return true;
    }
};

} // namespace

HowToPlayWindow::HowToPlayWindow(QWidget* parent) : LazyDialog(parent)
{
    setObjectName(QStringLiteral("HowToPlayWindow"));
    setWindowTitle(HowToPlayTexts::title());
    setAccessibleName(HowToPlayTexts::title());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    setMinimumSize(560, 420);
    resize(720, 640);
    placeOverOwner(this);
}

void HowToPlayWindow::buildControls()
{
    setFont(designFont(QStringLiteral("DejaVu Sans"), 13));
    auto* layout = new QVBoxLayout(this);

    m_scroll = new RulesArea(this);
    m_scroll->setObjectName(QStringLiteral("RulesArea"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_content = new QWidget(m_scroll);
    m_content->setObjectName(QStringLiteral("RulesText"));
    m_content->setAccessibleName(HowToPlayTexts::title());
    auto* text = new QVBoxLayout(m_content);
    text->setSpacing(6);

    const RuleFigures figures = ruleFigures();
    for (const HowToPlayTexts::Section& section : HowToPlayTexts::sections(figures)) {
        auto* heading = new Passage(Passage::Kind::Heading, section.heading, m_content);
        heading->setObjectName(QString::fromLatin1(section.name));
        text->addSpacing(6);
        text->addWidget(heading);
        for (const HowToPlayTexts::Passage& passage : section.passages) {
            auto* paragraph = new Passage(Passage::Kind::Paragraph, passage.text, m_content);
            paragraph->setObjectName(QString::fromLatin1(passage.name));
            text->addWidget(paragraph);
        }
        if (section.table == HowToPlayTexts::Table::Rows) {
            std::vector<QStringList> rows;
            for (const RowRule& rule : figures.rows)
                rows.push_back(HowToPlayTexts::rowCells(figures, rule));
            text->addWidget(addTable(m_content, "tblRows", section.heading,
                                     HowToPlayTexts::rowHeadings(), rows));
        } else if (section.table == HowToPlayTexts::Table::Keys) {
            text->addWidget(addTable(m_content, "tblKeys", section.heading,
                                     HowToPlayTexts::keyHeadings(),
                                     HowToPlayTexts::keyRows(figures)));
        }
    }
    text->addStretch(1);
    m_scroll->setWidget(m_content);
    layout->addWidget(m_scroll, 1);

    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setAccessibleName(tr("Close"));
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);

    // The reading starts at the top.
    if (QWidget* first = m_content->findChild<Passage*>())
        first->setFocus(Qt::OtherFocusReason);
}

QTableWidget* HowToPlayWindow::addTable(QWidget* content, const char* name,
                                        const QString& spokenName, const QStringList& headings,
                                        const std::vector<QStringList>& rows)
{
    auto* table = new QTableWidget(static_cast<int>(rows.size()), headings.size(), content);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(spokenName);
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    table->setTextElideMode(Qt::ElideNone);
    // Tab goes on to the next passage; the arrows move from cell to cell.
    table->setTabKeyNavigation(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < headings.size(); ++column) {
            auto* item = new QTableWidgetItem(rows[static_cast<std::size_t>(row)].value(column));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            table->setItem(row, column, item);
        }
    }
    table->installEventFilter(this);
    connect(table, &QTableWidget::currentCellChanged, this,
            [this, table](int row, int column) { keepCellInView(table, row, column); });
    return table;
}

bool HowToPlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before the table's own handler: its viewport still has the old size.
    if (event->type() == QEvent::Resize) {
        if (auto* table = qobject_cast<QTableWidget*>(watched))
            fitTable(table, static_cast<QResizeEvent*>(event)->size().width());
    }
    return LazyDialog::eventFilter(watched, event);
}

// The columns share the table's width and every row is as tall as its words: the table shows
// whole, without scrolling of its own, and the window scrolls it with the rest.
void HowToPlayWindow::fitTable(QTableWidget* table, int tableWidth)
{
    const int width = tableWidth - 2 * table->frameWidth();
    int left = width;
    for (int column = 0; column < table->columnCount(); ++column) {
        const bool last = column == table->columnCount() - 1;
        const int share = last ? left : static_cast<int>(width * columnShare(table, column));
        table->horizontalHeader()->resizeSection(column, share);
        left -= share;
    }
    table->resizeRowsToContents();
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    if (table->height() != height)
        table->setFixedHeight(height);
}

void HowToPlayWindow::keepCellInView(QTableWidget* table, int row, int column)
{
    if (row < 0 || column < 0)
        return;
    const QRect cell = table->visualItemRect(table->item(row, column));
    const QPoint centre = table->viewport()->mapTo(m_content, cell.center());
    m_scroll->ensureVisible(centre.x(), centre.y(), cell.width() / 2, cell.height() / 2 + 8);
}

void HowToPlayWindow::showRules()
{
    show();
    // The tables learn their heights from their widths as the text is laid out, which lays it
    // out again: done now, the text is whole before anyone reads it.
    for (int pass = 0;
         pass < 3 && m_content->height() < m_content->heightForWidth(m_content->width()); ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    raise();
    activateWindow();
}

} // namespace tumbo
