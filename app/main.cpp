// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"
#include "CommandLine.h"
#include "DiceRandom.h"
#include "DisplayConnection.h"
#include "LazySoundPlayer.h"
#include "Program.h"
#include "SettingsFile.h"
#include "TableSources.h"
#include "Translations.h"
#include "VInfoF.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Whether the text reached the stream: a help that could not be written is no success.
bool print(std::FILE* stream, const QString& text)
{
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

// The icon read as what it is, a PNG: left to guess, the toolkit loads every picture plugin it
// has to ask each whether it reads the file, which takes longer than the decoding itself.
QIcon programIcon()
{
    QImageReader reader(QStringLiteral(":/icons/tumbo.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

} // namespace

int main(int argc, char* argv[])
{
    using tumbo::CommandLine;
    // The name gives the data folder, ~/.local/share/tumbo, and the version line.
    QCoreApplication::setApplicationName(QStringLiteral("tumbo"));
    QCoreApplication::setApplicationVersion(
        QString::fromStdString(tumbo::ReadVersionInfo().FileVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral(TUMBO_APPLICATION_ID));

    // Help and version need no display, so they are answered before the toolkit is up.
    const CommandLine early = CommandLine::read(argumentsOf(argc, argv), {});
    if (early.request() == CommandLine::Request::Help) {
        const QCoreApplication core(argc, argv);
        return print(stdout, CommandLine::helpText()) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (early.request() == CommandLine::Request::Version)
        return print(stdout, CommandLine::versionText()) ? EXIT_SUCCESS : EXIT_FAILURE;

    const std::unique_ptr<QApplication> app = tumbo::connectToDisplay(argc, argv);
    const CommandLine commandLine =
        CommandLine::read(QCoreApplication::arguments(), CommandLine::userDataDir());
    if (commandLine.request() == CommandLine::Request::Mistake) {
        print(stderr, QStringLiteral("tumbo: %1 (tumbo --help tells the options)\n")
                          .arg(commandLine.mistake()));
        return EXIT_FAILURE;
    }
    if (!commandLine.dataDir().isEmpty()) {
        const QString failure = CommandLine::enterDataDir(commandLine.dataDir());
        if (!failure.isEmpty()) {
            print(stderr, QStringLiteral("tumbo: %1\n").arg(failure));
            return EXIT_FAILURE;
        }
    }

    // The windows speak the user's language; the command line, like its help, stays in English.
    const tumbo::Translations translations;
    QApplication::setWindowIcon(programIcon());
    // Only where this program lies: the build tree's beside it, the installed one where it was
    // installed with it.
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString moduleDir = programDir + QStringLiteral("/" TUMBO_PROGRAM_MODULE_DIR);
    tumbo::LazySoundPlayer player({moduleDir},
                                  {programDir + QStringLiteral("/" TUMBO_PROGRAM_SOUND_DIR)});
    tumbo::CoachTable::Sources coachTable;
    coachTable.files = {
        QFile::encodeName(programDir + QStringLiteral("/" TUMBO_PROGRAM_COACH_TABLE))
            .toStdString()};
    const std::string cache = tumbo::strategy::userCacheFolder();
    if (!cache.empty())
        coachTable.cacheFile = cache + "/" + tumbo::strategy::TableFileName;
    tumbo::ClockSeededRandom random;
    tumbo::SystemClock clock;
    // ~/.config/tumbo/tumbo.conf, beside the data and cache folders of the same name.
    tumbo::SettingsFile settings(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/tumbo/tumbo.conf"));
    tumbo::Program program(player, random, clock, settings, std::move(coachTable), {moduleDir});
    program.start();
    return app->exec();
}
