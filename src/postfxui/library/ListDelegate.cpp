#include "postfxui/library/ListDelegate.h"

#include <QPainter>

namespace Nirax::ZipViewer {
namespace {

constexpr int margin = 6; ///< From the frame's outer edge to the picture.
constexpr int frameWidth = 4;

QRect centred(const QSize& size, const QRect& area) {
    return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

QRect decorationRect(const QStyleOptionViewItem& option) {
    QRect square = centred(option.decorationSize, option.rect);
    switch (option.decorationPosition) {
    case QStyleOptionViewItem::Left: square.moveLeft(option.rect.left()); return square;
    case QStyleOptionViewItem::Right: square.moveRight(option.rect.right()); return square;
    case QStyleOptionViewItem::Top: square.moveTop(option.rect.top()); return square;
    case QStyleOptionViewItem::Bottom: square.moveBottom(option.rect.bottom()); return square;
    }
    return option.rect;
}

QRect inset(const QRect& rect, int distance) {
    return rect.adjusted(distance, distance, -distance, -distance);
}

} // namespace

void cListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto image = index.data(Qt::DecorationRole).value<QImage>();
    if (image.isNull())
        return QItemDelegate::paint(painter, option, index);

    const QRect square = decorationRect(option);
    const QRect area = inset(square, margin);
    const bool fits = image.width() <= area.width() && image.height() <= area.height();
    const QSize size = fits ? image.size() : image.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QColor color =
        option.palette.color(option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Base);

    painter->save();
    painter->setPen(QPen(color, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(inset(square, frameWidth / 2));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(centred(size, area), image);
    painter->restore();
}

QSize cListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    return option.decorationSize + QSize(margin, margin);
}

} // namespace Nirax::ZipViewer
