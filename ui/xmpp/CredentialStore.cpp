// SPDX-License-Identifier: GPL-3.0-or-later
#include "CredentialStore.h"

#include <qt6keychain/keychain.h>

namespace tumbo {

namespace {

// The job deletes itself once it has said how it went; it never falls back to a plain file.
template <typename Job> Job* newJob(const QString& service, const QString& address)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(address);
    return job;
}

QString reasonOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::EntryNotFound:
        return CredentialStore::tr("No password is kept for this account.");
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return CredentialStore::tr("The keyring did not allow it: the password is asked at every "
                                   "connection.");
    default:
        return CredentialStore::tr("No keyring answered: the password is asked at every "
                                   "connection.");
    }
}

} // namespace

CredentialStore::CredentialStore(QObject* parent)
    : CredentialStore(QStringLiteral("Tumbo network account"), parent)
{
}

CredentialStore::CredentialStore(const QString& service, QObject* parent)
    : QObject(parent), m_service(service)
{
}

void CredentialStore::remember(const QString& address, const QString& password)
{
    auto* job = newJob<QKeychain::WritePasswordJob>(m_service, address);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, this, [this, address](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError)
            emit remembered(address);
        else
            emit notKept(address, reasonOf(*done));
    });
    job->start();
}

void CredentialStore::recall(const QString& address)
{
    auto* job = newJob<QKeychain::ReadPasswordJob>(m_service, address);
    connect(job, &QKeychain::Job::finished, this, [this, address](QKeychain::Job* done) {
        if (done->error() == QKeychain::NoError)
            emit recalled(address, static_cast<QKeychain::ReadPasswordJob*>(done)->textData());
        else
            emit notRecalled(address, reasonOf(*done));
    });
    job->start();
}

void CredentialStore::forget(const QString& address)
{
    auto* job = newJob<QKeychain::DeletePasswordJob>(m_service, address);
    connect(job, &QKeychain::Job::finished, this,
            [this, address](QKeychain::Job*) { emit forgotten(address); });
    job->start();
}

} // namespace tumbo
