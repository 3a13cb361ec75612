// Histogram pictures for the adjustment panels: one bar a column, scaled so that a lone spike does not flatten the
// rest.
#pragma once

#include "document/adjustments/Histogram.h"

#include <QColor>
#include <QImage>

namespace Nirax::Document {

/// The statistic as bars over the whole size, on a transparent ground; bars above the display maximum are cut.
QImage HistogramDraw(const DataStorage::HistogramData::Statistic& statistic, const QSize& size, const QColor& bars);

/// The height of a bar of `count` in a picture `height` tall, for the display maximum `maxShow`.
int HistogramBarHeight(int count, int maxShow, int height);

} // namespace Nirax::Document
