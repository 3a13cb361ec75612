// All that differs between the 23 ways in which a TIFF file stores a sample, as one row of a constant table.
#pragma once

#include "fileformat/tiff/TiffDirectory.h"

#include <span>

namespace Nirax::Document::FileFormat {

class TiffFileStruct;

enum class SampleRole {
    Plain,
    LabAxis,      ///< Stored signed, and held with 0 in the middle.
    Inverted,     ///< White is zero.
    PaletteIndex, ///< Fills three channels.
};

/// Where one sample of every pixel of a row comes from and goes to. Places and strides count samples.
struct SampleRoute {
    SampleRole role;
    unsigned source;
    unsigned sourceStride;
    unsigned target;
    unsigned targetStride;
    bool differenced;
    std::span<const RGBstruct<quint16>> colorMap;
    /// Float samples become (value - low) * scale, and are then limited to 0..1, which sets the flag if it clips.
    float low = 0;
    float scale = 1;
    bool* clipped = nullptr;
};

struct SampleLayout {
    /// Null when samples of that width are not read.
    static const SampleLayout* of(const TiffDirectory& directory);
    /// Every layout, in the order of LayoutViews.
    static std::span<const SampleLayout> all();

    unsigned bits;
    bool real;
    ChannelType targetType;

    /// Decodes so many bytes into machine order: the next row of a strip, or the next rows of a tile, which `newTile`
    /// says are its first.
    bool (*read)(TiffFileStruct& file, void* block, unsigned bytes, bool newTile);
    void (*unpackRow)(const void* stored, void* pixels, int width, const SampleRoute& route);
};

} // namespace Nirax::Document::FileFormat
