// One BMP file, being read or written: its headers, palette, profile and rows. It borrows the device, serves one thread
// and throws FileFormatError.
#pragma once

#include "fileformat/BaseReadWrite.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/StandardMetaData.h"

namespace Nirax::Document::FileFormat {

inline constexpr QByteArrayView bmpSignature("BM");

namespace Private {
struct RGBQUAD {
    uchar blue = 0, green = 0, red = 0, reserved = 0;
};
} // namespace Private

/// The fields of the file header and the info header that mean something to us.
struct BmpHeader {
    /// Any other code is read as None.
    enum class Compression : quint32 { None, RunLength8, RunLength4, BitFields, AlphaBitFields = 6 };

    /// The info header has grown over time; its size tells which fields it has.
    enum InfoSize : quint32 {
        Core = 12,
        Shortest = 16,
        Plain = 40,
        WithAlphaMask = 56,
        WithColorSpace = 108,
        WithProfile = 124
    };
    static constexpr quint32 infoPosition = 14;

    quint32 fileSize = 0;
    quint32 pixelOffset = 0;
    quint32 infoSize = Plain;
    ISize size;
    bool topDown = false;
    int bitsPerPixel = 0;
    Compression compression = Compression::None;
    quint32 xPerMetre = 0;
    quint32 yPerMetre = 0;
    quint32 colorsUsed = 0;

    /// The bytes of an uncompressed row, which fill whole 32-bit words.
    qint64 storedRowBytes() const { return divideRoundingUp<qint64>(qint64(size.width) * bitsPerPixel, 32) * 4; }

    /// Where the i-th stored row of a picture of that height belongs.
    int rowAt(int i, int height) const { return topDown ? i : height - 1 - i; }
};

class BmpFileStruct : public BaseReadWrite {
public:
    explicit BmpFileStruct(QIODevice* device);

    BmpHeader header;

    // Reading. All else needs these two first.
    void GetFileHeader();
    void GetInfoHeader();

    /// Gray for a palette of 256 greys or more, else RGB.
    ColorSpace GetColorSpace() const { return IsGray() ? ColorSpace::Gray : ColorSpace::RGB; }
    /// Every depth is read into bytes.
    static ChannelType GetChannelType(int /*bitsPerPixel*/) { return ChannelType::UInt8; }
    bool IsGray() const;
    Resolution GetResolution() const;

    /// Whether the header names a profile: sRGB, or one embedded in the file. An embedded one that does not load is
    /// left in `profile` all the same, and answers false. The shared sRGB profile is given as it is: the header's
    /// intent is none of the profile's.
    bool LoadICCProfile(SmartPtr<cProfile>& profile);
    /// The profile named where it is one of the picture's colour space, else the default one of that space.
    SmartPtr<cProfile> PictureProfile();
    /// As PictureProfile(), and a profile that merely stands for a standard one becomes that one.
    SmartPtr<cProfile> ThumbnailProfile();

    // These replace the planes by new ones, which have an Alpha channel whether or not the file has.
    void ReadScaledImage(PixelPlane& plane, int factor, ProgressData* progress) {
        decode({{&plane, factor}}, progress);
    }
    void ReadImage(PixelPlane& plane, ProgressData* progress) { ReadScaledImage(plane, 1, progress); }
    void ReadImage(PixelPlane& plane, PixelPlane& preview, unsigned previewSide, ProgressData* progress) {
        decode({{&plane, 1}, {&preview, reductionFactor(header.size, previewSide)}}, progress);
    }

    /// Whether the pixels of the last row read were partly missing from the file.
    bool PictureCutShort() const { return m_cutShort; }

    /// Writes the whole file as `header` describes it: 8 bits of grey, or 24 or 32 of colour. 32 bits get a header
    /// with bit fields whose alpha mask tells other readers that the fourth byte is opacity.
    void WriteImage(const PixelPlane& plane, ProgressData* progress);

private:
    void GetPalette();
    void WriteHeader();

    void SetCodec();
    /// Fails unless the file holds the first `rows` stored rows, of which the last may be short.
    void requirePixelData(int rows) const;

    /// The bytes of a row as the codec delivers it.
    unsigned ScanlineSize() const { return unsigned(header.storedRowBytes() * (header.bitsPerPixel == 16 ? 2 : 1)); }

    void decode(DecodeTargets::Requests requests, ProgressData* progress);

    template <class View>
    void Processing(DecodeTargets& targets, ProgressData* progress);

    std::vector<Private::RGBQUAD> m_palette;
    bool m_grayPalette = false; ///< 256 entries or more, each of them grey.
    bool m_cutShort = false;
};

} // namespace Nirax::Document::FileFormat
