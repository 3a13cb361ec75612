#include "workspaceui/adjustments/HistogramDraw.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace Nirax::Document {

int HistogramBarHeight(int count, int maxShow, int height) {
    if (maxShow <= 0 || count <= 0)
        return 0;
    // Count and height are multiplied in 64 bits: a large flat picture has counts near the 32-bit limit.
    return int(std::min<std::int64_t>(std::int64_t(count) * height / maxShow, height));
}

QImage HistogramDraw(const DataStorage::HistogramData::Statistic& statistic, const QSize& size, const QColor& bars) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (size.isEmpty())
        return image;
    DataStorage::HistogramData::Statistic columns;
    statistic.GetResampled(columns, size.width());
    const int maxShow = columns.MaxShow();
    QPainter painter(&image);
    painter.setPen(bars);
    for (int x = 0; x < int(columns.bins.size()); ++x) {
        const int bar = HistogramBarHeight(columns.bins[x], maxShow, size.height());
        if (bar > 0)
            painter.drawLine(x, size.height() - 1, x, size.height() - bar);
    }
    return image;
}

} // namespace Nirax::Document
