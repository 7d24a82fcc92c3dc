// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace tumbo {

namespace {

const QString DataDirOption = QStringLiteral("data-dir");

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        CommandLine::tr("Tumbo, A Dice Game of Skill and Luck, for one to six players.\n"
                        "Plays in the working directory unless told another folder."));
    // -platform, -style and the other options of the toolkit take one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      CommandLine::tr("Show this help and end.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      CommandLine::tr("Show the version and end.")});
    parser.addOption({DataDirOption,
                      CommandLine::tr("Play in DIR, made when missing: the roster, the players' "
                                      "histories and pictures live there. Last, with no DIR: "
                                      "in the user's data folder, as the menu entry starts it."),
                      CommandLine::tr("DIR")});
}

bool isDataDirOption(const QString& argument)
{
    return argument == QStringLiteral("--") + DataDirOption ||
           argument == QStringLiteral("-") + DataDirOption;
}

// The option-like word given as the folder of a --data-dir, if any.
QString optionTakenForAFolder(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--"))
            break;
        if (isDataDirOption(arguments[i]) && arguments[i + 1].startsWith(QLatin1Char('-')))
            return arguments[i + 1];
    }
    return {};
}

QString systemMessage(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

CommandLine CommandLine::read(const QStringList& arguments, const UserDataDir& userDataDir)
{
    const QString optionAsFolder = optionTakenForAFolder(arguments);
    QStringList given = arguments;
    const bool trailingDataDir = given.size() > 1 && isDataDirOption(given.last());
    if (trailingDataDir)
        given.last() = QStringLiteral("--") + DataDirOption + QLatin1Char('=') + userDataDir.folder;

    QCommandLineParser parser;
    addOptions(parser);
    const bool understood = parser.parse(given);

    CommandLine commandLine;
    if (parser.isSet(QStringLiteral("help"))) {
        commandLine.m_request = Request::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        commandLine.m_request = Request::Version;
    } else if (!optionAsFolder.isEmpty()) {
        commandLine.m_request = Request::Mistake;
        commandLine.m_mistake = tr("--data-dir needs a folder, not the option '%1'; a folder of "
                                   "that name is --data-dir=%1 or --data-dir ./%1.")
                                    .arg(optionAsFolder);
    } else if (trailingDataDir && !userDataDir.mistake.isEmpty()) {
        commandLine.m_request = Request::Mistake;
        commandLine.m_mistake = userDataDir.mistake;
    } else if (!understood) {
        commandLine.m_request = Request::Mistake;
        commandLine.m_mistake = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        commandLine.m_request = Request::Mistake;
        commandLine.m_mistake =
            tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(DataDirOption) && parser.value(DataDirOption).isEmpty()) {
        commandLine.m_request = Request::Mistake;
        commandLine.m_mistake = tr("--data-dir needs a folder.");
    } else {
        commandLine.m_dataDir = parser.value(DataDirOption);
    }
    return commandLine;
}

CommandLine::UserDataDir CommandLine::userDataDir()
{
    // The base directory rules have a relative XDG_DATA_HOME ignored, as desktops do; Qt would
    // take it from the working directory.
    if (QDir::isRelativePath(qEnvironmentVariable("XDG_DATA_HOME")))
        qunsetenv("XDG_DATA_HOME");
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME")) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty())
            return {{},
                    tr("--data-dir without a folder needs the home folder, but HOME is not "
                       "set; give the folder to play in.")};
        if (QDir::isRelativePath(home))
            return {{},
                    tr("--data-dir without a folder needs the home folder, but HOME is not "
                       "an absolute path: %1; give the folder to play in.")
                        .arg(home)};
    }
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), {}};
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    addOptions(parser);
    return parser.helpText();
}

QString CommandLine::versionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') +
           QCoreApplication::applicationVersion() + QLatin1Char('\n');
}

QString CommandLine::enterDataDir(const QString& dataDir)
{
    const QByteArray path = QFile::encodeName(dataDir);
    std::error_code error;
    std::filesystem::create_directories(path.constData(), error);
    if (error)
        return tr("cannot make the folder %1: %2")
            .arg(dataDir, QString::fromLocal8Bit(error.message().c_str()));
    // Checked here rather than at the first write, which would be in the middle of a game.
    if (::access(path.constData(), R_OK | W_OK | X_OK) != 0 || ::chdir(path.constData()) != 0)
        return tr("cannot play in %1: %2").arg(dataDir, systemMessage(errno));
    return {};
}

} // namespace tumbo
