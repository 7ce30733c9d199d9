#pragma once

#include <QStyledItemDelegate>

namespace velmora {

// Draws a row of the players' list: the name on the left, cut short with "…"
// where it would run into the count of games, which stands right-aligned in
// the same row, so that the counts line up under each other.
class PlayerCountDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace velmora
