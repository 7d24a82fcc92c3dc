// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ModalAnswers.h"
#include "Program.h"
#include "RecordingPlayer.h"
#include "RosterFiles.h"
#include "SettingsFile.h"
#include "support/FixedClock.h"
#include "support/ScriptedDice.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tumbo;
using namespace tumbo::test;

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect roomOf(const QWidget* window)
{
    return window->screen()->availableGeometry();
}

// Empty when the window's frame lies wholly in its screen's room; else what sticks out.
QString offScreen(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect room = roomOf(window);
    return room.contains(frame) ? QString()
                                : window->objectName() + QStringLiteral(" at ") + describe(frame) +
                                      QStringLiteral(" is not within ") + describe(room);
}

// Empty when the window stands centred over its owner, as near as the screen allows: its
// centre on the owner's, or against the room's edge on a side where it would stick out.
QString offCentre(const QWidget* window, const QWidget* owner)
{
    const QRect frame = window->frameGeometry();
    const QRect over = owner->frameGeometry();
    const QRect room = roomOf(window);
    const auto centred = [](int start, int size, int ownerStart, int ownerSize, int roomStart,
                            int roomSize) {
        const int ideal = ownerStart + (ownerSize - size) / 2;
        if (std::abs(start - ideal) <= 1)
            return true;
        return (ideal < roomStart && start == roomStart) ||
               (ideal + size > roomStart + roomSize && start + size == roomStart + roomSize);
    };
    if (centred(frame.x(), frame.width(), over.x(), over.width(), room.x(), room.width()) &&
        centred(frame.y(), frame.height(), over.y(), over.height(), room.y(), room.height()))
        return QString();
    return window->objectName() + QStringLiteral(" at ") + describe(frame) +
           QStringLiteral(" is not centred over ") + describe(over);
}

// The build's table for the coach, where the build makes one.
CoachTable::Sources coachTable()
{
    const std::string built = TUMBO_COACH_TABLE;
    return built.empty() ? CoachTable::Sources{} : CoachTable::Sources{{built}, {}};
}

} // namespace

// The program's windows on a screen of 1280 x 1024, at the scale this run is given (its ctest
// runs it at 1x and at 2x): each wholly on the screen's room, the board where it was designed to
// stand when that fits, and every dialog centred over the window it belongs to.
class WindowsOnScreenTest : public QObject
{
    Q_OBJECT

    RecordingPlayer m_player;
    ScriptedDice m_dice;
    FixedClock m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
    std::unique_ptr<SettingsFile> m_settings;
    std::unique_ptr<Program> m_program;
    std::unique_ptr<ModalAnswers> m_modals;

    TForm1& board() { return m_program->mainWindow(); }
    void trigger(const QString& command) { find<QAction>(&board(), command)->trigger(); }

    // Checks the window as it is up over the board, then closes it.
    ModalAnswers::Answer checkedOverTheBoard()
    {
        return [this](QWidget* window) {
            QVERIFY2(offScreen(window).isEmpty(), qPrintable(offScreen(window)));
            QVERIFY2(offCentre(window, &board()).isEmpty(),
                     qPrintable(offCentre(window, &board())));
            if (auto* box = qobject_cast<QMessageBox*>(window))
                box->reject();
            else
                qobject_cast<QDialog*>(window)->reject();
        };
    }

private slots:
    void init()
    {
        m_modals = std::make_unique<ModalAnswers>();
        m_dir = std::make_unique<QTemporaryDir>();
        m_previous = QDir::currentPath();
        QDir::setCurrent(m_dir->path());
        writeFile(QStringLiteral("PlayerNm.Dat"), "Ann\r\nBob\r\n");
        writeFile(QStringLiteral("Ann.DAT"), "03/16/2026|20:15| 180\r\n03/17/2026|20:15| 231\r\n");
        givePicture(QStringLiteral("Ann"));
        givePicture(QStringLiteral("Bob"));
        m_settings = std::make_unique<SettingsFile>(QStringLiteral("tumbo.conf"));
        m_program = std::make_unique<Program>(m_player, m_dice, m_clock, *m_settings, coachTable(),
                                              QStringList{QStringLiteral(TUMBO_CHART_MODULE_DIR)});

        // The first pick, checked as it opens over the board, seats Ann and Bob; while they play,
        // the pick cannot be asked for again.
        m_modals->expect(QStringLiteral("Form2"), [this](QWidget* pick) {
            QVERIFY2(offScreen(pick).isEmpty(), qPrintable(offScreen(pick)));
            QVERIFY2(offCentre(pick, &board()).isEmpty(), qPrintable(offCentre(pick, &board())));
            for (int box = 1; box <= 2; ++box) {
                auto* combo = find<QComboBox>(pick, QStringLiteral("ComboBox%1").arg(box));
                combo->setCurrentIndex(combo->findText(box == 1 ? "Ann" : "Bob"));
            }
            click(find(pick, QStringLiteral("btnExit")));
        });
        m_dice.queueRoll("35361 gpggp");
        m_program->start();
        QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));
    }

    void cleanup()
    {
        m_program.reset();
        m_settings.reset();
        m_modals.reset();
        QDir::setCurrent(m_previous);
        m_dir.reset();
    }

    void theBoardStandsWhollyOnTheScreen()
    {
        QVERIFY(QTest::qWaitForWindowExposed(&board()));
        QVERIFY2(offScreen(&board()).isEmpty(), qPrintable(offScreen(&board())));
        // Its bottom row is in reach: Roll Dice, DOUBLE and the dice.
        for (const char* control : {"btnRollDice", "btnDoubler", "Image4", "Image5"}) {
            const QWidget* shown = find(&board(), QString::fromLatin1(control));
            const QRect onScreen(shown->mapToGlobal(QPoint(0, 0)), shown->size());
            QVERIFY2(roomOf(&board()).contains(onScreen), control);
        }
        QRect designed = board().frameGeometry();
        designed.moveTopLeft(QPoint(80, 43));
        if (roomOf(&board()).contains(designed))
            QCOMPARE(board().frameGeometry().topLeft(), QPoint(80, 43));
    }

    void everyDialogOpensCentredOverTheBoard_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("add players") << "AddaPlayer1"
                                     << "Form3";
        QTest::newRow("stat board") << "DisplayStatBoard"
                                    << "Form4";
        QTest::newRow("score history") << "ScoreHistory1"
                                       << "ScoreHistoryWindow";
        QTest::newRow("colours") << "SColor"
                                 << "ColorDialog1";
        QTest::newRow("abandon question") << "New1"
                                          << "ConfirmBox";
    }

    void everyDialogOpensCentredOverTheBoard()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        m_modals->expect(window, checkedOverTheBoard());
        trigger(command);
        QVERIFY2(m_modals->settled(), qPrintable(m_modals->failures().join('\n')));
    }

    void everyWindowBesideTheBoardOpensCentredOverIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("about") << "About"
                               << "AboutBox";
        QTest::newRow("how to play") << "HowToPlay"
                                     << "HowToPlayWindow";
        QTest::newRow("play online") << "PlayOnline"
                                     << "OnlineWindow";
    }

    // They let the board work beside them, so each is checked once it is up.
    void everyWindowBesideTheBoardOpensCentredOverIt()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        trigger(command);
        QWidget* opened = find(&board(), window);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        QVERIFY2(offScreen(opened).isEmpty(), qPrintable(offScreen(opened)));
        QVERIFY2(offCentre(opened, &board()).isEmpty(), qPrintable(offCentre(opened, &board())));
    }

    // It stands beside the board, or as near as the screen allows.
    void theCoachStandsWhollyOnTheScreen()
    {
        // Without the build's table the coach would work one out, minutes in a debug build.
        if (coachTable().files.empty())
            QSKIP("this build makes no table for the coach");
        trigger(QStringLiteral("Coach"));
        QWidget* coach = &m_program->coachWindow();
        QVERIFY(QTest::qWaitForWindowExposed(coach));
        QVERIFY2(offScreen(coach).isEmpty(), qPrintable(offScreen(coach)));
    }
};

QTEST_MAIN(WindowsOnScreenTest)
#include "WindowsOnScreenTest.moc"
