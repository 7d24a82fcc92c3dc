// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProsodyServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

namespace tumbo::test {

namespace {

// Runs prosody as a child process on a configuration written into a temporary folder. The
// constructor prepares the folder, the certificate, the resolver's files and the configuration;
// start() launches the program and polls it until it answers, taking a new port when it does not.
// Accounts are added through prosodyctl, which reads the same configuration. A step that fails
// returns false and leaves its reason in m_error.
constexpr int StartAttempts = 4;
// Bounds each single wait, not a whole start(): four attempts that never answer can take 4 x 30 s
// = 120 s.
constexpr int StartTimeoutMs = 30000;
constexpr quint16 FederationPort = 5269; // the port a server is reached on when no name says

// A Lua string literal holding text.
QString luaString(const QString& text)
{
    QString quoted = text;
    // Backslashes go first. a"b becomes a\"b; with the quotes done first it would end as a\\"b,
    // where the quote closes the Lua string too early.
    quoted.replace('\\', QStringLiteral("\\\\")).replace('"', QStringLiteral("\\\""));
    quoted.replace('\n', QStringLiteral("\\n"));
    return '"' + quoted + '"';
}

// Two texts a and b give { "a", "b" }; an empty list gives an empty Lua table.
QString luaList(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts)
        quoted << luaString(text);
    return "{ " + quoted.join(QStringLiteral(", ")) + " }";
}

// A port free on the address now; another program may take it before the server does, which
// start() notices and tries again.
quint16 freePort(const QString& address)
{
    // Closes when the function returns, which frees the port for the server.
    QTcpServer probe;
    if (!probe.listen(QHostAddress(address), 0))
        return 0;
    return probe.serverPort();
}

bool writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile file(path);
    // Replaces the whole file, as the configuration is written again for each new port. A short
    // write counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    return true;
}

// A name given in the resolver's hosts file is answered from it alone: asked for a record of
// another type, it has none, at once, rather than after the missing resolver timed out.
QByteArray peerRecords(const QStringList& peers)
{
    QByteArray records;
    for (const QString& peer : peers)
        records += "127.255.255.254 _xmpps-server._tcp." + peer.toUtf8() + "\n";
    return records;
}

} // namespace

// A constructor cannot return a failure, so it is kept in m_error for start() and error() to
// report. Both authorities are held by reference and must outlive the server.
ProsodyServer::ProsodyServer(const Setup& setup, const TestAuthority& issuer,
                             const TestAuthority& trusted)
    : m_setup(setup), m_issuer(issuer), m_trusted(trusted)
{
    if (!prepare() && m_error.isEmpty())
        m_error = QStringLiteral("the server could not be prepared");
}

ProsodyServer::~ProsodyServer()
{
    // Ends the process before m_folder is removed along with the files it uses.
    stop();
}

bool ProsodyServer::prepare()
{
    if (!m_folder.isValid()) {
        m_error = m_folder.errorString();
        return false;
    }
    const QDir dir(m_folder.path());
    for (const char* sub : {"data", "certs"}) {
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            m_error = QStringLiteral("cannot make a folder in ") + dir.path();
            return false;
        }
    }
    // Comes before the configuration, which names the files issued here. With no names given, the
    // certificate covers the domain and the room service.
    m_certificate = m_issuer.issue(dir.filePath(QStringLiteral("certs/server")),
                                   m_setup.certificateNames.isEmpty()
                                       ? QStringList{m_setup.domain, m_setup.roomDomain}
                                       : m_setup.certificateNames);
    if (!m_certificate.error.isEmpty()) {
        m_error = m_certificate.error;
        return false;
    }
    // Any name the server would look up is asked of a resolver that is not there: nothing the
    // tests do leaves the machine.
    if (!writeFile(dir.filePath(QStringLiteral("resolv.conf")), "nameserver 127.255.255.254\n",
                   &m_error) ||
        !writeFile(dir.filePath(QStringLiteral("hosts")), peerRecords(m_setup.peers), &m_error))
        return false;
    // Set only when the steps before it succeeded: start() takes an empty path to mean that the
    // server was never prepared.
    m_configuration = dir.filePath(QStringLiteral("prosody.cfg.lua"));
    return writeConfiguration();
}

bool ProsodyServer::writeConfiguration()
{
    // A port already chosen is kept; start() sets it to 0 to ask for another.
    if (m_clientPort == 0)
        m_clientPort = freePort(m_setup.clientAddress);
    if (m_clientPort == 0) {
        m_error = QStringLiteral("no free port on ") + m_setup.clientAddress;
        return false;
    }
    const QDir dir(m_folder.path());
    const bool federates = !m_setup.federationAddresses.isEmpty();
    QStringList modules{"roster", "saslauth", "tls",   "disco",
                        "ping",   "smacks",   "posix", "presence"};
    // s2s, the module for talking to other servers, goes into exactly one of the two lists,
    // depending on whether there are federation addresses.
    QStringList disabled{"offline"};
    if (federates)
        modules << QStringLiteral("s2s");
    else
        disabled << QStringLiteral("s2s");

    QString text;
    // Prosody refuses to run as root unless told that it may.
    if (geteuid() == 0)
        text += "run_as_root = true\n";
    text += "pidfile = " + luaString(dir.filePath("prosody.pid")) + "\n";
    text += "data_path = " + luaString(dir.filePath("data")) + "\n";
    text += "certificates = " + luaString(dir.filePath("certs")) + "\n";
    // log() reads this very file, and waitUntilAnswering() looks in it for the line about the
    // client port.
    text += "log = { { levels = { min = \"debug\" }, to = \"file\", filename = " +
            luaString(dir.filePath("prosody.log")) + " } }\n";
    text += "interfaces = " + luaList({m_setup.clientAddress}) + "\n";
    text += "c2s_interfaces = " + luaList({m_setup.clientAddress}) + "\n";
    text += "c2s_ports = { " + QString::number(m_clientPort) + " }\n";
    if (federates) {
        text += "s2s_interfaces = " + luaList(m_setup.federationAddresses) + "\n";
        text += "s2s_ports = { " + QString::number(FederationPort) + " }\n";
        text += "s2s_require_encryption = true\ns2s_secure_auth = true\n";
    } else {
        text += "s2s_ports = { }\n";
    }
    // Empty lists keep prosody from opening ports the tests do not use, which could clash with
    // another server on the machine.
    text += "http_ports = { }\nhttps_ports = { }\nc2s_direct_tls_ports = { }\n";
    text += "unbound = { resolvconf = " + luaString(dir.filePath("resolv.conf")) +
            ", hoststxt = " + luaString(dir.filePath("hosts")) + " }\n";
    text += "modules_enabled = " + luaList(modules) + "\n";
    text += "modules_disabled = " + luaList(disabled) + "\n";
    text += "c2s_require_encryption = true\nallow_registration = false\n";
    text += "authentication = \"internal_hashed\"\nstorage = \"internal\"\n";
    // The certificate shown to others comes from the issuer, while the authority that others are
    // checked against is the trusted one.
    text += "ssl = { certificate = " + luaString(m_certificate.certificate) +
            ", key = " + luaString(m_certificate.key) +
            ", cafile = " + luaString(m_trusted.certificateFile()) + " }\n";
    // A cut connection is kept for its client to resume well within a test.
    text += "smacks_hibernation_time = 120\n";
    // VirtualHost and Component each open a section, and options after them belong to that host
    // alone. Global options must therefore be added above this line.
    text += "VirtualHost " + luaString(m_setup.domain) + "\n";
    text += "Component " + luaString(m_setup.roomDomain) + " \"muc\"\n";
    // Lets ordinary users create rooms, as a game's host does, and leaves no marker behind that
    // would block the address of a destroyed room.
    text += "    restrict_room_creation = false\n    muc_tombstones = false\n";
    return writeFile(m_configuration, text.toUtf8(), &m_error);
}

// Succeeds only when the program ended by itself, in time and with exit code 0. Its two output
// channels are merged so that the error text holds whatever it printed.
bool ProsodyServer::runProsodyctl(const QStringList& arguments)
{
    QProcess ctl;
    ctl.setProcessChannelMode(QProcess::MergedChannels);
    ctl.start(QStringLiteral("prosodyctl"), QStringList{"--config", m_configuration} + arguments);
    if (!ctl.waitForFinished(StartTimeoutMs) || ctl.exitStatus() != QProcess::NormalExit ||
        ctl.exitCode() != 0) {
        // Names only the first argument, the command, and so does not itself add the password that
        // addAccount() passes last.
        m_error = QStringLiteral("prosodyctl ") + arguments.value(0) + QStringLiteral(": ") +
                  QString::fromLocal8Bit(ctl.readAll()) + ctl.errorString();
        return false;
    }
    return true;
}

bool ProsodyServer::addAccount(const QString& user, const QString& password)
{
    // A throw-away password of a throw-away server.
    return runProsodyctl({"register", user, m_setup.domain, password});
}

bool ProsodyServer::start()
{
    // Keeps the constructor's error when there is nothing to run. An error left by a later call,
    // such as addAccount(), does not prevent a start.
    if (!m_error.isEmpty() && m_configuration.isEmpty())
        return false;
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        // Ends the process of an earlier start or of the attempt before, so two never share the
        // data folder.
        stop();
        m_error.clear();
        // The log is kept over restarts, so an old line about the port could pass for a new one.
        // Only text beyond this length is searched.
        m_logStart = log().size();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setWorkingDirectory(m_folder.path());
        // -F keeps prosody in the foreground, so that the process started here is the server
        // itself and can be watched and stopped.
        m_process->start(QStringLiteral("prosody"), {"--config", m_configuration, "-F"});
        // Not tried again: a program that cannot be launched would not be helped by another port.
        if (!m_process->waitForStarted(StartTimeoutMs)) {
            m_error = QStringLiteral("prosody did not start: ") + m_process->errorString();
            return false;
        }
        if (waitUntilAnswering())
            return true;
        // Most likely another program took the port in between: another one is tried.
        const QString output = QString::fromLocal8Bit(m_process->readAll());
        m_error = QStringLiteral("prosody did not answer on port ") +
                  QString::number(m_clientPort) + QStringLiteral(": ") + output;
        // Makes writeConfiguration() choose a new port. Callers should therefore read clientPort()
        // after start(), not before.
        m_clientPort = 0;
        if (!writeConfiguration())
            return false;
    }
    stop();
    return false;
}

bool ProsodyServer::waitUntilAnswering()
{
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!deadline.hasExpired()) {
        // A server that has already quit, perhaps because its port was taken, ends the wait at
        // once instead of after the full time.
        if (m_process->state() == QProcess::NotRunning)
            return false;
        QTcpSocket probe;
        probe.connectToHost(QHostAddress(m_setup.clientAddress), m_clientPort);
        if (probe.waitForConnected(1000)) {
            // Connected to prosody itself, not to a program that held the port before it.
            if (log()
                    .mid(m_logStart)
                    .contains(QStringLiteral("Activated service 'c2s' on [") +
                              m_setup.clientAddress + QStringLiteral("]:") +
                              QString::number(m_clientPort)))
                return true;
        }
        // A pause of 50 ms between tries that ends early if the process does. This loop never
        // returns to the event loop, so the call also lets m_process notice that its program has
        // quit.
        m_process->waitForFinished(50);
    }
    return false;
}

// Asks prosody to end, and kills it only if it has not done so in time. Does nothing without a
// process, so it can be called repeatedly.
void ProsodyServer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(StartTimeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(StartTimeoutMs);
        }
    }
    m_process.reset();
}

bool ProsodyServer::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// Reads the file afresh on each call. Before the first start there is none, which gives an empty
// text and a log start of 0.
QString ProsodyServer::log() const
{
    QFile file(QDir(m_folder.path()).filePath(QStringLiteral("prosody.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace tumbo::test
