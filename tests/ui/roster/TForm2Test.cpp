// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm2.h"
#include "Controls.h"
#include "ModalHelpers.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace tumbo;
using namespace tumbo::test;

namespace {

// Six box choices, "" for a box left showing no name.
using Choices = QStringList;

} // namespace

// The Pick Players dialog on its own: what it shows and what it reports.
class TForm2Test : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TForm2> m_pick;

    // The roster's names a box lists, without the computer players that follow them.
    static QStringList rosterEntries(QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            if (!combo->itemData(i, Qt::AccessibleTextRole).isValid())
                texts << combo->itemText(i);
        }
        return texts;
    }
    QComboBox* box(int n)
    {
        return find<QComboBox>(m_pick.get(), QStringLiteral("ComboBox%1").arg(n));
    }

    // Runs the pick with `inDialog` playing the user's part while it is up.
    std::optional<std::vector<std::string>> pick(const std::function<void()>& inDialog)
    {
        WhenModalOpens dialog(WhenModalOpens::a<TForm2>(), [&](QWidget*) { inDialog(); });
        std::optional<std::vector<std::string>> picked = m_pick->pickPlayers();
        if (!dialog.opened())
            qFatal("the pick never came up");
        return picked;
    }

private slots:
    void init()
    {
        m_pick = std::make_unique<TForm2>(nullptr);
        m_pick->addNames({"Ann", "Bob", "Cy"});
    }
    void cleanup() { m_pick.reset(); }

    void okayReportsTheNameOfEveryBox_data()
    {
        QTest::addColumn<Choices>("choices");
        QTest::newRow("boxes 2 and 5, the others showing none")
            << Choices{"", "Bob", "", "", "Ann", ""};
        QTest::newRow("the same name in two boxes") << Choices{"Ann", "Ann", "", "", "", ""};
        QTest::newRow("every box") << Choices{"Cy", "Bob", "Ann", "Ann", "Bob", "Cy"};
        QTest::newRow("no name at all") << Choices{"", "", "", "", "", ""};
    }

    void okayReportsTheNameOfEveryBox()
    {
        QFETCH(Choices, choices);
        const std::optional<std::vector<std::string>> picked = pick([&] {
            for (int n = 1; n <= MaxSeats; ++n)
                box(n)->setCurrentIndex(box(n)->findText(choices[n - 1], Qt::MatchExactly));
            QTest::mouseClick(find(m_pick.get(), "btnExit"), Qt::LeftButton);
        });
        QVERIFY(picked.has_value());
        QStringList reported;
        for (const std::string& name : *picked)
            reported << QString::fromStdString(name);
        QCOMPARE(reported, choices);
        QVERIFY(!m_pick->isVisible());
    }

    void theCloseBoxReportsNoPickAndKeepsTheChoices()
    {
        const std::optional<std::vector<std::string>> picked = pick([this] {
            box(3)->setCurrentIndex(box(3)->findText(QStringLiteral("Bob")));
            QVERIFY(m_pick->close());
        });
        QVERIFY(!picked.has_value());
        QCOMPARE(box(3)->currentText(), QStringLiteral("Bob"));
        QCOMPARE(box(1)->currentIndex(), -1);
    }

    void controlSitsWhereTheDialogPutsIt_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << "label1" << QRect(72, 13, 299, 33) << "Get Tumbo Player Names";
        QTest::newRow("label of box 1") << "Label2" << QRect(39, 67, 65, 19) << "Player &1";
        QTest::newRow("label of box 4") << "Label6" << QRect(39, 145, 65, 19) << "Player &4";
        QTest::newRow("label of box 5") << "Label5" << QRect(39, 171, 65, 19) << "Player &5";
        QTest::newRow("label of box 6") << "Label7" << QRect(39, 197, 65, 19) << "Player &6";
        QTest::newRow("box 1") << "ComboBox1" << QRect(97, 65, 118, 21) << "";
        QTest::newRow("box 6") << "ComboBox6" << QRect(97, 195, 118, 21) << "";
        QTest::newRow("how to choose")
            << "Label8" << QRect(240, 64, 137, 49)
            << "Choose the names of Tumbo players from the combo boxes at the left.";
        QTest::newRow("how to drop")
            << "Label10" << QRect(240, 112, 137, 57)
            << "To drop a player from this game, hit the DELETE button while the name is "
               "highlighted.";
        QTest::newRow("when done")
            << "Label9" << QRect(240, 176, 137, 41) << "Press the button below when done.";
        QTest::newRow("okay button")
            << "btnExit" << QRect(133, 228, 183, 20) << "&Okay, I'm done. ";
    }

    void controlSitsWhereTheDialogPutsIt()
    {
        // The dialog makes its controls when first shown.
        m_pick->show();
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* widget = find(m_pick.get(), name);
        QCOMPARE(widget->geometry(), geometry);
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            QCOMPARE(button->text(), text);
        else
            QVERIFY(!qobject_cast<QComboBox*>(widget)->isEditable());
        QVERIFY2(!widget->accessibleName().isEmpty() || qobject_cast<QLabel*>(widget),
                 "a screen reader can name it");
    }

    void namesAreOfferedAlphabeticallyWhateverTheirCaseThenByTheirLetters_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("letters, case and signs sorting between the cases")
            << QStringList{"bob", "Bob",    "BOB", "ann", "_x", "[x", "`x", "{x", "~x", "Ann",
                           "0",   "9lives", "Zoe", "zoe", "a",  "A",  "ab", "aB", "Ab", "AB"};
        QTest::newRow("names alike in their first eight letters")
            << QStringList{"Bartholome", "bartholomew", "BARTHOLOM",  "Bartholo",
                           "bartholo",   "Bartholomf",  "Bartholome", "Barthol"};
        QTest::newRow("letters beyond ASCII beside plain ones")
            << QStringList{QString::fromUtf8("Émile"),         QStringLiteral("Emile"),
                           QString::fromUtf8("émile"),         QStringLiteral("emile"),
                           QString::fromUtf8("Åsa"),           QStringLiteral("Asa"),
                           QString::fromUtf8("Straße"),        QStringLiteral("Strasse"),
                           QString::fromUtf8("ǅata"),          QString::fromUtf8("Zoë"),
                           QString::fromUtf8("ð² Dice"), QStringLiteral("Zoe")};
    }

    // The order the boxes have always had: Qt's comparison of texts regardless of case, and the
    // exact one where that finds them equal.
    void namesAreOfferedAlphabeticallyWhateverTheirCaseThenByTheirLetters()
    {
        QFETCH(QStringList, names);
        std::vector<std::string> offered;
        for (const QString& name : names)
            offered.push_back(name.toStdString());
        m_pick = std::make_unique<TForm2>(nullptr);
        m_pick->addNames(offered);
        m_pick->show();
        QStringList expected = names;
        expected.removeDuplicates();
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            const int folded = a.compare(b, Qt::CaseInsensitive);
            return folded != 0 ? folded < 0 : a < b;
        });
        for (int n = 1; n <= MaxSeats; ++n)
            QCOMPARE(rosterEntries(box(n)), expected);
    }

    void aDroppedNameComesBackWhenTheRosterOffersItAgain()
    {
        const std::optional<std::vector<std::string>> picked = pick([this] {
            for (const char* name : {"Bob", "Ann"}) {
                box(1)->setCurrentIndex(box(1)->findText(QString::fromLatin1(name)));
                QTest::keyClick(box(1), Qt::Key_Delete);
            }
            QCOMPARE(rosterEntries(box(1)), QStringList{"Cy"});
            QCOMPARE(rosterEntries(box(2)), (QStringList{"Ann", "Bob", "Cy"}));
            box(1)->setCurrentIndex(0);
            QVERIFY(m_pick->close());
        });
        QVERIFY(!picked.has_value());

        m_pick->addNames({"Ann", "Dee"});
        QCOMPARE(rosterEntries(box(1)), (QStringList{"Ann", "Cy", "Dee"}));
        QCOMPARE(box(1)->currentText(), QStringLiteral("Cy"));
        QCOMPARE(rosterEntries(box(2)), (QStringList{"Ann", "Bob", "Cy", "Dee"}));
        m_pick->addNames({"Bob"});
        QCOMPARE(rosterEntries(box(1)), (QStringList{"Ann", "Bob", "Cy", "Dee"}));
        QCOMPARE(box(1)->currentText(), QStringLiteral("Cy"));
    }

    void dialogIsAFixedSilverWindowThatTabsFromOkayDownTheBoxes()
    {
        m_pick->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pick.get()));
        QCOMPARE(m_pick->windowTitle(), QStringLiteral("Get player names"));
        QCOMPARE(m_pick->size(), QSize(393, 279));
        QCOMPARE(m_pick->minimumSize(), m_pick->maximumSize());
        QCOMPARE(TForm2::designColor(), QColor(192, 192, 192));
        QCOMPARE(QApplication::focusWidget(), find(m_pick.get(), "btnExit"));
        for (int n = 1; n <= 6; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), box(n));
        }
        m_pick->close();
    }

    void aPickIsMadeWithTheKeyboardAlone_data()
    {
        QTest::addColumn<QString>("done"); // how the pick is ended
        QTest::newRow("the button's letter") << "Alt+O";
        QTest::newRow("Enter") << "Enter";
    }

    void aPickIsMadeWithTheKeyboardAlone()
    {
        QFETCH(QString, done);
        const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        };
        const std::optional<std::vector<std::string>> picked = pick([&] {
            // The dialog becomes the active window a moment after it shows; a key sent before
            // that reaches no control.
            m_pick->activateWindow();
            if (!QTest::qWaitForWindowActive(m_pick.get())) {
                m_pick->close();
                QFAIL("the pick never became the active window");
            }
            // The labels' letters go to their boxes; the arrows choose in them.
            press(Qt::Key_1, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), box(1));
            press(Qt::Key_Down);
            press(Qt::Key_3, Qt::AltModifier);
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            press(Qt::Key_Up);
            press(Qt::Key_5, Qt::AltModifier);
            press(Qt::Key_Down);
            press(Qt::Key_Delete);
            if (done == QLatin1String("Enter"))
                press(Qt::Key_Return);
            else
                press(Qt::Key_O, Qt::AltModifier);
        });
        QVERIFY(picked.has_value());
        QCOMPARE(*picked, (std::vector<std::string>{"Ann", "", "Bob", "", "", ""}));
    }

    void typingInABoxFindsAPlayerByName_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found"); // the box shows Bob before
        for (const bool listOpen : {false, true}) {
            const char* where = listOpen ? ", in the open list" : "";
            QTest::addRow("M finds Maven behind the marker%s", where)
                << listOpen << "M" << QString::fromUtf8("\u2699 Maven (best)");
            QTest::addRow("a small letter finds a computer%s", where)
                << listOpen << "r" << QString::fromUtf8("\u2699 Rollo (good)");
            QTest::addRow("a roster name as ever%s", where) << listOpen << "c"
                                                            << "Cy";
            QTest::addRow("a computer's strength is not its name%s", where) << listOpen << "g"
                                                                            << "Bob";
        }
    }

    void typingInABoxFindsAPlayerByName()
    {
        QFETCH(bool, listOpen);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        m_pick->show();
        QComboBox* combo = box(2);
        combo->setCurrentIndex(combo->findText(QStringLiteral("Bob")));
        if (listOpen) {
            combo->showPopup();
            QTest::keyClicks(combo->view(), typed);
            QCOMPARE(combo->view()->currentIndex().data().toString(), found);
            combo->hidePopup();
        } else {
            QTest::keyClicks(combo, typed);
            QCOMPARE(combo->currentText(), found);
        }
        m_pick->close();
    }

    // A box is heard by its name where the platform reads names ("Player 1: Cy"), and by its
    // value and its label elsewhere, as on Linux.
    void eachBoxSaysTheNameItShows()
    {
        // The dialog makes its controls when first shown.
        m_pick->show();
        const auto heard = [this](int n) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box(n));
            return box(n)->accessibleName() + QStringLiteral(" / ") +
                   spoken->text(QAccessible::Value);
        };
        QCOMPARE(heard(1), QStringLiteral("Player 1: empty / "));
        box(1)->setCurrentIndex(box(1)->findText(QStringLiteral("Cy")));
        QCOMPARE(heard(1), QStringLiteral("Player 1: Cy / Cy"));
        box(4)->setCurrentIndex(0);
        QCOMPARE(heard(4), QStringLiteral("Player 4: Ann / Ann"));
        m_pick->ComboBoxKeyDown(4, Qt::Key_Delete);
        QCOMPARE(heard(4), QStringLiteral("Player 4: empty / "));
        QCOMPARE(heard(1), QStringLiteral("Player 1: Cy / Cy"));

        const QList<QPair<QAccessibleInterface*, QAccessible::Relation>> labels =
            QAccessible::queryAccessibleInterface(box(4))->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Player 4"));
    }
};

QTEST_MAIN(TForm2Test)
#include "TForm2Test.moc"
