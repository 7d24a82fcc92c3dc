// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tumbo::test {

// A certificate authority of the tests' own, made with the openssl command in a folder the test
// owns; it signs the certificates of the test servers for the names they serve.
class TestAuthority
{
public:
    // folder must exist; the authority's key and certificate are made there.
    explicit TestAuthority(const QString& folder, const QString& name = QStringLiteral("ca"));

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // The certificate a client is given to trust this authority's servers.
    QString certificateFile() const { return m_certificate; }

    struct Issued
    {
        QString certificate;
        QString key;
        QString error; // empty when issued
    };
    // A server certificate for the names (the first one its common name), with its key.
    Issued issue(const QString& fileStem, const QStringList& names) const;

private:
    QString m_folder;
    QString m_name;
    QString m_certificate;
    QString m_key;
    QString m_error;
};

} // namespace tumbo::test
