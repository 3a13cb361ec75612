// Between the image data of a PNG file and planes, line by line.
#include "base/Parallel.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/RowViews.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/codec/PieceDeflater.h"
#include "fileformat/codec/ZipCodecs.h"
#include "fileformat/png/PngFileStruct.h"

#include <QScopeGuard>

#include <numeric>
#include <span>

namespace Nirax::Document::FileFormat {
namespace {

using DataStorage::fullScale;

/// Which pixels of a scan line go where in a row of a plane.
struct Placement {
    int count, sourceStep, first, step;

    Placement(const PngPass& pass, int passWidth, int factor)
        : sourceStep(std::max(factor / pass.columnStep, 1)), first(pass.firstColumn / factor),
          step(std::max(pass.columnStep / factor, 1)) {
        count = divideRoundingUp(passWidth, sourceStep);
    }
};

/// Turns the samples of a line into the pixels of a plane, whose samples are of type T.
template <class T, class Loader>
class PixelConverter {
public:
    PixelConverter(const PngHeader& header, const PngColors& colors, const PixelFormat& format)
        : m_colors(colors), m_samples(std::size_t(header.samplesPerPixel())), m_channels(std::size_t(format.count())),
          m_paletted(header.colorType == PngHeader::Palette) {
        if (!m_paletted && Loader::bits >= 8)
            return;
        for (unsigned sample = 0; sample <= maxSample; ++sample)
            m_table.push_back(m_paletted ? paletteEntry(sample, format) : keyed({quint16(sample)}));
    }

    void convert(const uchar* line, const Placement& place, uchar* row) const {
        const Loader samples(line);
        if (!m_table.empty()) {
            forEachPixel(place, row, [&](std::size_t x) { return m_table[samples[x]]; });
        } else if (m_colors.key) {
            forEachPixel(place, row, [&](std::size_t x) { return keyed(gather<PngColors::Triple>(samples, x)); });
        } else if (place.sourceStep == 1 && place.step == 1) {
            std::memcpy(row, line, std::size_t(place.count) * m_channels * sizeof(T));
        } else {
            forEachPixel(place, row, [&](std::size_t x) { return gather<Pixel>(samples, x); });
        }
    }

private:
    using Pixel = std::array<T, 4>;
    static constexpr unsigned maxSample = (1u << Loader::bits) - 1;

    template <class Samples>
    Samples gather(const Loader& samples, std::size_t x) const {
        Samples pixel{};
        for (std::size_t i = 0; i < std::min(m_samples, pixel.size()); ++i)
            pixel[i] = samples[x * m_samples + i];
        return pixel;
    }

    template <class PixelAt>
    void forEachPixel(const Placement& place, uchar* row, PixelAt pixelAt) const {
        for (int i = 0; i < place.count; ++i) {
            const Pixel pixel = pixelAt(std::size_t(i) * place.sourceStep);
            uchar* out = row + std::size_t(place.first + i * place.step) * m_channels * sizeof(T);
            for (std::size_t channel = 0; channel < std::min(m_channels, pixel.size()); ++channel)
                storeUnaligned(out + channel * sizeof(T), pixel[channel]);
        }
    }

    /// An index beyond the palette is black, and one beyond the alpha table opaque.
    Pixel paletteEntry(unsigned index, const PixelFormat& format) const {
        Pixel pixel{};
        if (index < m_colors.palette.size())
            std::ranges::copy(m_colors.palette[index], pixel.begin());
        if (const auto& alpha = m_colors.paletteAlpha)
            pixel[std::size_t(format.count() - 1)] = index < alpha->size() ? uchar(alpha->at(index)) : fullScale<T>;
        return pixel;
    }

    /// A colour scaled to the plane's range, and the alpha that the key gives it. A background colour is only a
    /// suggestion for showing the picture: the key stays transparent.
    Pixel keyed(const PngColors::Triple& color) const {
        Pixel pixel{};
        std::ranges::transform(color, pixel.begin(),
                               [](quint16 sample) { return T(sample * (fullScale<T> / maxSample)); });
        pixel[std::min(m_samples, color.size())] = color == m_colors.key ? 0 : fullScale<T>;
        return pixel;
    }

    const PngColors& m_colors;
    std::size_t m_samples;
    std::size_t m_channels;
    bool m_paletted;
    std::vector<Pixel> m_table; ///< The pixel of each sample, for palettes and for greys of less than a byte.
};

/// Data that end early are tolerated, so a file gets credit for a little more than it holds.
void requirePlausible(const PngHeader& header, std::span<const ChunkPlace> imageData) {
    constexpr qint64 credit = 4096;
    const qint64 coded = std::transform_reduce(imageData.begin(), imageData.end(), credit, std::plus(),
                                               std::mem_fn(&ChunkPlace::length));
    requireBackedByFile({header.bytesFor(header.size.width), header.size.height}, coded, Expansion::deflate);
}

int linesIn(std::span<const PngPass> passes, const ISize& picture) {
    return std::transform_reduce(passes.begin(), passes.end(), 0, std::plus(),
                                 [&](const PngPass& pass) { return pass.sizeIn(picture).height; });
}

void gatherLine(const uchar* row, const PngPass& pass, int count, std::size_t pixelBytes, uchar* line) {
    if (pass.columnStep == 1) {
        std::memcpy(line, row, std::size_t(count) * pixelBytes);
        return;
    }
    for (int i = 0; i < count; ++i)
        std::memcpy(line + i * pixelBytes, row + (pass.firstColumn + i * pass.columnStep) * pixelBytes, pixelBytes);
}

/// Filtered lines of a pass come in pieces of about this many bytes, a few times as many pieces as cores at once.
constexpr std::size_t pieceBytes = 512 * 1024;

int piecesAtOnce() {
    return 4 * idealThreadCount();
}

/// The filtered lines of one pass. Any range of rows can be made by itself, on any thread: a line's filter depends only
/// on it and the line above.
struct FilteredLines {
    const PixelPlane& plane;
    const PixelFormat& format;
    const PngHeader& header;
    const PngPass& pass;
    int width = pass.sizeIn(header.size).width;
    std::size_t lineBytes = std::size_t(header.bytesFor(width));

    /// Each line with its filter's byte in front, for rows [top, bottom) of the pass.
    std::vector<uchar> filter(int top, int bottom) const {
        RowReader rows(plane, format);
        PngFilterChooser filters(lineBytes, header.bytesFor(1));
        std::vector<uchar> filtered;
        filtered.reserve(std::size_t(bottom - top) * (1 + lineBytes));
        for (int row = std::max(top - 1, 0); row < bottom; ++row) {
            gatherLine(rows.row(pass.firstRow + row * pass.rowStep), pass, width, std::size_t(header.bytesFor(1)),
                       filters.line());
            if (header.bitDepth == 16)
                qToBigEndian<quint16>(filters.line(), width * header.samplesPerPixel(), filters.line());
            // The line above the piece only primes the chooser.
            const std::span<const uchar> line = filters.filterLine();
            if (row >= top)
                filtered.insert(filtered.end(), line.begin(), line.end());
        }
        return filtered;
    }
};

} // namespace

void PngFileStruct::ReadScanLine(std::span<uchar> row) {
    m_filtered.resize(1 + row.size());
    m_dataEnded = m_dataEnded || ReadDecoded(m_filtered.data(), unsigned(m_filtered.size())) < std::ssize(m_filtered);
    if (m_dataEnded)
        return;
    uchar* bytes = m_filtered.data() + 1;
    if (header.bitDepth == 16) // Filters relate bytes of equal significance only, so the swap may come first.
        qFromBigEndian<quint16>(bytes, std::ssize(row) / 2, bytes);
    unfilter(PngFilter(m_filtered.front()), bytes, row, header.bytesFor(1));
}

template <class T, class Loader>
void PngFileStruct::Processing(DecodeTargets& targets, ProgressData* progress) {
    const PixelConverter<T, Loader> converter(header, m_colors, targets.front().rows.format());
    std::vector<PngPass> passes = passesOf(header.size, header.interlaced);
    std::erase_if(passes, [&](const PngPass& pass) { return !pass.serves(targets.front().factor); });
    const ISize needed(header.size.width, targets.rowsNeeded());

    // Without interlacing a step is a row of the finest target, and the lines between are only passed over. The
    // passes of an interlaced picture revisit its rows, so there a step is a line read, and they are counted as such.
    const int factor = header.interlaced ? 1 : targets.front().factor;
    CountedSteps steps(progress, header.interlaced ? linesIn(passes, needed) : targets.front().size.height);
    std::vector<uchar> line;
    for (const PngPass& pass : passes) {
        const int width = pass.sizeIn(header.size).width;
        line.assign(std::size_t(header.bytesFor(width)), 0);
        for (int y = pass.firstRow; y < needed.height; y += pass.rowStep) {
            ReadScanLine(line);
            for (DecodeTargets::Target& target : targets)
                if (pass.serves(target.factor) && y % target.factor == 0)
                    converter.convert(line.data(), {pass, width, target.factor}, target.rows.row(y / target.factor));
            if (y % factor == 0)
                steps.NextStep();
        }
    }
}

/// The CgBI variant stores blue first.
PixelFormat PngFileStruct::decodedFormat() const {
    PixelFormat format(standardChannels(m_colorSpace, false), header.sampleType());
    if (has(ChunkType::CgBI) && header.colorSamples() == 3)
        format = PixelFormat({Channel::Blue, Channel::Green, Channel::Red}, header.sampleType());
    if (header.hasAlpha() || m_colors.key || m_colors.paletteAlpha)
        format.addChannel(Channel::Alpha, header.sampleType());
    return format;
}

void PngFileStruct::decode(DecodeTargets::Requests requests, ProgressData* progress) {
    requirePlausible(header, m_imageData);
    ReadtRNS();
    ReadbKGD();
    const PixelFormat format = decodedFormat();
    for (auto* color : {&m_colors.key, &m_colors.background})
        if (*color && format.channel(0) == Channel::Blue)
            std::ranges::reverse(**color);
    DecodeTargets targets(requests, header.size, format);

    PngProxy proxy(Device(), m_imageData);
    SetCodec(std::make_shared<Codecs::PngZipCodec>(&proxy, has(ChunkType::CgBI), Codecs::ZlibStream::defaultLevel));
    const auto release = qScopeGuard([this] { ReleaseCodec(); });
    m_dataEnded = false;
    // A stop, or data that the codec refuses, ends the decoding at that line: the lines before it stay.
    keepingWrittenRows(
        [&] {
            switch (header.bitDepth) {
            case 1: Processing<uchar, LoadArray1pixel>(targets, progress); break;
            case 2: Processing<uchar, LoadArray2pixel>(targets, progress); break;
            case 4: Processing<uchar, LoadArray4pixel>(targets, progress); break;
            case 8: Processing<uchar, LoadArray8>(targets, progress); break;
            default: Processing<quint16, LoadArray16>(targets, progress);
            }
        },
        [&] { targets.keepWritten(); });
    if (targets.front().factor == 1)
        proxy.FinishReading();
    targets.finish();
}

void PngFileStruct::WriteImage(const PixelPlane& plane, int level, ProgressData* progress) {
    const PixelFormat format(standardChannels(plane.channelSet().colorSpace(), header.hasAlpha()), header.sampleType());
    const std::vector<PngPass> passes = passesOf(header.size, header.interlaced);

    CountedSteps steps(progress, linesIn(passes, header.size));
    PngProxy proxy(Device());
    Codecs::PieceDeflater stream(&proxy, level);
    const int pieceCount = piecesAtOnce();
    for (const PngPass& pass : passes) {
        const FilteredLines lines{plane, format, header, pass};
        const int rows = pass.sizeIn(header.size).height;
        const int rowsInPiece = std::max(int(pieceBytes / (1 + lines.lineBytes)), 1);
        for (int first = 0; first < rows; first += rowsInPiece * pieceCount) {
            const int pieces = std::min(divideRoundingUp(rows - first, rowsInPiece), pieceCount);
            auto filtered = std::vector<std::vector<uchar>>(std::size_t(pieces));
            // The steps count lines as they are filtered, which is as good a measure as any of the whole work.
            parallelFor(pieces, [&](int i) {
                const int top = first + i * rowsInPiece, bottom = std::min(top + rowsInPiece, rows);
                require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
                filtered[std::size_t(i)] = lines.filter(top, bottom);
                for (int row = top; row < bottom; ++row)
                    steps.NextStep();
            });
            stream.write(filtered);
        }
    }
    stream.finish();
    proxy.Flush();
}

} // namespace Nirax::Document::FileFormat
