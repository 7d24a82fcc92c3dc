// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QtTest>

using namespace tumbo;

Q_DECLARE_METATYPE(tumbo::CommandLine::Request)

namespace {

const CommandLine::UserDataDir UsersFolder{QStringLiteral("/home/ann/.local/share/tumbo"), {}};
const CommandLine::UserDataDir NoFolder{{}, QStringLiteral("HOME is not set")};

// Sets or, given a null text, unsets a variable for the test's lifetime.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char* name, const QString& value)
        : m_name(name), m_was(qEnvironmentVariable(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        set(value.isNull() ? std::nullopt : std::optional<QString>(value));
    }
    ~EnvironmentVariable() { set(m_wasSet ? std::optional<QString>(m_was) : std::nullopt); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    void set(const std::optional<QString>& value)
    {
        if (value)
            qputenv(m_name, value->toLocal8Bit());
        else
            qunsetenv(m_name);
    }
    const char* m_name;
    QString m_was;
    bool m_wasSet;
};

} // namespace

// What the program makes of its arguments and of the environment that names the user's folders.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsAreReadAsWritten_data()
    {
        QTest::addColumn<QString>("arguments"); // after the program's name, split at spaces
        QTest::addColumn<bool>("hasUsersFolder");
        QTest::addColumn<CommandLine::Request>("request");
        QTest::addColumn<QString>("outcome"); // the folder to play in, or a piece of the mistake
        using R = CommandLine::Request;
        QTest::newRow("nothing plays here") << "" << true << R::Play << "";
        QTest::newRow("a folder") << "--data-dir new/deeper" << true << R::Play << "new/deeper";
        QTest::newRow("a folder after =") << "--data-dir=new" << true << R::Play << "new";
        QTest::newRow("no folder: the user's")
            << "--data-dir" << true << R::Play << "/home/ann/.local/share/tumbo";
        QTest::newRow("no folder and no user's folder")
            << "--data-dir" << false << R::Mistake << "HOME is not set";
        QTest::newRow("a folder given needs no user's folder")
            << "--data-dir here" << false << R::Play << "here";
        QTest::newRow("an option is no folder")
            << "--data-dir --version" << true << R::Mistake
            << "--data-dir needs a folder, not the option '--version'; a folder of that name is "
               "--data-dir=--version or --data-dir ./--version.";
        QTest::newRow("a dash is no folder") << "--data-dir -x" << true << R::Mistake << "'-x'";
        QTest::newRow("one dash for the option too")
            << "-data-dir --help" << true << R::Mistake << "'--help'";
        QTest::newRow("the option again is no folder")
            << "--data-dir --data-dir" << true << R::Mistake << "'--data-dir'";
        QTest::newRow("a dash after = is a folder") << "--data-dir=-x" << true << R::Play << "-x";
        QTest::newRow("a dash in a path is a folder")
            << "--data-dir ./-x" << true << R::Play << "./-x";
        QTest::newRow("help before the option") << "--help --data-dir" << false << R::Help << "";
        QTest::newRow("version after a folder")
            << "--data-dir x --version" << true << R::Version << "";
        QTest::newRow("an empty folder")
            << "--data-dir=" << true << R::Mistake << "--data-dir needs a folder.";
        QTest::newRow("a stray argument") << "stray" << true << R::Mistake << "'stray'";
    }

    void argumentsAreReadAsWritten()
    {
        QFETCH(QString, arguments);
        QFETCH(bool, hasUsersFolder);
        QFETCH(CommandLine::Request, request);
        QFETCH(QString, outcome);
        const QStringList given = QStringList{QStringLiteral("tumbo")} +
                                  arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const CommandLine read = CommandLine::read(given, hasUsersFolder ? UsersFolder : NoFolder);
        QCOMPARE(read.request(), request);
        if (request == CommandLine::Request::Mistake)
            QVERIFY2(read.mistake().contains(outcome), qPrintable(read.mistake()));
        else
            QCOMPARE(read.dataDir(), outcome);
    }

    void theUsersFolderIsNeverTakenFromAMissingHome_data()
    {
        QTest::addColumn<QString>("home");     // a null text: unset
        QTest::addColumn<QString>("dataHome"); // XDG_DATA_HOME; a null text: unset
        QTest::addColumn<QString>("outcome");  // the folder, or a piece of the mistake
        QTest::newRow("home") << "/home/ann" << QString() << "/home/ann/.local/share/tumbo";
        QTest::newRow("the data folder set") << "/home/ann"
                                             << "/data"
                                             << "/data/tumbo";
        QTest::newRow("no home but the data folder set") << QString() << "/data"
                                                         << "/data/tumbo";
        QTest::newRow("no home") << QString() << QString() << "HOME is not set";
        QTest::newRow("an empty home") << "" << QString() << "HOME is not set";
        QTest::newRow("a relative home")
            << "ann" << QString() << "HOME is not an absolute path: ann";
        QTest::newRow("a relative home and a relative data folder")
            << "ann"
            << "data"
            << "HOME is not an absolute path: ann";
    }

    void theUsersFolderIsNeverTakenFromAMissingHome()
    {
        QFETCH(QString, home);
        QFETCH(QString, dataHome);
        QFETCH(QString, outcome);
        const EnvironmentVariable homeSet("HOME", home);
        const EnvironmentVariable dataHomeSet("XDG_DATA_HOME", dataHome);
        const CommandLine::UserDataDir found = CommandLine::userDataDir();
        if (outcome.startsWith(QLatin1Char('/'))) {
            QCOMPARE(found.folder, outcome);
            QCOMPARE(found.mistake, QString());
        } else {
            QCOMPARE(found.folder, QString());
            QVERIFY2(found.mistake.contains(outcome), qPrintable(found.mistake));
        }
    }
};

int main(int argc, char* argv[])
{
    // The folder's last part is the program's name.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tumbo"));
    CommandLineTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CommandLineTest.moc"
