// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tumbo {

// What the program is asked to do by its arguments: play, in the working directory or in a
// folder of --data-dir, show its help or its version, or refuse a mistake.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Request
    {
        Play,
        Help,
        Version,
        Mistake
    };

    // The user's own Tumbo folder, or why there is none.
    struct UserDataDir
    {
        QString folder;
        QString mistake;
    };

    // arguments: argv[0] first. A trailing --data-dir with no folder after it plays in
    // userDataDir, the folder the menu entry plays in. A folder that begins with a dash is
    // taken only as --data-dir=-x or as a path (./-x): a forgotten folder must not turn the
    // next option into one. --help and --version win over any mistake, so they can be answered
    // before the toolkit has taken its own options (-platform, -style...) out of the
    // arguments, that is before it needs a display.
    static CommandLine read(const QStringList& arguments, const UserDataDir& userDataDir);

    // ~/.local/share/tumbo unless XDG_DATA_HOME says otherwise. Without it, an unset or relative
    // HOME gives no folder: the toolkit would take one from the root or from wherever the
    // program was started.
    static UserDataDir userDataDir();
    // Needs the application object, which names the program in the usage line.
    static QString helpText();
    static QString versionText();

    // Makes dataDir the working directory, creating it and its parents when missing. Returns what
    // stopped it, as one line, or an empty text.
    static QString enterDataDir(const QString& dataDir);

    Request request() const { return m_request; }
    // Empty: the working directory.
    const QString& dataDir() const { return m_dataDir; }
    const QString& mistake() const { return m_mistake; }

private:
    Request m_request = Request::Play;
    QString m_dataDir;
    QString m_mistake;
};

} // namespace tumbo
