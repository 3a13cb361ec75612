// The methods behind scaleData, which has checked that both channels hold one sample type.
#pragma once

#include "datastorage/pyramids/ScaleData.h"

namespace Nirax::DataStorage::Private {

struct ScaleJob {
    DataChannel& target;
    const DataChannel& source;
    IRect targetRect;
    IRect sourceRect;
};

bool halveByMeans(const ScaleJob& job);
bool halveByPicking(const ScaleJob& job);
void scaleNearest(const ScaleJob& job);
void scaleBilinear(const ScaleJob& job);
void scaleBicubic(const ScaleJob& job);

} // namespace Nirax::DataStorage::Private
