#include "postfx/BasePostFilter.h"

#include "datastorage/pyramids/DataPyramid.h"

namespace Nirax::GUI::PostFilter {

void BasePostFilter::ConnectData(const DataStorage::PixelPlane& plane, DataStorage::DataPyramid& pyramid) {
    source = &plane;
    target = &pyramid;
    connected = true;
    changesScale = false;
}

void BasePostFilter::SourceChanged() {
    if (connected)
        MakeData(target->baseRect());
}

void BasePostFilter::SourceChanged(IRect rect) {
    if (connected)
        MakeData(rect);
}

void BasePostFilter::SourceChanged(const IRegion& region) {
    if (connected)
        MakeData(region);
}

void BasePostFilter::ParamsChanged() {
    if (connected)
        MakeData(source->rect());
}

} // namespace Nirax::GUI::PostFilter
