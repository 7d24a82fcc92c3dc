// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyHistoryChart.h"

#include "MessageBoxes.h"

#include <QDir>
#include <QFileInfo>

namespace tumbo {

LazyHistoryChart::LazyHistoryChart(QWidget* parent, QStringList moduleDirectories)
    : m_parent(parent), m_directories(std::move(moduleDirectories))
{
}

QString LazyHistoryChart::moduleFileName()
{
    return QStringLiteral("libtumbo-chart.so");
}

void LazyHistoryChart::showHistory(const std::string& playerName)
{
    const Show show = m_show != nullptr ? m_show : load();
    if (show == nullptr) {
        showMessageBox(m_parent, QMessageBox::Critical, "ErrorBox",
                       tr("The score chart cannot be shown: %1, the part of the game that draws "
                          "it, is missing or damaged.")
                           .arg(moduleFileName()));
        return;
    }
    show(m_parent, playerName.c_str());
}

// Tried again at each asking while it fails, so that a module put back is found.
LazyHistoryChart::Show LazyHistoryChart::load()
{
    for (const QString& directory : m_directories) {
        const QString path = QDir(directory).filePath(moduleFileName());
        if (!QFileInfo(path).isFile())
            continue;
        m_module.setFileName(path);
        if (!m_module.load())
            continue;
        m_show = reinterpret_cast<Show>(m_module.resolve("tumboShowScoreHistory"));
        if (m_show != nullptr)
            return m_show;
        m_module.unload();
    }
    return nullptr;
}

} // namespace tumbo
