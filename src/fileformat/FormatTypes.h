// The flags and small records that pass between the registry, the formats and their save options. Plain values.
#pragma once

#include "base/Progress.h"
#include "base/RefCounted.h"
#include "base/Samples.h"
#include "datastorage/planes/Channels.h"

#include <QFlags>

#include <memory>

namespace Nirax::CMM {
class cProfile;
}

namespace Nirax::DataStorage {
class DataChannel;
class PixelPlane;
} // namespace Nirax::DataStorage

namespace Nirax::Document::FileFormat {

using CMM::cProfile;
using DataStorage::Channel;
using DataStorage::ChannelFilter;
using DataStorage::ChannelSet;
using DataStorage::ChannelType;
using DataStorage::ColorSpace;
using DataStorage::DataChannel;
using DataStorage::PixelPlane;
using DataStorage::ProgressData;

/// What a format can store, what a picture has, and what the user keeps of it.
enum class eBaseCaps {
    Save = 0x01,
    Alpha = 0x02,
    Profile = 0x04,
    Exif = 0x08, ///< Standard metadata: Exif, IPTC, XMP, author and copyright.
    Snapshots = 0x10,
    Layers = 0x20,
    NiraxSpecific = 0x40,
};
using Caps = QFlags<eBaseCaps>;
Q_DECLARE_OPERATORS_FOR_FLAGS(Caps)

/// What a save would lose.
enum class eLostFeatures {
    None = 0,
    Alpha = 0x02,
    Profile = 0x04,
    Exif = 0x08,
    NiraxSpecific = 0x10,
    Snapshots = 0x20,
    Layers = 0x40,
    ColorSpace = 0x80,
    BitDepth = 0x100,
};
using LostFeatures = QFlags<eLostFeatures>;
Q_DECLARE_OPERATORS_FOR_FLAGS(LostFeatures)

/// The loss that it means to leave a feature out.
constexpr eLostFeatures lossOf(eBaseCaps feature) {
    switch (feature) {
    case eBaseCaps::Alpha: return eLostFeatures::Alpha;
    case eBaseCaps::Profile: return eLostFeatures::Profile;
    case eBaseCaps::Exif: return eLostFeatures::Exif;
    case eBaseCaps::Snapshots: return eLostFeatures::Snapshots;
    case eBaseCaps::Layers: return eLostFeatures::Layers;
    case eBaseCaps::NiraxSpecific: return eLostFeatures::NiraxSpecific;
    default: return eLostFeatures::None;
    }
}

enum class eLoadCapability { KeepRawData = 1, TextLayers = 2, IgnoreLayers = 4 };
using LoadCapabilities = QFlags<eLoadCapability>;
Q_DECLARE_OPERATORS_FOR_FLAGS(LoadCapabilities)

/// The registry only hands it on to the camera raw formats.
enum class eDemosaicMode { Default = 2 };

enum class eFileType {
    Nirax,
    BMP,
    PNG,
    Jpeg,
    Tiff,
    PSD,
    HDR,
    Dng,
    Arw,
    CRW,
    Cr2,
    Kdc,
    Nef,
    Orf,
    Pef,
    Raf,
    Rw2,
    SRW,
    Mos,
    PSB,
};

/// What can be told of a picture without decoding it.
struct ImageInfoStruct {
    int width = 0;
    int height = 0;
    int bitsPerSample = 0;
    int channelCount = 0;
    ColorSpace colorSpace = ColorSpace::None;
    ChannelType channelType = ChannelType::None;
};

/// A shared handle that is never null.
class PImageInfoStruct : public std::shared_ptr<ImageInfoStruct> {
public:
    PImageInfoStruct() : PImageInfoStruct(std::make_unique<ImageInfoStruct>()) {}
    explicit PImageInfoStruct(std::unique_ptr<ImageInfoStruct> info) : shared_ptr(std::move(info)) {}
};

/// A preview that is read along with a picture is reduced by no more than keeps one of its sides this long.
inline constexpr int TwoMaxThumbnailSize = 512;

} // namespace Nirax::Document::FileFormat
