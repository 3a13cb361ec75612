// One Radiance picture, being read or written: its text header and its scanlines. It borrows the device, serves one
// thread and throws FileFormatError.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/NodeTree.h"
#include "fileformat/Orientation.h"
#include "fileformat/PlaneRows.h"

namespace Nirax::Document::FileFormat {

inline constexpr QByteArrayView hdrSignature("#?RADIANCE\n");

class HdrFileStruct : public BaseReadWrite {
public:
    explicit HdrFileStruct(QIODevice* device) : BaseReadWrite(device, bigEndian) {}

    // Reading, in this order.

    /// The variables go into the child "IFD0".
    void ReadFileHeader(PContainerNode root);
    void ReadResolutionString();

    /// That of the upright picture.
    ISize ShownSize() const { return swapsSides(m_orientation) ? ISize(m_raster.height, m_raster.width) : m_raster; }

    /// Null for the standard primaries.
    SmartPtr<cProfile> Profile() const { return hasStandardPrimaries() ? nullptr : m_primaries.profile(); }

    // One of these. They replace the planes by upright, opaque ones of floats, mapped into 0 to 1.
    void ReadScaledImage(PixelPlane& plane, int factor, ProgressData* progress) {
        decode({{&plane, factor}}, progress);
    }
    void ReadImage(PixelPlane& plane, ProgressData* progress) { ReadScaledImage(plane, 1, progress); }
    void ReadImage(PixelPlane& plane, PixelPlane& preview, unsigned previewSide, ProgressData* progress) {
        decode({{&plane, 1}, {&preview, reductionFactor(m_raster, previewSide)}}, progress);
    }

    // Writing, in this order. The samples go into the file as they are.
    void WriteHeader(const ISize& size);
    void WriteImage(const PixelPlane& plane, ProgressData* progress);

private:
    /// Red, green, blue and white of the Radiance standard, which a file without primaries has.
    static constexpr std::array<double, 8> standardValues{0.64, 0.33, 0.29, 0.60, 0.15, 0.06, 0.333, 0.333};
    static constexpr Chromaticities standardPrimaries{{0.64f, 0.33f, 0.29f, 0.60f, 0.15f, 0.06f, 0.333f, 0.333f}};

    bool hasStandardPrimaries() const;

    QByteArray ReadLine();
    PDataNode parseLine(const QByteArray& line);
    PDataNode parsePrimaries(const QString& text);

    /// Chosen by the first scanline, for all of them.
    void SetCodec();
    void decode(DecodeTargets::Requests requests, ProgressData* progress);

    ISize m_raster; ///< The pixels of a scanline, and the number of scanlines.
    unsigned short m_orientation = Orientation::AsStored;
    Chromaticities m_primaries = standardPrimaries;
};

} // namespace Nirax::Document::FileFormat
