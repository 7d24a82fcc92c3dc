// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSoundPlayer.h"
#include "TestSounds.h"

#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

#include <sys/stat.h>

// Qt's public test helpers hand input straight to the widget, past any event loop. Queueing it
// the way a window system does takes this entry point; its header is among Qt's private ones,
// which this build does not use.
class QWindowSystemInterface
{
public:
    struct AsynchronousDelivery
    {
    };
    template <typename Delivery>
    static bool handleKeyEvent(QWindow* window, QEvent::Type type, int key,
                               Qt::KeyboardModifiers modifiers, const QString& text,
                               bool autorepeat, ushort count);
};

namespace tumbo {
namespace {

using test::pcmWav;

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A zero timer fires only if something runs the event loop, so this tells "returned at once"
// from "waited" without measuring time.
bool runsEventLoop(const std::function<void()>& call)
{
    bool fired = false;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&fired] { fired = true; });
    probe.start(0);
    call();
    return fired;
}

struct KeyCounter : QWidget
{
    int keys = 0;
    int paints = 0;
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

void queueKeyPress(QWidget& widget)
{
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        widget.windowHandle(), QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", false, 1);
}

// Plays as if there were an output. Without one Qt still loads every sound, then reports it
// playing until stopped, so each Sync play runs into its deadline: slow, but every step runs.
class AlwaysAudioPlayer : public QtSoundPlayer
{
public:
    using QtSoundPlayer::QtSoundPlayer;

protected:
    bool audioAvailable() override { return true; }
};

// Every warning fails the test: the player must stay quiet however often it is called.
void failOnAnyWarning()
{
    QTest::failOnWarning(QRegularExpression(".*"));
}

constexpr qint64 hangGuardMs = 10000;

} // namespace

class QtSoundPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void findsFiles_data();
    void findsFiles();
    void looksInTheGameFoldersAfterTheWorkingDirectory_data();
    void looksInTheGameFoldersAfterTheWorkingDirectory();
    void playsFromTheGameFoldersItWasGiven_data();
    void playsFromTheGameFoldersItWasGiven();
    void playsNothingForWhatCannotPlay_data();
    void playsNothingForWhatCannotPlay();
    void playsAGoodFile_data();
    void playsAGoodFile();
    void survivesABurstOfRestarts();
    void picksUpFilesThatChange();
    void holdsUserInputDuringASyncPlay();

    void waitEndsWhenQtNeverReportsTheEnd();
    void waitEndsWhenTheSoundStops();
    void waitSurvivesTheSoundGoingAway();
    void waitReturnsAtOnceWhenNothingPlays();
    void syncPlayEndsWhenTheSoundEnds();
    void syncPlayHoldsInputForAFewSecondsAtMost();
    void aSoundLongerThanTheWaitPlaysOn();
    void soundsLeaveNoFilesBehind();

private:
    std::unique_ptr<QSoundEffect> endlessSound();
    void makeEntries(const QDir& base, const QStringList& entries);

    bool m_hasAudio = false;
    QString m_startDir;
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_work; // the working directory; m_root holds it and files "outside" it
};

void QtSoundPlayerTest::initTestCase()
{
    // The first look at the outputs is where Qt prints its one line about a missing server.
    m_hasAudio = !QMediaDevices::audioOutputs().isEmpty();
    if (!m_hasAudio)
        qInfo("No audio output here: sounds are loaded and started, but never heard or ended.");
    m_startDir = QDir::currentPath();
}

void QtSoundPlayerTest::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_work = m_root->filePath("work");
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir::setCurrent(m_work));
}

void QtSoundPlayerTest::cleanup()
{
    QDir::setCurrent(m_startDir);
    m_root.reset();
}

void QtSoundPlayerTest::findsFiles_data()
{
    // Paths are relative to the working directory; "dir:" makes a directory, "fifo:" a pipe.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a name with .wav is found as given") << QStringList{"doh.wav"} << "doh.wav"
                                                        << "doh.wav";
    QTest::newRow("a bare name finds the .wav file") << QStringList{"BigCheer.wav"} << "BigCheer"
                                                     << "BigCheer.wav";
    QTest::newRow("a bare name prefers a file of exactly that name")
        << QStringList{"Yes", "Yes.wav"} << "Yes"
        << "Yes";
    QTest::newRow("an upper-case .WAV counts as having the extension")
        << QStringList{"Ooh.WAV", "Ooh.WAV.wav"} << "Ooh.WAV"
        << "Ooh.WAV";
    QTest::newRow("a name with .WAV gets no second extension")
        << QStringList{"Ooh.WAV.wav"} << "Ooh.WAV"
        << "";
    QTest::newRow("a missing file is no sound") << QStringList{"Other.wav"} << "Clap"
                                                << "";
    QTest::newRow("a directory is no sound") << QStringList{"dir:Clap.wav"} << "Clap"
                                             << "";
    QTest::newRow("a pipe is no sound, as reading it would wait forever")
        << QStringList{"fifo:Clap.wav"} << "Clap"
        << "";
    QTest::newRow("an empty name finds nothing, not even a file called .wav")
        << QStringList{".wav"} << ""
        << "";
    QTest::newRow("a name with a slash is refused")
        << QStringList{"dir:sub", "sub/Doh.wav"} << "sub/Doh.wav"
        << "";
    QTest::newRow("a bare name with a slash is refused")
        << QStringList{"dir:sub", "sub/Doh.wav"} << "sub/Doh"
        << "";
    QTest::newRow("a name with a backslash is refused")
        << QStringList{"sub\\Doh.wav"} << "sub\\Doh.wav"
        << "";
    QTest::newRow("a name going up with .. is refused") << QStringList{"../Doh.wav"} << "../Doh.wav"
                                                        << "";
}

void QtSoundPlayerTest::findsFiles()
{
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    for (const QString& entry : present) {
        if (entry.startsWith("dir:")) {
            QVERIFY(QDir().mkpath(entry.mid(4)));
        } else if (entry.startsWith("fifo:")) {
            QCOMPARE(::mkfifo(QFile::encodeName(entry.mid(5)).constData(), 0600), 0);
        } else {
            writeFile(entry, pcmWav(50));
        }
    }
    const QString found = soundFilePath(name.toStdString());
    QCOMPARE(found, expected.isEmpty() ? QString() : QDir(m_work).filePath(expected));
}

// Paths relative to m_root: work/ is the working directory; game/ and more/ are the game's
// folders, in that order, with a missing folder between them.
void QtSoundPlayerTest::looksInTheGameFoldersAfterTheWorkingDirectory_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a file in the working directory wins over the game's")
        << QStringList{"work/doh.wav", "game/doh.wav"} << "doh.wav"
        << "work/doh.wav";
    QTest::newRow("a bare name's .wav in the working directory wins over the exact name there")
        << QStringList{"work/Yes.wav", "game/Yes"} << "Yes"
        << "work/Yes.wav";
    QTest::newRow("a file only in the game's folder is found there")
        << QStringList{"game/doh.wav"} << "doh.wav"
        << "game/doh.wav";
    QTest::newRow("a bare name finds its .wav in the game's folder")
        << QStringList{"game/BigCheer.wav"} << "BigCheer"
        << "game/BigCheer.wav";
    QTest::newRow("the first game folder wins over a later one")
        << QStringList{"game/Clap.wav", "more/Clap.wav"} << "Clap"
        << "game/Clap.wav";
    QTest::newRow("a later folder is searched past a missing one")
        << QStringList{"more/Clap.wav"} << "Clap"
        << "more/Clap.wav";
    QTest::newRow("a directory in the game's folder is passed over for the next folder")
        << QStringList{"dir:game/Clap.wav", "more/Clap.wav"} << "Clap"
        << "more/Clap.wav";
    QTest::newRow("a name in neither is silent")
        << QStringList{"work/Other.wav", "game/Other.wav"} << "Clap"
        << "";
    QTest::newRow("a name with a slash never reaches the game's folder")
        << QStringList{"game/sub/Doh.wav"} << "sub/Doh.wav"
        << "";
    QTest::newRow("a name with a backslash never reaches the game's folder")
        << QStringList{"game/sub\\Doh.wav"} << "sub\\Doh.wav"
        << "";
    QTest::newRow("a name going up never reaches the folder above the game's")
        << QStringList{"Doh.wav"} << "../Doh.wav"
        << "";
    QTest::newRow("an absolute path never reaches the game's folder")
        << QStringList{"game/Doh.wav"} << "<root>/game/Doh.wav"
        << "";
    QTest::newRow("an empty name finds no file called .wav in the game's folder")
        << QStringList{"game/.wav"} << ""
        << "";
}

void QtSoundPlayerTest::looksInTheGameFoldersAfterTheWorkingDirectory()
{
    QFETCH(QStringList, present);
    QFETCH(QString, name);
    QFETCH(QString, expected);

    const QDir root(m_root->path());
    QVERIFY(root.mkpath("game"));
    QVERIFY(root.mkpath("more"));
    makeEntries(root, present);
    const QStringList folders{root.filePath("game"), root.filePath("missing"),
                              root.filePath("more")};
    name.replace("<root>", root.path());

    const QString found = soundFilePath(name.toStdString(), folders);
    QCOMPARE(found, expected.isEmpty() ? QString() : root.filePath(expected));
}

void QtSoundPlayerTest::playsFromTheGameFoldersItWasGiven_data()
{
    QTest::addColumn<bool>("givenTheFolder");
    QTest::newRow("a player given the game's folder plays a sound found only there") << true;
    QTest::newRow("a player not given it stays silent") << false;
}

void QtSoundPlayerTest::playsFromTheGameFoldersItWasGiven()
{
    QFETCH(bool, givenTheFolder);
    const QDir root(m_root->path());
    makeEntries(root, {"game/NiceG.wav"});

    AlwaysAudioPlayer player(givenTheFolder ? QStringList{root.filePath("game")} : QStringList{});
    // Only a sound that was found and started holds a Sync play.
    QCOMPARE(runsEventLoop([&] { player.play("NiceG", SoundMode::Sync); }), givenTheFolder);
}

void QtSoundPlayerTest::makeEntries(const QDir& base, const QStringList& entries)
{
    // "dir:" makes a directory, "fifo:" a pipe, anything else a short wave file.
    for (const QString& entry : entries) {
        if (entry.startsWith("dir:")) {
            QVERIFY(base.mkpath(entry.mid(4)));
            continue;
        }
        const QString path = base.filePath(entry.section(':', -1));
        QVERIFY(QFileInfo(path).absoluteDir().mkpath("."));
        if (entry.startsWith("fifo:"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeFile(path, pcmWav(50));
    }
}

void QtSoundPlayerTest::playsNothingForWhatCannotPlay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SoundMode>("mode");

    const QByteArray good = pcmWav(200);
    QByteArray floatSamples = good;
    qToLittleEndian<quint16>(3, floatSamples.data() + 20);
    struct Case
    {
        const char* what;
        QString name;
        QString file;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a missing file", "Bummer", "", {}},
        {"a name with a slash", "./Bummer.wav", "Bummer.wav", good},
        {"a name going up with ..", "../Bummer.wav", "../Bummer.wav", good},
        {"an absolute path", "", "Bummer.wav", good},
        {"random bytes", "Bummer", "Bummer.wav", QByteArray(5000, '\x5a')},
        {"an empty file", "Bummer", "Bummer.wav", {}},
        {"a file cut inside its data", "Bummer", "Bummer.wav", good.left(good.size() / 2)},
        {"floating-point samples", "Bummer", "Bummer.wav", floatSamples},
        {"a directory", "Bummer", "dir:Bummer.wav", {}},
        {"a pipe", "Bummer", "fifo:Bummer.wav", {}},
    };
    for (const Case& c : cases) {
        for (SoundMode mode : {SoundMode::Async, SoundMode::Sync}) {
            QTest::addRow("%s, %s", c.what, mode == SoundMode::Sync ? "sync" : "async")
                << c.name << c.file << c.bytes << mode;
        }
    }
}

void QtSoundPlayerTest::playsNothingForWhatCannotPlay()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(SoundMode, mode);

    if (file.startsWith("dir:"))
        QVERIFY(QDir().mkpath(file.mid(4)));
    else if (file.startsWith("fifo:"))
        QCOMPARE(::mkfifo(QFile::encodeName(file.mid(5)).constData(), 0600), 0);
    else if (!file.isEmpty())
        writeFile(file, bytes);
    if (name.isEmpty())
        name = QDir(m_work).filePath(file);

    failOnAnyWarning();
    // An output, real or not, makes the player get as far as reading the file.
    AlwaysAudioPlayer player;
    // Twice: what fails once must fail as quietly the second time.
    for (int round = 0; round < 2; ++round)
        QVERIFY(!runsEventLoop([&] { player.play(name.toStdString(), mode); }));
}

void QtSoundPlayerTest::playsAGoodFile_data()
{
    QTest::addColumn<SoundMode>("mode");
    QTest::newRow("async") << SoundMode::Async;
    QTest::newRow("sync") << SoundMode::Sync;
}

void QtSoundPlayerTest::playsAGoodFile()
{
    QFETCH(SoundMode, mode);
    writeFile("Yes.wav", pcmWav(200));

    failOnAnyWarning();
    QtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    const bool waited = runsEventLoop([&] { player.play("Yes", mode); });
    QVERIFY2(clock.elapsed() < hangGuardMs, "play() hung");
    // Sync waits, with the event loop running, only when there is something to hear.
    QCOMPARE(waited, mode == SoundMode::Sync && m_hasAudio);
}

void QtSoundPlayerTest::survivesABurstOfRestarts()
{
    writeFile("Rolldice.wav", pcmWav(300));
    writeFile("Doh.wav", pcmWav(200));

    AlwaysAudioPlayer player;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 5; ++i)
        QVERIFY(!runsEventLoop([&] { player.play("Rolldice.wav", SoundMode::Async); }));
    QVERIFY(runsEventLoop([&] { player.play("Rolldice.wav", SoundMode::Sync); }));
    player.play("Rolldice.wav", SoundMode::Async);
    QVERIFY(runsEventLoop([&] { player.play("Doh.wav", SoundMode::Sync); }));
    QVERIFY2(clock.elapsed() < hangGuardMs, "restarting sounds hung");
}

void QtSoundPlayerTest::picksUpFilesThatChange()
{
    AlwaysAudioPlayer player;
    const auto playSync = [&] {
        return runsEventLoop([&] { player.play("Clap", SoundMode::Sync); });
    };
    QVERIFY2(!playSync(), "played a file that is not there");
    writeFile("Clap.wav", pcmWav(200));
    QVERIFY2(playSync(), "missed a file copied in after the first try");
    writeFile("Clap.wav", QByteArray(3000, '\x5a'));
    QVERIFY2(!playSync(), "played an old copy of a file since overwritten with garbage");
    writeFile("Clap.wav", pcmWav(300));
    QVERIFY2(playSync(), "missed a good file copied over a bad one");
    QVERIFY(QFile::remove("Clap.wav"));
    QVERIFY2(!playSync(), "played an old copy of a deleted file");
}

void QtSoundPlayerTest::holdsUserInputDuringASyncPlay()
{
    writeFile("NiceG.wav", pcmWav(200));
    KeyCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFocus();

    AlwaysAudioPlayer player;
    const int paintsBefore = window.paints;
    queueKeyPress(window);
    window.update();
    QElapsedTimer clock;
    clock.start();
    player.play("NiceG", SoundMode::Sync);
    QVERIFY2(clock.elapsed() < hangGuardMs, "play() hung");
    QCOMPARE(window.keys, 0);
    QVERIFY2(window.paints > paintsBefore, "the window did not paint during the sound");
    QTRY_COMPARE(window.keys, 1);
}

std::unique_ptr<QSoundEffect> QtSoundPlayerTest::endlessSound()
{
    writeFile("endless.wav", pcmWav(100));
    auto sound = std::make_unique<QSoundEffect>();
    sound->setLoopCount(QSoundEffect::Infinite);
    sound->setSource(QUrl::fromLocalFile(QDir(m_work).filePath("endless.wav")));
    return sound;
}

// A sound looping for ever stands for one whose end Qt never reports, as happens with no
// output device at all: only the deadline can end the wait.
void QtSoundPlayerTest::waitEndsWhenQtNeverReportsTheEnd()
{
    const std::unique_ptr<QSoundEffect> sound = endlessSound();
    QTRY_COMPARE_WITH_TIMEOUT(sound->status(), QSoundEffect::Ready, hangGuardMs);
    KeyCounter window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFocus();
    sound->play();
    QVERIFY(sound->isPlaying());

    const int paintsBefore = window.paints;
    queueKeyPress(window);
    window.update();
    QElapsedTimer clock;
    clock.start();
    // Should the deadline not work, this ends the wait well past the guard, so the test fails
    // instead of hanging.
    QTimer::singleShot(2 * hangGuardMs, sound.get(), [&sound] { sound->stop(); });
    waitWhilePlaying(*sound, 300);
    QVERIFY2(clock.elapsed() < hangGuardMs, "the deadline did not end the wait");
    QVERIFY2(!sound->isPlaying(), "the sound still plays after its deadline");
    QCOMPARE(window.keys, 0);
    QVERIFY2(window.paints > paintsBefore, "the window did not paint during the wait");
    QTRY_COMPARE(window.keys, 1);
}

void QtSoundPlayerTest::waitEndsWhenTheSoundStops()
{
    const std::unique_ptr<QSoundEffect> sound = endlessSound();
    QTRY_COMPARE_WITH_TIMEOUT(sound->status(), QSoundEffect::Ready, hangGuardMs);
    sound->play();
    QVERIFY(sound->isPlaying());
    QTimer::singleShot(0, sound.get(), [&sound] { sound->stop(); });
    QElapsedTimer clock;
    clock.start();
    waitWhilePlaying(*sound, 60000);
    QVERIFY2(clock.elapsed() < hangGuardMs, "stopping the sound did not end the wait");
}

void QtSoundPlayerTest::waitSurvivesTheSoundGoingAway()
{
    std::unique_ptr<QSoundEffect> sound = endlessSound();
    QTRY_COMPARE_WITH_TIMEOUT(sound->status(), QSoundEffect::Ready, hangGuardMs);
    sound->play();
    QVERIFY(sound->isPlaying());
    QSoundEffect& playing = *sound;
    QTimer::singleShot(0, this, [&sound] { sound.reset(); });
    QElapsedTimer clock;
    clock.start();
    waitWhilePlaying(playing, 60000);
    QVERIFY2(clock.elapsed() < hangGuardMs, "deleting the sound did not end the wait");
    QVERIFY(!sound);
}

void QtSoundPlayerTest::waitReturnsAtOnceWhenNothingPlays()
{
    const std::unique_ptr<QSoundEffect> sound = endlessSound();
    QTRY_COMPARE_WITH_TIMEOUT(sound->status(), QSoundEffect::Ready, hangGuardMs);
    QVERIFY(!runsEventLoop([&] { waitWhilePlaying(*sound, 60000); }));
}

// Qt never reports the end here, so the sound's own length must end the wait, not a margin
// on top of it.
void QtSoundPlayerTest::syncPlayEndsWhenTheSoundEnds()
{
    constexpr qint64 soundMs = 400;
    writeFile("Bummer.wav", pcmWav(soundMs));
    AlwaysAudioPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.play("Bummer.wav", SoundMode::Sync);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= soundMs, qPrintable(QStringLiteral("cut short at %1 ms").arg(waited)));
    QVERIFY2(waited < soundMs + 700, qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
}

void QtSoundPlayerTest::syncPlayHoldsInputForAFewSecondsAtMost()
{
    writeFile("doh.wav", pcmWav(60000));
    AlwaysAudioPlayer player;
    QElapsedTimer clock;
    clock.start();
    player.play("doh.wav", SoundMode::Sync);
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= longestSyncWaitMs && waited < hangGuardMs,
             qPrintable(QStringLiteral("waited %1 ms").arg(waited)));
}

void QtSoundPlayerTest::aSoundLongerThanTheWaitPlaysOn()
{
    const std::unique_ptr<QSoundEffect> sound = endlessSound();
    QTRY_COMPARE_WITH_TIMEOUT(sound->status(), QSoundEffect::Ready, hangGuardMs);
    sound->play();
    QElapsedTimer clock;
    clock.start();
    waitWhilePlaying(*sound, 3600 * 1000);
    QVERIFY2(clock.elapsed() < hangGuardMs, "the wait was not cut");
    QVERIFY2(sound->isPlaying(), "the sound was cut with the wait");
    sound->stop();
}

// A game killed in the middle leaves nothing in the temporary folder to clean up.
void QtSoundPlayerTest::soundsLeaveNoFilesBehind()
{
    const QByteArray previous = qgetenv("TMPDIR");
    const QString temporary = m_root->filePath("tmp");
    QVERIFY(QDir().mkpath(temporary));
    qputenv("TMPDIR", QFile::encodeName(temporary));
    writeFile("Yes.wav", pcmWav(100));
    writeFile("Clap.wav", pcmWav(100));
    {
        AlwaysAudioPlayer player;
        player.play("Yes.wav", SoundMode::Sync);
        player.play("Clap.wav", SoundMode::Async);
        QCOMPARE(QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                           QDir::System),
                 QStringList());
    }
    if (previous.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previous);
}

} // namespace tumbo

QTEST_MAIN(tumbo::QtSoundPlayerTest)
#include "QtSoundPlayerTest.moc"
