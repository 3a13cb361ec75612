#include "workspaceui/adjustments/HistogramDraw.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace Nirax::Document {

int HistogramBarHeight(int count, int maxShow, int height) {
    if (maxShow <= 0 || count <= 0 || height <= 0)
        return 0;
    // Count and height are multiplied in 64 bits: a large flat picture has counts near the 32-bit limit.
    const std::int64_t shown = std::min(count, maxShow);
    return int((shown * height + maxShow - 1) / maxShow);
}

QImage HistogramDraw(const DataStorage::HistogramData::Statistic& statistic, QSize size, const QColor& bars) {
    const int bins = int(statistic.bins.size());
    if (size.width() < 0 || size.height() < 0)
        size = QSize(bins, bins / 2 + 1);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (size.isEmpty() || bins == 0)
        return image;
    image.fill(Qt::white);
    DataStorage::HistogramData::Statistic columns;
    statistic.GetResampled(columns, size.width());
    const int maxShow = columns.MaxShow();
    if (maxShow <= 0)
        return image;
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

namespace Nirax::GUI::PostFilter {

namespace {

QColor barsOf(DataStorage::Channel channel, bool colour) {
    using DataStorage::Channel;
    if (!colour)
        return Qt::black;
    switch (channel) {
    case Channel::Red: return Qt::red;
    case Channel::Green: return Qt::green;
    case Channel::Blue: return Qt::blue;
    case Channel::Cyan: return Qt::cyan;
    case Channel::Magenta: return Qt::magenta;
    case Channel::Yellow: return Qt::yellow;
    default: return Qt::black;
    }
}

} // namespace

void DrawHistogram(QImage& image, const std::vector<DataStorage::HistogramData::Statistic>& statistics, int channel,
                   bool colour) {
    using DataStorage::Channel;
    image.fill(Qt::white);
    if (image.width() < 2 || image.height() < 2)
        return;
    QPainter painter(&image);
    const auto shown = std::find_if(statistics.begin(), statistics.end(),
                                    [channel](const auto& statistic) { return int(statistic.id) == channel; });
    if (channel != int(Channel::UserType0) && shown != statistics.end())
        painter.drawImage(1, 1, Document::HistogramDraw(*shown, image.size() - QSize(2, 2), barsOf(shown->id, colour)));
    const int right = image.width() - 1, bottom = image.height() - 1;
    painter.setPen(Qt::darkGray);
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(Qt::white);
    painter.drawLine(1, bottom, right, bottom);
    painter.drawLine(right, 1, right, bottom);
}

} // namespace Nirax::GUI::PostFilter
