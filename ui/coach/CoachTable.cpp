// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoachTable.h"

#include "FailureText.h"
#include "TableSources.h"

#include <QMetaObject>

namespace tumbo {

CoachTable::CoachTable(Sources sources, Compute compute, QObject* parent)
    : QObject(parent), m_sources(std::move(sources)), m_compute(std::move(compute))
{
    // A copy of the game killed while keeping a table leaves a table-sized file for good.
    if (!m_sources.cacheFile.empty())
        strategy::removeTableLeftovers(m_sources.cacheFile);
}

CoachTable::~CoachTable()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void CoachTable::prepare()
{
    if (m_state != State::NotAsked)
        return;
    m_state = State::Reading;
    m_worker = std::thread([this] { work(); });
}

// On the worker thread. What the window sees changes only on its own thread, through the
// queued calls; this object outlives them, since its destructor waits for the thread first.
void CoachTable::work()
{
    auto model = std::make_shared<const strategy::Model>();
    std::vector<std::string> files = m_sources.files;
    if (!m_sources.cacheFile.empty())
        files.push_back(m_sources.cacheFile);
    strategy::TableLoad load = strategy::readFirstTable(files, *model);
    if (!load.table) {
        QMetaObject::invokeMethod(
            this,
            [this, problem = load.problem] {
                m_problem = problem;
                m_state = State::Computing;
                emit computingStarted();
            },
            Qt::QueuedConnection);
        strategy::BuildOptions options;
        options.cancel = &m_cancel;
        options.progress = [this](double share) {
            QMetaObject::invokeMethod(
                this, [this, share] { emit progressChanged(share); }, Qt::QueuedConnection);
        };
        load.table = m_compute(*model, options);
        if (!load.table)
            return;
        QString failure;
        if (!m_sources.cacheFile.empty()) {
            const Status kept = strategy::writeTableFile(m_sources.cacheFile, *load.table,
                                                         model->rulesFingerprint());
            if (!kept.ok())
                failure = FailureText::of(kept.error());
        }
        QMetaObject::invokeMethod(
            this, [this, failure] { m_keepFailure = failure; }, Qt::QueuedConnection);
    }
    auto table = std::make_shared<const strategy::ValueTable>(std::move(*load.table));
    QMetaObject::invokeMethod(
        this,
        [this, model, table] {
            m_model = model;
            m_table = table;
            m_state = State::Ready;
            emit ready();
        },
        Qt::QueuedConnection);
}

} // namespace tumbo
