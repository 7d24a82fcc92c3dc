// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tumbo {

class OfferedNames;

// What one Pick Players box lists: the names all six share, then the computer players, but
// those dropped from this box with Delete. A dropped name comes back when the roster offers it
// again, a dropped computer player whenever names are offered. The box keeps no copy of the
// names, only the few it dropped.
class PickBoxModel : public QAbstractListModel
{
    Q_OBJECT
public:
    PickBoxModel(const OfferedNames& names, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Drops the entries of these rows from this box.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Typing in a box finds a computer player by its name, not by the marker its entry begins
    // with: "M" finds Maven. Other searches, such as by an entry's whole text, go as usual.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith |
                                                                Qt::MatchWrap)) const override;

    // The entry's name in its own bytes, which name the player's files; row is
    // 0..rowCount() - 1.
    std::string_view nameAt(int row) const;
    bool isComputerAt(int row) const;
    // The row of the entry of exactly this name, a computer player's or a roster name, or -1
    // when the box does not list it.
    int rowOf(std::string_view name, bool computer) const;

    // The shared names have been offered these names, and have changed or not: the ones
    // dropped here come back, and the computer players. When the list changes it starts
    // again, so a box must then be told its choice anew.
    void namesOffered(const std::vector<std::string>& offered, bool sharedChanged);

private:
    // Rows past the shared names stand for the computer players.
    std::size_t sharedRow(int row) const;
    void findDroppedRows();
    int listedRows() const;

    const OfferedNames& m_names;
    std::vector<std::string> m_dropped;
    std::vector<std::size_t> m_droppedRows; // where they stand, in order; computers after names
};

} // namespace tumbo
