// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Model.h"
#include "TableBuilder.h"
#include "TableFile.h"
#include "TableSources.h"
#include "ValueTable.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tumbo {

// The coach's table, read from the first good file or, when none holds one, computed and kept
// in the user's cache. Both happen on a thread of their own, so the board stays in play.
class CoachTable : public QObject
{
    Q_OBJECT
public:
    struct Sources
    {
        std::vector<std::string> files; // read in this order
        std::string cacheFile;          // read last, and where a computed table is kept
    };
    using Compute = std::function<std::optional<strategy::ValueTable>(
        const strategy::Model&, const strategy::BuildOptions&)>;

    enum class State
    {
        NotAsked,
        Reading,
        Computing,
        Ready,
    };

    // Removes what a table write cut short left beside the cache file.
    explicit CoachTable(Sources sources, Compute compute = strategy::computeTable,
                        QObject* parent = nullptr);
    // Stops a computation under way and waits for its thread.
    ~CoachTable() override;

    State state() const { return m_state; }
    // Starts the reading on the first call; later calls change nothing.
    void prepare();
    // With Ready: the rules as the strategy sees them, and the table.
    const strategy::Model& model() const { return *m_model; }
    const strategy::ValueTable& table() const { return *m_table; }
    // Why the files gave no table, once computing has started.
    strategy::TableProblem problem() const { return m_problem; }
    // The system's words when a computed table could not be kept; empty when it was.
    const QString& keepFailure() const { return m_keepFailure; }

signals:
    void computingStarted();
    void progressChanged(double share);
    void ready();

private:
    void work();

    Sources m_sources;
    Compute m_compute;
    State m_state = State::NotAsked;
    std::shared_ptr<const strategy::Model> m_model;
    std::shared_ptr<const strategy::ValueTable> m_table;
    strategy::TableProblem m_problem = strategy::TableProblem::Missing;
    QString m_keepFailure;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
};

} // namespace tumbo
