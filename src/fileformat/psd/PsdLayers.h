// The layer records of a layered-format file as the readers fill them and the writers consume them: one record per
// layer, group opening or group closing, bottom layer first, each with its channels cut to the layer's bounds.
#pragma once

#include "datastorage/tiles/DataChannel.h"
#include "document/Layer.h"
#include "document/LayerCombiner.h"
#include "fileformat/NodeTree.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace Nirax::Document::FileFormat {

/// A four-character key as the file stores it: a big-endian number of its four characters.
constexpr quint32 psdKey(const char (&text)[5]) {
    return quint32(uchar(text[0])) << 24 | quint32(uchar(text[1])) << 16 | quint32(uchar(text[2])) << 8
           | quint32(uchar(text[3]));
}

/// Blend-if levels of one side: black low, black high, white low, white high.
struct BlendingRanges {
    std::array<uchar, 4> source{0, 0, 255, 255};
    std::array<uchar, 4> destination{0, 0, 255, 255};

    bool isNeutral() const { return *this == BlendingRanges(); }
    bool operator==(const BlendingRanges&) const = default;
    /// Lowers the levels from the top so that they never decrease.
    static void order(std::array<uchar, 4>& levels);
};

struct ChannelStruct {
    qint16 psdId = 0;
    DataStorage::Channel channel = DataStorage::Channel::None;
    quint64 dataLength = 0; ///< Of the stored block, its compression word included.
    ChannelPtr data;        ///< Null until read, or for a block without samples.
};

/// The section type of a record: none, an open or a closed group's own record, or the divider that opens a group.
enum class ePSDSection : quint32 { None = 0, OpenGroup = 1, ClosedGroup = 2, Divider = 3 };

struct PSDLayerStruct {
    /// The bits of `flags`.
    enum Flag : uchar {
        TransparencyProtected = 0x01,
        Hidden = 0x02,
        PixelsFlagged = 0x08,    ///< The next bit says something.
        PixelsIrrelevant = 0x10, ///< The pixels do not make the picture's look: groups and adjustments.
    };
    /// The bits of `maskFlags`.
    enum MaskFlag : uchar {
        MaskUnlinked = 0x01, ///< The mask does not move with the layer.
        MaskDisabled = 0x02,
    };

    PSDLayerStruct();

    quint32 layerId = 0;
    QString name;
    LayerLocks locks;
    LayerStates state;
    IRect rect;
    IPoint offset;
    LayerCombiner::eMode blendMode = LayerCombiner::eMode::Normal;
    float opacity = 1.0f;
    BlendingRanges grayRanges;
    uchar clipping = 0;
    uchar flags = 0;
    std::vector<ChannelStruct> channelEntries;
    std::vector<BlendingRanges> channelRanges; ///< Never fewer than four.
    std::set<quint32> blendRestrictions;       ///< Stored channel ids left out of blending.
    IRect maskRect;
    uchar maskDefaultColor = 0;
    uchar maskFlags = 0;
    quint32 nameSource = 0;
    ePSDSection sectionType = ePSDSection::None;
    quint32 adjustmentKey = 0;
    PContainerNode textData; ///< The type-tool tree of a text layer; empty for other layers.
};

/// The channel that a stored channel id stands for in a colour space; Channel::None for those not represented.
DataStorage::Channel psdChannel(DataStorage::ColorSpace space, qint16 id);
/// The mode of a stored blend key; normal for keys without a mode of their own.
LayerCombiner::eMode psdBlendMode(quint32 key);
/// The key stored for a mode; "norm" for modes without a key.
quint32 psdBlendKey(LayerCombiner::eMode mode);

} // namespace Nirax::Document::FileFormat
