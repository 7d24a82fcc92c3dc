// SPDX-License-Identifier: GPL-3.0-or-later
#include "RosterListModel.h"

#include "NameText.h"

namespace tumbo {

int RosterListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_names.size());
}

QVariant RosterListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const std::string_view name = m_names[static_cast<std::size_t>(index.row())];
    return nameText(name);
}

void RosterListModel::setNames(PackedNames names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

void RosterListModel::append(std::string_view name)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_names.append(name);
    endInsertRows();
}

} // namespace tumbo
