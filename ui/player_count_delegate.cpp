#include "player_count_delegate.h"

#include <QApplication>
#include <QPainter>

#include "player_list_model.h"

namespace velmora {

namespace {

// Room between the name and the count, and after the count.
constexpr int gap = 12;
constexpr int rightMargin = 4;

QString countText(const QModelIndex& index) {
    return index.data(PlayerListModel::CountTextRole).toString();
}

} // namespace

void PlayerCountDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString count = countText(index);
    const int countWidth = item.fontMetrics.horizontalAdvance(count);
    // The count stands at the row's end: on the left in a right-to-left list.
    const bool rightToLeft = item.direction == Qt::RightToLeft;
    const QRect countRect = rightToLeft ? item.rect.adjusted(rightMargin, 0, 0, 0)
                                        : item.rect.adjusted(0, 0, -rightMargin, 0);

    // The row's background, focus and selection as the style draws them, with
    // the name shortened to end before the count.
    const int nameWidth = std::max(0, countRect.width() - countWidth - gap);
    item.text = item.fontMetrics.elidedText(item.text, Qt::ElideRight, nameWidth);
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const bool selected = item.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        !item.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
        : item.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                    : QPalette::Inactive;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(
        item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    // Absolute: the painter of a right-to-left list mirrors left and right.
    painter->drawText(countRect,
                      (rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute |
                          Qt::AlignVCenter,
                      count);
    painter->restore();
}

QSize PlayerCountDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    // Wide enough for the name and the count side by side.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += option.fontMetrics.horizontalAdvance(countText(index)) + gap + rightMargin;
    return size;
}

} // namespace velmora
