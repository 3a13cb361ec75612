// Draws each picture of a list as a thumbnail in a frame, which lights up when it is selected. GUI thread only.
#pragma once

#include <QItemDelegate>

namespace Nirax::ZipViewer {

/// An item without a picture is drawn as usual.
class cListDelegate : public QItemDelegate {
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace Nirax::ZipViewer
