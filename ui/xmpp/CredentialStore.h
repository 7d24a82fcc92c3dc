// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace tumbo {

// A player's network password in the desktop's keyring, and nowhere else: no file of the game
// holds it and nothing logs it. Where no keyring answers, the store says it could not keep the
// password, and the caller asks for it at every connection. The keyring answers later, through
// the signals.
class CredentialStore : public QObject
{
    Q_OBJECT

public:
    explicit CredentialStore(QObject* parent = nullptr);
    // A service name of its own keeps tests away from the player's entries.
    CredentialStore(const QString& service, QObject* parent);

    void remember(const QString& address, const QString& password);
    void recall(const QString& address);
    void forget(const QString& address);

signals:
    void remembered(const QString& address);
    // reason in the player's words.
    void notKept(const QString& address, const QString& reason);
    void recalled(const QString& address, const QString& password);
    // Nothing kept for the address, or no keyring answered: the password is to be asked.
    void notRecalled(const QString& address, const QString& reason);
    void forgotten(const QString& address);

private:
    QString m_service;
};

} // namespace tumbo
