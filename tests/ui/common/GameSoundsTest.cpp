// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSoundPlayer.h"
#include "SoundEffects.h"
#include "WavInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace tumbo {
namespace {

// Every name the game plays, with the longest it may last: the rolling sound starts once for
// each die of a roll, so it has to be over quickly.
struct GameSound
{
    const char* name;
    qint64 longestMs;
};

constexpr qint64 aWhile = 3000;
constexpr GameSound gameSounds[] = {
    {sound::RollDice, 1000},  {sound::Doh, aWhile},          {sound::BigCheer, aWhile},
    {sound::Yes, aWhile},     {sound::Ooh, aWhile},          {sound::Dummy, aWhile},
    {sound::Bummer, aWhile},  {sound::Doubled, aWhile},      {sound::NiceGame, aWhile},
    {sound::YouMiss, aWhile}, {sound::NeverDoubled, aWhile}, {sound::ByeTune, aWhile},
    {sound::Awww, aWhile},    {sound::Clap, aWhile},
};

// Small enough to ship with the game without anyone noticing.
constexpr qint64 largestSet = 1024 * 1024;

// The game's sound folder as the build lays it out beside the program.
QStringList gameFolder()
{
    return {QStringLiteral(TUMBO_BUILD_SOUND_DIR)};
}

} // namespace

class GameSoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void everySoundOfTheGameIsAShortPlainWave_data();
    void everySoundOfTheGameIsAShortPlainWave();
    void theWholeSetIsSmall();

private:
    QString m_startDir;
    QTemporaryDir m_work; // empty, so only the game's own files are found
};

void GameSoundsTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    m_startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_work.path()));
}

void GameSoundsTest::cleanupTestCase()
{
    QDir::setCurrent(m_startDir);
}

void GameSoundsTest::everySoundOfTheGameIsAShortPlainWave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("longestMs");
    for (const GameSound& sound : gameSounds)
        QTest::addRow("%s", sound.name) << QString::fromLatin1(sound.name) << sound.longestMs;
}

void GameSoundsTest::everySoundOfTheGameIsAShortPlainWave()
{
    QFETCH(QString, name);
    QFETCH(qint64, longestMs);

    const QString path = soundFilePath(name.toStdString(), gameFolder());
    QVERIFY2(!path.isEmpty(), "the game has no sound of this name");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const std::optional<PcmWav> wav = readPcmWav(bytes);
    QVERIFY2(wav, "not a PCM wave file");
    QCOMPARE(wav->channels, 1);
    QCOMPARE(wav->bitsPerSample, 16);
    QVERIFY2(wav->sampleRate >= 8000 && wav->sampleRate <= 22050, "an unusual sample rate");
    // The plain layout, nothing before or after the samples.
    QCOMPARE(wav->dataOffset, qsizetype(44));
    QCOMPARE(wav->dataSize, bytes.size() - 44);
    QVERIFY2(durationMs(*wav) <= longestMs,
             qPrintable(QStringLiteral("lasts %1 ms").arg(durationMs(*wav))));
    QVERIFY2(durationMs(*wav) >= 100, "too short to be heard");
}

void GameSoundsTest::theWholeSetIsSmall()
{
    qint64 total = 0;
    for (const GameSound& sound : gameSounds)
        total += QFileInfo(soundFilePath(sound.name, gameFolder())).size();
    QVERIFY2(total < largestSet, qPrintable(QStringLiteral("%1 bytes").arg(total)));
}

} // namespace tumbo

QTEST_MAIN(tumbo::GameSoundsTest)
#include "GameSoundsTest.moc"
