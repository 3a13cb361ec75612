// What a layered document save collects before it writes: one record a layer and one a snapshot. They borrow the
// document's pixels and share its other parts, so the document must outlive the save.
#pragma once

#include "cmm/Profile.h"
#include "datastorage/planes/PixelPlane.h"
#include "document/AdjustLayer.h"
#include "document/ArtisticLayer.h"
#include "document/LayerEffect.h"
#include "document/Selection.h"
#include "document/TextLayer.h"
#include "metadata/MetaData.h"

#include <array>
#include <memory>
#include <vector>

namespace Nirax::Document::FileFormat {

/// The codec of the tile store, as its first byte says.
enum class eCodecType : int { Stored = 0, Zip = 1, ZipPred = 2, Lossy = 3 };

/// The block tags of layer records, which are also their kinds.
enum eNiraxLayerKind : unsigned {
    GroupRecord = 0x800006,
    RasterRecord = 0x800007,
    TextRecord = 0x800009,
    AdjustRecord = 0x80000a,
    ArtisticRecord = 0x80000c,
};

struct NiraxLayerStruct;
using PNiraxLayerStruct = std::shared_ptr<NiraxLayerStruct>;

struct NiraxLayerStruct {
    static constexpr std::array<quint8, 8> neutralBlendIf{0, 0, 255, 255, 0, 0, 255, 255};

    unsigned id = 0; ///< 0 for the document's root
    QString name;
    unsigned kind = GroupRecord;
    unsigned state = 1;
    unsigned locks = 0;
    IPoint offset;
    IPoint maskOffset;
    DataStorage::ChannelSet blendChannels;
    unsigned blendMode = 2;
    float opacity = 1;
    std::array<quint8, 8> blendIf = neutralBlendIf;
    const DataStorage::PixelPlane* raster = nullptr;
    ArtisticLayer::DataHolderPtr artistic;
    TextLayer::DataHolderPtr text;
    shared_ptr<Adjustment> adjustment;
    bool active = false;
    ChannelPtr mask;
    std::vector<PNiraxLayerStruct> children; ///< in stored order
    std::vector<shared_ptr<LayerEffect>> effects;
};

/// One document state to be written.
struct SnapshotStruct {
    QString name;
    unsigned width = 0;
    unsigned height = 0;
    DataStorage::ChannelSet channels;
    DataStorage::ChannelType type = DataStorage::ChannelType::UInt8;
    shared_ptr<MetaData> metaData;
    SmartPtr<CMM::cProfile> profile;
    PNiraxLayerStruct root;
    unsigned activeSelection = 0; ///< the id of the active selection, 0 for none
    std::vector<shared_ptr<Selection>> selections;
};

/// The type of metadata values that hold a channel, registered under the name that files store.
int channelValueType();

} // namespace Nirax::Document::FileFormat

Q_DECLARE_METATYPE(Nirax::Document::ChannelPtr)
