// SPDX-License-Identifier: GPL-3.0-or-later
// The game at scale: a roster of many names, a history of a gigabyte. Plays the user's part
// through the real program, step by step, and prints how long each step kept the user waiting:
// from the input to the first paint of the window it opens, or until the program is idle again.
//
//   tumbo_scale make-roster COUNT        writes PlayerNm.Dat with COUNT names
//   tumbo_scale make-history NAME BYTES  writes NAME.DAT of about BYTES bytes of records
//   tumbo_scale roster                   the user's steps over a long roster
//   tumbo_scale history NAME             the steps that read NAME's history
//   tumbo_scale start                    the start up to the first dialog, then the end
#include "Clock.h"
#include "DiceRandom.h"
#include "HistoryRecord.h"
#include "Program.h"
#include "SettingsFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class SilentPlayer : public tumbo::SoundPlayer
{
public:
    void play(const std::string&, tumbo::SoundMode) override {}
};

template <typename T = QWidget> T* find(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return qobject_cast<T*>(window);
        if (T* found = window->findChild<T*>(name))
            return found;
    }
    std::fprintf(stderr, "no control named %s\n", qPrintable(name));
    std::exit(2);
}

void trigger(const char* name)
{
    QAction* action = find<QAction>(QString::fromLatin1(name));
    if (!action->isEnabled()) {
        std::fprintf(stderr, "%s is disabled\n", name);
        std::exit(2);
    }
    action->trigger();
}

// One user step: what the user does, and what ends the wait: the first paint of a window
// whose object name or class is given, or, with neither, the program being idle again.
struct Step
{
    const char* what;
    std::function<void()> act;
    QString paintedWindow;
};

// Runs the steps one after the other, each from the event loop that is running when the
// previous one ended, so that steps can act inside the modal dialogs the program opens.
class Script : public QObject
{
public:
    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }

    void start(qint64 alreadyUs, const char* what)
    {
        m_offsetUs = alreadyUs;
        m_startedWhat = what;
        m_clock.start();
        m_waiting = true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (m_waiting && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const QString& wanted =
                m_current < 0 ? m_firstWindow : m_steps[m_current].paintedWindow;
            QWidget* window = widget->window();
            if (widget == window && window != m_lastPainted && matches(window, wanted)) {
                m_lastPainted = window;
                finish();
            }
        }
        return false;
    }

private:
    static bool matches(QWidget* window, const QString& wanted)
    {
        return window->objectName() == wanted ||
               QString::fromLatin1(window->metaObject()->className()) == wanted ||
               (wanted == QLatin1String("dialog") && qobject_cast<QDialog*>(window) != nullptr);
    }

    void finish()
    {
        m_waiting = false;
        const char* what = m_current < 0 ? m_startedWhat : m_steps[m_current].what;
        std::printf("%-48s %9.1f ms\n", what,
                    static_cast<double>(m_offsetUs + m_clock.nsecsElapsed() / 1000) / 1000.0);
        std::fflush(stdout);
        m_offsetUs = 0;
        QTimer::singleShot(0, this, [this] { runNext(); });
    }

    void runNext()
    {
        ++m_current;
        if (m_current >= static_cast<int>(m_steps.size())) {
            qApp->removeEventFilter(this);
            std::fflush(stdout);
            std::_Exit(0);
        }
        Step& step = m_steps[m_current];
        m_lastPainted = nullptr;
        m_clock.start();
        m_waiting = !step.paintedWindow.isEmpty();
        const bool idleEnds = step.paintedWindow.isEmpty();
        step.act();
        if (idleEnds) {
            m_waiting = true;
            // Posted after whatever the step set off, so it runs once that is done.
            QTimer::singleShot(0, this, [this] {
                if (m_waiting)
                    finish();
            });
        }
    }

public:
    QString m_firstWindow = QStringLiteral("dialog");

private:
    std::vector<Step> m_steps;
    int m_current = -1;
    bool m_waiting = false;
    QWidget* m_lastPainted = nullptr;
    QElapsedTimer m_clock;
    qint64 m_offsetUs = 0;
    const char* m_startedWhat = "";
};

QComboBox* box(int n)
{
    return find<QComboBox>(QStringLiteral("ComboBox%1").arg(n));
}

void answer(QMessageBox::StandardButton button)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
        std::fprintf(stderr, "no message box to answer\n");
        std::exit(2);
    }
    if (QAbstractButton* b = box->button(button))
        b->click();
    else
        box->accept();
}

void closeActive()
{
    QApplication::activeModalWidget()->close();
}

std::vector<Step> rosterSteps()
{
    return {
        {"open box 1's list", [] { box(1)->showPopup(); },
         QStringLiteral("QComboBoxPrivateContainer")},
        {"close the list", [] { box(1)->hidePopup(); }, {}},
        {"Down in box 1", [] { QTest::keyClick(box(1), Qt::Key_Down); }, {}},
        {"End in box 1", [] { QTest::keyClick(box(1), Qt::Key_End); }, {}},
        {"type a name's start into box 1",
         [] { QTest::keyClicks(box(1), QStringLiteral("P00999")); },
         {}},
        {"Delete in box 1", [] { QTest::keyClick(box(1), Qt::Key_Delete); }, {}},
        {"close Pick Players (to the pick message)", [] { closeActive(); },
         QStringLiteral("QMessageBox")},
        {"OK on the pick message", [] { answer(QMessageBox::Ok); }, {}},
        {"Players, Pick for Play", [] { trigger("PickforPlay1"); }, QStringLiteral("Form2")},
        {"choose in boxes 1 and 2",
         [] {
             box(1)->setCurrentIndex(0);
             box(2)->setCurrentIndex(1);
         },
         {}},
        {"Okay, I'm done (to the pictures box)",
         [] { find<QPushButton>(QStringLiteral("btnExit"))->click(); },
         QStringLiteral("QMessageBox")},
        {"OK on the pictures box (first game starts)", [] { answer(QMessageBox::Ok); }, {}},
        {"Game, New (to the question)", [] { trigger("New1"); }, QStringLiteral("QMessageBox")},
        {"Yes (abandon, record, new game)", [] { answer(QMessageBox::Yes); }, {}},
        {"Options, Display Stat Board", [] { trigger("DisplayStatBoard"); },
         QStringLiteral("Form4")},
        {"OK on the stat board", [] { closeActive(); }, {}},
        {"Players, Add to PlayerFile", [] { trigger("AddaPlayer1"); }, QStringLiteral("Form3")},
        {"type a name and Add",
         [] {
             auto* edit = find<QLineEdit>(QStringLiteral("Edit1"));
             QTest::keyClicks(edit, QStringLiteral("Newcomer"));
             QTest::keyClick(edit, Qt::Key_Return);
         },
         {}},
        {"I am Done (roster written)",
         [] { find<QPushButton>(QStringLiteral("btnDone"))->click(); },
         {}},
    };
}

std::vector<Step> historySteps(const QString& name)
{
    return {
        {"choose the player in box 1",
         [name] { box(1)->setCurrentIndex(box(1)->findText(name)); },
         {}},
        {"Okay, I'm done (to the pictures box)",
         [] { find<QPushButton>(QStringLiteral("btnExit"))->click(); },
         QStringLiteral("QMessageBox")},
        {"OK on the pictures box (first game starts)", [] { answer(QMessageBox::Ok); }, {}},
        {"Options, Display Stat Board", [] { trigger("DisplayStatBoard"); },
         QStringLiteral("Form4")},
        {"OK on the stat board", [] { closeActive(); }, {}},
        {"Game, New (to the question)", [] { trigger("New1"); }, QStringLiteral("QMessageBox")},
        {"Yes (abandon, record, new game)", [] { answer(QMessageBox::Yes); }, {}},
    };
}

int makeRoster(long count)
{
    std::ofstream out("PlayerNm.Dat", std::ios::binary);
    char name[32];
    for (long i = 0; i < count; ++i) {
        // Not in order, so the sort has work to do.
        std::snprintf(name, sizeof name, "P%07ld", (i * 7919) % count);
        out << name << "\r\n";
    }
    return out ? 0 : 1;
}

int makeHistory(const std::string& name, long long bytes)
{
    std::ofstream out(name + ".DAT", std::ios::binary);
    std::string block;
    for (long i = 0; i < 100000; ++i) {
        block += tumbo::formatHistoryRecord(
            {2000 + static_cast<int>(i % 27), 1 + static_cast<int>(i % 12),
             1 + static_cast<int>(i % 28), static_cast<int>(i % 24), static_cast<int>(i % 60)},
            {'/', ':'}, static_cast<int>(100 + i % 400));
        block += "\r\n";
    }
    for (long long written = 0; written < bytes; written += static_cast<long long>(block.size()))
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    return out ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "make-roster" && argc == 3)
        return makeRoster(std::atol(argv[2]));
    if (mode == "make-history" && argc == 4)
        return makeHistory(argv[2], std::atoll(argv[3]));
    if (mode != "roster" && mode != "history" && mode != "start") {
        std::fprintf(stderr, "usage: tumbo_scale make-roster COUNT | make-history NAME BYTES | "
                             "roster | history NAME | start\n");
        return 2;
    }

    QApplication app(argc, argv);
    std::vector<Step> steps;
    if (mode == "roster")
        steps = rosterSteps();
    else if (mode == "history")
        steps = historySteps(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("Big"));
    Script script(std::move(steps));
    SilentPlayer player;
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    script.start(sinceMain.nsecsElapsed() / 1000, "start until the first dialog is painted");
    // The program's settings kept beside the scratch files, never the user's.
    tumbo::SettingsFile settings(QStringLiteral("scale-bench.ini"));
    tumbo::Program program(player, random, clock, settings);
    program.start();
    return app.exec();
}
