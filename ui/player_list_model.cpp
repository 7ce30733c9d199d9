#include "player_list_model.h"

#include <limits>
#include <numeric>

#include "translations.h"

namespace velmora {

PlayerListModel::PlayerListModel(const pgn::Collection& collection, QObject* parent)
    : QAbstractListModel(parent), collection_(collection), rows_(collection.players.size()) {
    std::iota(rows_.begin(), rows_.end(), std::size_t(0));
}

void PlayerListModel::showOnly(std::vector<std::size_t> players) {
    beginResetModel();
    rows_ = std::move(players);
    endResetModel();
}

int PlayerListModel::rowCount(const QModelIndex& parent) const {
    // A list has rows at its top only. A collection of more players than an
    // int counts is listed as far as the view can show.
    if (parent.isValid())
        return 0;
    return int(std::min<std::size_t>(rows_.size(), std::numeric_limits<int>::max()));
}

QVariant PlayerListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const pgn::PlayerTally& player = collection_.players.at(playerAt(index.row()));
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(player.name);
    case GamesRole:
        return QVariant::fromValue<qulonglong>(player.played);
    case CountTextRole:
        // In the digits 0-9 in every language, as the results' numbers.
        return QString::number(qulonglong(player.played));
    case Qt::AccessibleTextRole: {
        // A screen reader says the count, which the list only draws.
        const QString games =
            translatedCount(staticMetaObject.className(), QT_TR_N_NOOP("%n games"), player.played);
        return tr("%1, %2").arg(isolated(QString::fromStdString(player.name)), games);
    }
    default:
        return {};
    }
}

} // namespace velmora
