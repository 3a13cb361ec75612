// The raw frame of a CR2 file: the lossless-JPEG stream read slice by slice into the visible mosaic, with the black
// level measured on the masked border; and the reduced sizes, whose blocks of luma and shared chroma become RGB.
#include "datastorage/transfer/Transfer.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/codec/CanonCodecs.h"
#include "fileformat/raw/SensorColor.h"
#include "fileformat/raw/canon/Cr2FileStruct.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

/// The model numbers above this one code chroma as offsets from zero, the others from the middle of the range.
constexpr unsigned lastMiddleChromaModel = 0x80000217;

/// A file whose sample data are missing altogether has no picture to give: that is no partial load.
[[noreturn]] void nothingDecoded() {
    throw FileFormatError(ErrorText::DamagedFile);
}

quint16 clamp16(int value) {
    return quint16(std::clamp(value, 0, 65535));
}

/// One pixel pair of the reduced sizes: luma of each, and the chroma they share.
struct Chroma {
    int red, green, blue;
};

Chroma chromaOffsets(unsigned modelId, unsigned samplingCode, quint16 cb, quint16 cr) {
    if (modelId > lastMiddleChromaModel) {
        // The 16-bit wrap of the stored sums is part of the coding.
        const int q = int(4 * samplingCode + 4);
        const int b = qint16(quint16(4 * cb + q)), r = qint16(quint16(4 * cr + q));
        return {(200 * b + 22929 * r) / 16384, (-11751 * r - 5640 * b) / 16384, (29040 * b - 101 * r) / 16384};
    }
    const int b = qint16(quint16(cb - 16384)), r = qint16(quint16(cr - 16384));
    const int e = (778 * b + 2048 * r) / 4096;
    return {r - 512, -e - 512, b - 512};
}

/// The black of a file that states none: the mean of the masked border where it has samples of every colour, else
/// the lowest values of the picture's own histograms (a quarter of the pixels are red, a half green, a quarter blue).
/// Grey either way: the colour of the border's black is measuring noise.
std::vector<unsigned short> measuredBlack(const std::array<quint64, 4>& sums, const std::array<quint64, 4>& counts,
                                          const std::vector<std::vector<unsigned>>& histograms, quint64 pixels) {
    RGBstruct<unsigned short> black{};
    if (counts[0] && counts[1] && counts[2]) {
        black = {quint16(sums[0] / counts[0]), quint16(sums[1] / counts[1]), quint16(sums[2] / counts[2])};
    } else {
        black = {quint16(CameraSensor::GetMinimum(histograms[0], pixels / 4)),
                 quint16(CameraSensor::GetMinimum(histograms[1], pixels / 2)),
                 quint16(CameraSensor::GetMinimum(histograms[2], pixels / 4))};
    }
    LabStruct<float> lab{};
    CameraSensor::RGBtoLAB(lab, black);
    lab.a = lab.b = 0;
    CameraSensor::LABtoRGB(black, lab);
    return {black.r, black.g, black.b};
}

} // namespace

void Cr2FileStruct::SetCodec() {
    require(BitsPerSample >= 1 && BitsPerSample <= 16 && !huffmanTables.empty() && frameWidth != 0 && streamStart != 0,
            ErrorText::DamagedFile);
    require(Seek(streamStart), ErrorText::SeekError);
    TiffFileStruct::SetCodec(std::make_shared<Codecs::CanonHuffmanCodec>(this, huffmanTables, 1 << (BitsPerSample - 1),
                                                                         frameWidth, components, samplingCode));
}

bool Cr2FileStruct::ReadScanline(unsigned short* buffer, unsigned n) {
    return ReadDecoded(buffer, n) == int(n);
}

void Cr2FileStruct::checkSlices() const {
    // A mosaic row is read into a line of SensorWidth samples; the reduced sizes read a slice at a time, from a
    // stream whose lines hold the frame's blocks.
    const quint64 line = reducedSize() ? std::max<quint64>(SensorWidth, quint64(frameWidth) * components) : SensorWidth;
    quint64 start = 0;
    for (std::size_t k = 0; k < sliceWidths.size(); ++k) {
        const quint64 w = sliceWidths[k];
        const quint64 cut = (k == 0 ? MarginLeft : 0) + (k + 1 == sliceWidths.size() ? MarginRight : 0);
        require(w != 0 && start + w <= line && (reducedSize() || cut <= w), ErrorText::DamagedFile);
        start += w;
    }
}

void Cr2FileStruct::noteRowsMissing(quint64 written) {
    // Every slice gives each picture row once: fewer rows mean that the stream ended early and the rest stays black.
    if (written < quint64(sliceWidths.size()) * height)
        PictureCutShort = true;
}

void Cr2FileStruct::startImage(PixelPlane& plane) {
    checkSlices();
    PixelPlane fresh(ChannelSet{Channel::Red, Channel::Green, Channel::Blue, Channel::Alpha}, ChannelType::UInt16,
                     ISize(int(width), int(height)));
    plane.swap(fresh);
    Histograms.assign(3, std::vector<unsigned>(65536, 0));
}

void Cr2FileStruct::ReadImage(PixelPlane& plane, ProgressData* progress) {
    startImage(plane);
    const SensorColor color(CFAPattern);
    const ProgressDataIsolation range(progress);
    ProgressHelper steps(progress);
    steps.setEstimate(int(std::min<quint64>(quint64(sliceWidths.size()) * height, INT_MAX)));
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    std::array<quint64, 4> sums{}, counts{};
    std::vector<quint16> line(SensorWidth);
    std::vector<quint16> pixels(std::size_t(width) * 3);
    const auto addBlack = [&](unsigned column, unsigned row, quint16 sample) {
        const unsigned c = color(column - MarginLeft, row);
        sums[c & 3] += sample;
        ++counts[c & 3];
    };

    bool any = false;
    quint64 written = 0; // rows of slices
    const auto read = [&](unsigned l, unsigned w) {
        if (!ReadScanline(line.data() + l, w))
            return false;
        any = true;
        return true;
    };
    const auto decode = [&] {
        unsigned l = 0, outStart = 0;
        for (std::size_t k = 0; k < sliceWidths.size(); ++k) {
            const unsigned w = sliceWidths[k], t = l + w;
            const bool first = k == 0, last = k + 1 == sliceWidths.size();
            const unsigned e = first ? MarginLeft : 0;
            const unsigned m = w - e - (last ? MarginRight : 0);
            for (unsigned u = 0; u < MarginTop; ++u) {
                if (!read(l, w))
                    return false;
                if (blackMask.top < MarginTop)
                    for (unsigned x = std::max(l, blackMask.left); x < std::min(blackMask.right, t); ++x)
                        addBlack(x, u - MarginTop, line[x]);
            }
            const bool leftBand = l < blackMask.left && blackMask.left < MarginLeft && blackMask.right < t
                                  && blackMask.left < blackMask.right;
            for (unsigned r = 0; r < height; ++r) {
                if (!read(l, w))
                    return false;
                if (leftBand)
                    for (unsigned x = blackMask.left; x < blackMask.right; ++x)
                        addBlack(x, r, line[x]);
                std::fill(pixels.begin(), pixels.end(), 0);
                for (unsigned i = 0; i < m; ++i) {
                    const quint16 sample = line[l + i + e];
                    // By the column of the picture: a slice of odd width must not turn the phase of the next.
                    const unsigned c = std::min<unsigned>(color(outStart + i, r), 2);
                    ++Histograms[c][sample];
                    pixels[std::size_t(i) * 3 + c] = sample;
                }
                setData(plane, IRect(int(outStart), int(r), int(outStart + m), int(r) + 1), pixels.data(),
                        std::ptrdiff_t(pixels.size() * 2), format);
                ++written;
                steps.NextStep();
            }
            for (unsigned u = 0; u < MarginBottom; ++u)
                if (!read(l, w))
                    return false;
            l = t;
            outStart += m;
        }
        return true;
    };
    const bool whole = decode();
    if (!whole && !any)
        nothingDecoded();
    noteRowsMissing(written);
    if (!whole)
        return;

    if (BlackLevel.empty())
        BlackLevel = measuredBlack(sums, counts, Histograms, quint64(width) * height);
    const unsigned darkest = *std::min_element(BlackLevel.begin(), BlackLevel.begin() + 3);
    WhiteLevel = WhiteLevel > darkest ? WhiteLevel - darkest : 0;
    AutoNeutral = GetAutoWhiteBalance(Histograms, BlackLevel);
}

void Cr2FileStruct::ReadImage15(PixelPlane& plane, ProgressData* progress) {
    // A block is C - 2 luma samples and a pair of chroma samples: two pixels in each of C / 2 - 1 rows.
    const unsigned c = components;
    require(c == 4 || c == 6, ErrorText::DamagedFile);
    startImage(plane);
    const ProgressDataIsolation range(progress);
    ProgressHelper steps(progress);
    steps.setEstimate(int(std::min<quint64>(quint64(sliceWidths.size()) * height, INT_MAX)));
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    const unsigned rowsPerBlock = c / 2 - 1;
    std::vector<quint16> pixels(std::size_t(width) * 3);

    std::vector<quint16> slice;

    bool any = false;
    quint64 written = 0; // rows of slices
    const auto decode = [&] {
        unsigned outStart = 0;
        for (std::size_t k = 0; k < sliceWidths.size(); ++k) {
            const unsigned w = sliceWidths[k];
            const unsigned start = k == 0 ? MarginLeft : 0;
            // The pixels of the slice, within the picture's width.
            const unsigned stored = 2 * w / c;
            unsigned d = stored > start ? stored - start : 0;
            d = std::min(d, width > outStart ? width - outStart : 0);
            slice.assign(w, 0);
            for (unsigned u = 0; u < MarginTop; ++u) {
                if (!ReadScanline(slice.data(), w))
                    return false;
                any = true;
            }
            for (unsigned row = 0; row < height;) {
                if (!ReadScanline(slice.data(), w))
                    break;
                any = true;
                for (unsigned s = 0; s < rowsPerBlock && row < height; ++s, ++row) {
                    std::fill(pixels.begin(), pixels.end(), 0);
                    // Blocks that the slice does not hold whole are not read.
                    for (unsigned i = 0, h = start; i < d && h + c <= w; i += 2, h += c) {
                        const quint16* block = slice.data() + h;
                        const Chroma offsets = chromaOffsets(ModelId, samplingCode, block[c - 2], block[c - 1]);
                        for (unsigned half = 0; half < 2 && i + half < d; ++half) {
                            const int y = qint16(block[2 * s + half]);
                            const quint16 rgb[3] = {clamp16(y + offsets.red), clamp16(y + offsets.green),
                                                    clamp16(y + offsets.blue)};
                            for (unsigned channel = 0; channel < 3; ++channel) {
                                ++Histograms[channel][rgb[channel]];
                                pixels[std::size_t(i + half) * 3 + channel] = rgb[channel];
                            }
                        }
                    }
                    if (d > 0)
                        setData(plane, IRect(int(outStart), int(row), int(outStart + d), int(row) + 1), pixels.data(),
                                std::ptrdiff_t(pixels.size() * 2), format);
                    ++written;
                    steps.NextStep();
                }
            }
            for (unsigned u = 0; u < MarginBottom; ++u)
                if (!ReadScanline(slice.data(), w))
                    return false;
            outStart += d;
        }
        return true;
    };
    const bool whole = decode();
    if (!whole && !any)
        nothingDecoded();
    noteRowsMissing(written);
    if (!whole)
        return;
    if (BlackLevel.empty()) {
        const quint64 n = quint64(width) * height;
        const unsigned black =
            std::max({GetMinimum(Histograms[0], n), GetMinimum(Histograms[1], n), GetMinimum(Histograms[2], n)});
        BlackLevel.assign(3, static_cast<unsigned short>(black));
    }
    AutoNeutral = GetAutoWhiteBalance(Histograms, BlackLevel);
}

} // namespace Nirax::Document::FileFormat
