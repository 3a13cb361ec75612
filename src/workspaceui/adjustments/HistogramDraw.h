// Histogram pictures for the adjustment panels: one bar a column on a white ground, scaled so that a lone spike does
// not flatten the rest.
#pragma once

#include "document/adjustments/Histogram.h"

#include <QColor>
#include <QImage>

#include <vector>

namespace Nirax::Document {

/// The statistic as bars over the whole size on a white ground; bars above the display maximum are cut. A negative
/// width or height asks for bins x (bins / 2 + 1). Without bins the picture is left transparent.
QImage HistogramDraw(const DataStorage::HistogramData::Statistic& statistic, QSize size, const QColor& bars);

/// The height of a bar of `count` in a picture `height` tall, for the display maximum `maxShow`, rounded up so that
/// every counted bin shows.
int HistogramBarHeight(int count, int maxShow, int height);

} // namespace Nirax::Document

namespace Nirax::GUI::PostFilter {

/// Fills the image white and, for any channel but 17 (the first user channel), draws inside a one-pixel border the
/// first statistic of that channel id, in black, or with `colour` in the channel's own colour where it has one; then a
/// one-pixel bevelled frame, dark grey above and on the left, white below and on the right. Without such a statistic,
/// the ground and the frame only.
void DrawHistogram(QImage& image, const std::vector<DataStorage::HistogramData::Statistic>& statistics, int channel,
                   bool colour);

} // namespace Nirax::GUI::PostFilter
