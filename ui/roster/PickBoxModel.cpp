// SPDX-License-Identifier: GPL-3.0-or-later
#include "PickBoxModel.h"

#include "ComputerPlayerTexts.h"
#include "ComputerPlayers.h"
#include "NameText.h"
#include "OfferedNames.h"

#include <algorithm>
#include <unordered_set>

namespace tumbo {

namespace {

constexpr std::size_t ComputerCount = std::size(ComputerPlayers);

// What a search by the start of an entry reads: a roster name as shown, a computer's bare name.
constexpr int TypedNameRole = Qt::UserRole + 1;

} // namespace

PickBoxModel::PickBoxModel(const OfferedNames& names, QObject* parent)
    : QAbstractListModel(parent), m_names(names)
{
}

int PickBoxModel::listedRows() const
{
    return static_cast<int>(m_names.size() + ComputerCount - m_droppedRows.size());
}

int PickBoxModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : listedRows();
}

QVariant PickBoxModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= listedRows())
        return QVariant();
    const std::size_t shared = sharedRow(index.row());
    if (shared < m_names.size()) {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == TypedNameRole)
            return nameText(m_names[shared]);
        return QVariant();
    }
    const ComputerPlayer& computer = ComputerPlayers[shared - m_names.size()];
    const QString name = QString::fromLatin1(computer.name);
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return ComputerPlayerTexts::listed(name, computer.strength);
    if (role == TypedNameRole)
        return name;
    if (role == Qt::AccessibleTextRole)
        return ComputerPlayerTexts::spoken(name, computer.strength);
    return QVariant();
}

bool PickBoxModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > listedRows())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    std::vector<std::size_t> rows;
    for (int i = row; i < row + count; ++i)
        rows.push_back(sharedRow(i));
    for (const std::size_t shared : rows) {
        if (shared < m_names.size())
            m_dropped.emplace_back(m_names[shared]);
        m_droppedRows.insert(std::lower_bound(m_droppedRows.begin(), m_droppedRows.end(), shared),
                             shared);
    }
    endRemoveRows();
    return true;
}

QModelIndexList PickBoxModel::match(const QModelIndex& start, int role, const QVariant& value,
                                    int hits, Qt::MatchFlags flags) const
{
    const bool byStart = (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith;
    return QAbstractListModel::match(
        start, role == Qt::DisplayRole && byStart ? TypedNameRole : role, value, hits, flags);
}

std::string_view PickBoxModel::nameAt(int row) const
{
    const std::size_t shared = sharedRow(row);
    if (shared < m_names.size())
        return m_names[shared];
    return ComputerPlayers[shared - m_names.size()].name;
}

bool PickBoxModel::isComputerAt(int row) const
{
    return sharedRow(row) >= m_names.size();
}

int PickBoxModel::rowOf(std::string_view name, bool computer) const
{
    std::ptrdiff_t shared = -1;
    if (computer) {
        for (std::size_t i = 0; i < ComputerCount; ++i) {
            if (name == ComputerPlayers[i].name)
                shared = static_cast<std::ptrdiff_t>(m_names.size() + i);
        }
    } else {
        shared = m_names.find(name);
    }
    if (shared < 0)
        return -1;
    const auto at = static_cast<std::size_t>(shared);
    const auto dropped = std::lower_bound(m_droppedRows.begin(), m_droppedRows.end(), at);
    if (dropped != m_droppedRows.end() && *dropped == at)
        return -1;
    return static_cast<int>(at - static_cast<std::size_t>(dropped - m_droppedRows.begin()));
}

void PickBoxModel::namesOffered(const std::vector<std::string>& offered, bool sharedChanged)
{
    std::unordered_set<std::string_view> back;
    if (!m_dropped.empty()) {
        const std::unordered_set<std::string_view> dropped(m_dropped.begin(), m_dropped.end());
        for (const std::string& name : offered) {
            if (dropped.contains(name))
                back.insert(name);
        }
    }
    const bool computersDropped = m_droppedRows.size() > m_dropped.size();
    if (!sharedChanged && back.empty() && !computersDropped)
        return;
    beginResetModel();
    std::erase_if(m_dropped, [&back](const std::string& name) { return back.contains(name); });
    findDroppedRows();
    endResetModel();
}

// Row by row of this box, past the dropped rows at or before it.
std::size_t PickBoxModel::sharedRow(int row) const
{
    auto shared = static_cast<std::size_t>(row);
    for (const std::size_t dropped : m_droppedRows) {
        if (dropped > shared)
            break;
        ++shared;
    }
    return shared;
}

void PickBoxModel::findDroppedRows()
{
    m_droppedRows.clear();
    for (const std::string& name : m_dropped) {
        const std::ptrdiff_t shared = m_names.find(name);
        if (shared >= 0)
            m_droppedRows.push_back(static_cast<std::size_t>(shared));
    }
    std::sort(m_droppedRows.begin(), m_droppedRows.end());
}

} // namespace tumbo
