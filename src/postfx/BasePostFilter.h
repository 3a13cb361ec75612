// A filter between a source plane and the pyramid that shows it: whoever changes the source or the parameters says so,
// and the filter renders that part anew. It owns neither of the two. GUI thread.
#pragma once

#include "base/Region.h"

namespace Nirax::DataStorage {
class DataPyramid;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::GUI::PostFilter {

class BasePostFilter {
public:
    virtual ~BasePostFilter() = default;

    /// Renders nothing yet.
    virtual void ConnectData(const DataStorage::PixelPlane& plane, DataStorage::DataPyramid& pyramid);
    virtual void DisconnectData() = 0;

    /// Announces that the rectangle is about to change.
    virtual void PrepareData(IRect) {}

    // These do nothing while the filter is not connected.
    virtual void SourceChanged();
    virtual void SourceChanged(IRect rect);
    virtual void SourceChanged(const IRegion& region);
    virtual void ParamsChanged();

    // For a filter that renders in the background.
    virtual bool InProcessing() const { return false; }
    virtual void WaitProcessEnd(bool) {}

    virtual bool MakeData(IRect rect) = 0;
    virtual bool MakeData(const IRegion& region) = 0;

    bool connected = false;
    /// The last rendering moved the pixels: a point of the target no longer shows that point of the source.
    bool changesScale = false;
    const DataStorage::PixelPlane* source = nullptr;
    DataStorage::DataPyramid* target = nullptr;
};

} // namespace Nirax::GUI::PostFilter
