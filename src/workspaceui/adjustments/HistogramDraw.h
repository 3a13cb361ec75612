// Histogram pictures for the adjustment panels: one bar a column on a white ground, scaled so that a lone spike does
// not flatten the rest.
#pragma once

#include "document/adjustments/Histogram.h"

#include <QColor>
#include <QImage>

namespace Nirax::Document {

/// The statistic as bars over the whole size on a white ground; bars above the display maximum are cut. A negative
/// width or height asks for bins x (bins / 2 + 1). Without bins the picture is left transparent.
QImage HistogramDraw(const DataStorage::HistogramData::Statistic& statistic, QSize size, const QColor& bars);

/// The height of a bar of `count` in a picture `height` tall, for the display maximum `maxShow`, rounded up so that
/// every counted bin shows.
int HistogramBarHeight(int count, int maxShow, int height);

/// The statistic in black inside a one-pixel bevelled frame, dark grey above and on the left, white below and on the
/// right, on a white ground; with no statistic, the ground and the frame only.
QImage FramedHistogram(const DataStorage::HistogramData::Statistic* statistic, QSize size);

} // namespace Nirax::Document
