#pragma once

#include <QAbstractListModel>

#include <cstddef>
#include <vector>

#include "pgn/collection.h"

namespace velmora {

// The players of a collection as the chooser lists them: a row per player, in
// the collection's order (most games first), narrowed to those that match what
// was typed. Each row shows the name; the count of games is in GamesRole.
//
// The count beside the name is worded here for the eye and for the ear alike
// (tests/languages/chooser_count.json, which the page follows too): the eye
// sees the bare number (CountTextRole), lined up under the others; a screen
// reader, which sees no column, is told the name and "%n games"
// (Qt::AccessibleTextRole).
class PlayerListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int GamesRole = Qt::UserRole;
    static constexpr int CountTextRole = Qt::UserRole + 1;

    // The collection must outlive the model.
    explicit PlayerListModel(const pgn::Collection& collection, QObject* parent = nullptr);

    // Lists only these players, by their index in collection.players.
    void showOnly(std::vector<std::size_t> players);
    // The index in collection.players of a listed row.
    std::size_t playerAt(int row) const { return rows_.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const pgn::Collection& collection_;
    std::vector<std::size_t> rows_;
};

} // namespace velmora
