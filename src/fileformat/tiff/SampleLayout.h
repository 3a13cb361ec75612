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
};

struct SampleLayout {
    /// Null when samples of that width are not read.
    static const SampleLayout* of(const TiffDirectory& directory);

    unsigned bits;
    bool real;
    ChannelType targetType;

    /// Decodes the next strip row or tile, of so many bytes, into machine order.
    bool (*read)(TiffFileStruct& file, void* block, unsigned bytes);
    void (*unpackRow)(const void* stored, void* pixels, int width, const SampleRoute& route);
};

} // namespace Nirax::Document::FileFormat
