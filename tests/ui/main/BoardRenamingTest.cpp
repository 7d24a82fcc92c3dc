// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <map>
#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Every control's name as a screen reader last heard it, and the renamings that told it nothing
// new.
std::map<QObject*, QString> heardNames;
QStringList repeatedNames;
int renamings = 0;

} // namespace

// Qt hands a change of name only to a screen reader that is running, and none runs here: this
// program takes the call in its place, for every control of every window.
void QAccessible::updateAccessibility(QAccessibleEvent* event)
{
    auto* control = qobject_cast<QWidget*>(event->object());
    if (event->type() != QAccessible::NameChanged || control == nullptr)
        return;
    ++renamings;
    const QString name = BoardFixture::spokenName(control);
    const auto heard = heardNames.find(control);
    if (heard != heardNames.end() && heard->second == name)
        repeatedNames << control->objectName() + QStringLiteral(": ") + name;
    heardNames[control] = name;
}

// A screen reader hears every change of a control's name: a board that renames its controls to
// the names they have buries each roll's news under needless words.
class BoardRenamingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<BoardFixture> m_board;

    // From now on, renamings are measured against the names the board's controls have now.
    void listen()
    {
        heardNames.clear();
        repeatedNames.clear();
        renamings = 0;
        for (QWidget* control : m_board->window().form().findChildren<QWidget*>())
            heardNames[control] = BoardFixture::spokenName(control);
    }

    static void roll()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        m_board = std::make_unique<BoardFixture>();
        QVERIFY(m_board->showExposed());
    }
    void cleanup() { m_board.reset(); }

    void noControlIsRenamedToTheNameItHas_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("a roll") << "roll";
        QTest::newRow("the third roll") << "third roll";
        QTest::newRow("an entry and the next seat's first roll") << "entry";
    }

    // Two seats of six: the frames of the other four stand hidden and unchanged throughout.
    void noControlIsRenamedToTheNameItHas()
    {
        QFETCH(QString, moment);
        m_board->startGame({"Ann", "Bob"});
        QCoreApplication::processEvents();
        if (moment == QLatin1String("third roll"))
            roll();

        listen();
        if (moment == QLatin1String("entry"))
            m_board->enter(1, "Threes");
        else
            roll();
        QCoreApplication::processEvents();
        QVERIFY2(repeatedNames.isEmpty(), qPrintable(repeatedNames.join(QLatin1Char('\n'))));
        // Each moment renames something, the dice at least: the renamings are heard at all.
        QVERIFY(renamings > 0);
    }
};

QTEST_MAIN(BoardRenamingTest)
#include "BoardRenamingTest.moc"
