// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestAuthority.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace tumbo::test {

namespace {

// Runs openssl with the arguments; the empty string when it succeeded, else what it said.
QString runOpenssl(const QStringList& arguments)
{
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000))
        return QStringLiteral("openssl did not finish: ") + openssl.errorString();
    if (openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0)
        return QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAll());
    return {};
}

} // namespace

TestAuthority::TestAuthority(const QString& folder, const QString& name)
    : m_folder(folder), m_name(name)
{
    const QDir dir(folder);
    m_certificate = dir.filePath(name + QStringLiteral(".pem"));
    m_key = dir.filePath(name + QStringLiteral(".key"));
    m_error = runOpenssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                          "-nodes", "-keyout", m_key, "-out", m_certificate, "-days", "2", "-subj",
                          "/CN=Tumbo test authority " + name, "-addext",
                          "basicConstraints=critical,CA:TRUE", "-addext",
                          "keyUsage=critical,keyCertSign,cRLSign"});
}

TestAuthority::Issued TestAuthority::issue(const QString& fileStem, const QStringList& names) const
{
    Issued issued;
    if (!isValid() || names.isEmpty()) {
        issued.error = QStringLiteral("no authority or no name to issue for");
        return issued;
    }
    const QDir dir(m_folder);
    issued.certificate = dir.filePath(fileStem + QStringLiteral(".crt"));
    issued.key = dir.filePath(fileStem + QStringLiteral(".key"));
    const QString request = dir.filePath(fileStem + QStringLiteral(".csr"));
    const QString extensions = dir.filePath(fileStem + QStringLiteral(".ext"));

    QStringList alternatives;
    for (const QString& name : names)
        alternatives << QStringLiteral("DNS:") + name;
    QFile extensionFile(extensions);
    if (!extensionFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        issued.error = extensionFile.errorString();
        return issued;
    }
    extensionFile.write("basicConstraints=CA:FALSE\n"
                        "extendedKeyUsage=serverAuth,clientAuth\n"
                        "subjectAltName=" +
                        alternatives.join(',').toUtf8() + "\n");
    extensionFile.close();

    issued.error =
        runOpenssl({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-keyout", issued.key, "-out", request, "-subj", "/CN=" + names.first()});
    if (issued.error.isEmpty())
        issued.error = runOpenssl({"x509", "-req", "-in", request, "-CA", m_certificate, "-CAkey",
                                   m_key, "-CAcreateserial", "-out", issued.certificate, "-days",
                                   "2", "-extfile", extensions});
    return issued;
}

} // namespace tumbo::test
