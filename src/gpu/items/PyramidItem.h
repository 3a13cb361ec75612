// What the draw items of a pyramid have in common. Owned by the viewport; the pyramid is not.
#pragma once

#include "datastorage/pyramids/DataPyramid.h"
#include "gpu/DrawItem.h"

namespace Nirax::GPU {

class PyramidItem : public DrawItemWO {
public:
    PyramidItem(const DataStorage::DataPyramid* pyramid, const DPoint& offset)
        : m_pyramid(pyramid), m_channels(pyramid->channelSet(DataStorage::ChannelFilter::ColorAndAuxiliary)),
          m_offset(offset) {}

    const QObject* Object() const override { return m_pyramid; }
    DPoint BaseOffset() const override { return m_offset; }
    void SetBaseOffset(const DPoint& offset) override { m_offset = offset; }
    bool IsVisible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }
    DataStorage::ChannelSet ChannelsFilter() const override { return m_channels; }
    void SetChannelsFilter(const DataStorage::ChannelSet& channels) override { m_channels = channels; }

protected:
    const DataStorage::DataPyramid* const m_pyramid;

private:
    DataStorage::ChannelSet m_channels;
    DPoint m_offset;
    bool m_visible = true;
};

} // namespace Nirax::GPU
