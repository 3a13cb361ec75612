#include "fileformat/tiff/codec/TiffSGILogCodecs.h"

#include "fileformat/tiff/TiffFileStruct.h"
#include "fileformat/tiff/codec/LogLuv.h"

#include <span>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

/// Shifts one more byte into every pixel of the row. A control byte of 128 or more announces a run, any other so many
/// plain bytes.
void readBytePlane(BaseReadWrite& io, std::span<quint32> pixels) {
    constexpr std::size_t firstRun = 128, shortestRun = 2;
    while (!pixels.empty()) {
        const std::size_t control = io.GetChar();
        const bool isRun = control >= firstRun;
        const uchar repeated = isRun ? io.GetChar() : 0;
        const std::size_t length = std::min(isRun ? control - firstRun + shortestRun : control, pixels.size());
        for (quint32& pixel : pixels.first(length))
            pixel = pixel << 8 | (isRun ? repeated : io.GetChar());
        pixels = pixels.subspan(length);
    }
}

} // namespace

template <int PixelBits>
SGILogCodec<PixelBits>::SGILogCodec(TiffFileStruct* file) : TiffCodec(file) {
    requireLayout(PixelBits == 16 ? 1 : 3, 16);
    require(file->Directory().sampleFormat != TiffSampleFormat::Float, ErrorText::DamagedFile);
    m_pixels.resize(std::size_t(m_width));
}

template <int PixelBits>
int SGILogCodec<PixelBits>::DecodeRow(quint16* rows, int count) {
    return decodeRows(rows, count, [this](quint16* row) { ReadRow(row); });
}

template <int PixelBits>
void SGILogCodec<PixelBits>::ReadRow(quint16* samples) {
    if constexpr (PixelBits == 24) {
        for (quint32& pixel : m_pixels)
            for (int byte = 0; byte < PixelBits / 8; ++byte)
                pixel = pixel << 8 | m_io->GetChar();
    } else {
        for (int byte = 0; byte < PixelBits / 8; ++byte)
            readBytePlane(*m_io, m_pixels);
    }

    for (const quint32 pixel : m_pixels) {
        if constexpr (PixelBits == 16) {
            *samples++ = DecodePixel16(quint16(pixel));
        } else {
            const auto [r, g, b] = PixelBits == 24 ? DecodePixel24(pixel) : DecodePixel32(pixel);
            samples = std::ranges::copy(std::array{r, g, b}, samples).out;
        }
    }
}

template class SGILogCodec<16>;
template class SGILogCodec<24>;
template class SGILogCodec<32>;

} // namespace Nirax::Document::FileFormat::Codecs
