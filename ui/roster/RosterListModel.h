// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PackedNames.h"

#include <QAbstractListModel>

#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

// The roster as the Add Players list shows it: the names in roster order, each whole as it was
// read or typed.
class RosterListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    std::vector<std::string> names() const { return m_names.toVector(); }
    // row is 0..rowCount() - 1
    std::string_view nameAt(int row) const { return m_names[static_cast<std::size_t>(row)]; }
    void setNames(PackedNames names);
    void append(std::string_view name);

private:
    PackedNames m_names;
};

} // namespace tumbo
