// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSoundPlayer.h"

#include <QtTest>

#include <memory>
#include <vector>

// Passes a list of directories through the C functions that create and destroy a player, then
// reads the list back from the player. The data rows supply the directories, which are encoded to
// the bytes a C interface can carry and must come back as equal strings in the same order. Both
// tests hold the player in a smart pointer whose deleter is the module's own destroy function, so
// it is released even when a check ends the test early.
extern "C" tumbo::SoundPlayer* tumboCreateSoundPlayer(const char* const* soundDirectories);
extern "C" void tumboDestroySoundPlayer(tumbo::SoundPlayer* player);

namespace tumbo {

class SoundModuleTest : public QObject
{
    Q_OBJECT

private slots:
    void handsTheSoundDirectoriesToThePlayer_data();
    void handsTheSoundDirectoriesToThePlayer();
    void takesNoListAsNoDirectories();
};

void SoundModuleTest::handsTheSoundDirectoriesToThePlayer_data()
{
    QTest::addColumn<QStringList>("directories");
    QTest::newRow("an empty list gives none") << QStringList{};
    QTest::newRow("one directory arrives as given") << QStringList{"/usr/share/tumbo/sounds"};
    QTest::newRow("several keep their order")
        << QStringList{"/opt/game/sounds", "/usr/local/share/tumbo/sounds", "/a"};
    QTest::newRow("letters beyond ASCII and spaces arrive unchanged")
        << QStringList{QString::fromUtf8("/home/jörg/Würfel spiel/sounds")};
}

void SoundModuleTest::handsTheSoundDirectoriesToThePlayer()
{
    QFETCH(QStringList, directories);
    QByteArrayList encoded;
    for (const QString& directory : directories)
        encoded << QFile::encodeName(directory);
    // These pointers borrow the bytes held by encoded, so encoded must stay filled until the
    // player has been created.
    std::vector<const char*> list;
    for (const QByteArray& directory : encoded)
        list.push_back(directory.constData());
    // No count is passed, so the null pointer marks the end; for the empty row it is the only
    // element.
    list.push_back(nullptr);

    const std::unique_ptr<SoundPlayer, void (*)(SoundPlayer*)> player(
        tumboCreateSoundPlayer(list.data()), tumboDestroySoundPlayer);
    // The caller's strings may go at once: the player keeps copies.
    encoded.clear();
    const auto* qtPlayer = dynamic_cast<const QtSoundPlayer*>(player.get());
    QVERIFY(qtPlayer);
    QCOMPARE(qtPlayer->soundDirectories(), directories);
}

void SoundModuleTest::takesNoListAsNoDirectories()
{
    const std::unique_ptr<SoundPlayer, void (*)(SoundPlayer*)> player(
        tumboCreateSoundPlayer(nullptr), tumboDestroySoundPlayer);
    const auto* qtPlayer = dynamic_cast<const QtSoundPlayer*>(player.get());
    // A failed QVERIFY returns from the test, so the next line is not reached with a null pointer.
    QVERIFY(qtPlayer);
    QVERIFY(qtPlayer->soundDirectories().isEmpty());
}

} // namespace tumbo

QTEST_MAIN(tumbo::SoundModuleTest)
#include "SoundModuleTest.moc"
