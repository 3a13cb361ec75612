#include "fileformat/PlaneRows.h"

#include "datastorage/transfer/ChannelTransfer.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/SizeGuard.h"

namespace Nirax::Document::FileFormat {
namespace {

using namespace DataStorage;

/// Very wide pictures get bands of a half, a quarter and so on of a tile.
int bandHeight(std::size_t rowBytes) {
    constexpr std::size_t budget = 8 << 20;
    return int(std::bit_floor(std::clamp<std::size_t>(budget / std::max<std::size_t>(rowBytes, 1), 1, tileSide)));
}

} // namespace

int reductionFactor(const ISize& size, unsigned side, int largest) {
    const auto longer = unsigned(std::max(size.width, size.height));
    auto factor = unsigned(largest);
    while (factor > 1 && longer / factor < side)
        factor /= 2;
    return int(factor);
}

ISize reducedSize(const ISize& size, int factor) {
    return ISize(divideRoundingUp(size.width, factor), divideRoundingUp(size.height, factor));
}

void makeOpaque(PixelPlane& plane) {
    if (DataChannel* alpha = plane.channelWriteOnly(Channel::Alpha))
        withSampleType(alpha->type(), [&]<class T>(T) { alpha->fillRect(alpha->rect(), &fullScale<T>); });
}

void unpremultiply(PixelPlane& plane) {
    changeColorsByOpacity(plane, []<class T>(T color, T opacity, Channel) -> T {
        if (opacity == 0)
            return T(0);
        if constexpr (std::is_floating_point_v<T>) {
            return std::min(color / opacity, fullScale<T>);
        } else {
            const auto wide = (std::uint64_t(color) * fullScale<T> + opacity / 2) / opacity;
            return T(std::min<std::uint64_t>(wide, fullScale<T>));
        }
    });
}

RowBand::RowBand(const ISize& size, const PixelFormat& format)
    : m_size(size), m_format(format), m_rowBytes(checkedBufferSize({size.width, format.pixelSize()})),
      m_rows(bandHeight(m_rowBytes)), m_bytes(m_rowBytes * std::size_t(std::min(m_rows, size.height))) {}

void RowBand::moveTo(int y) {
    const int top = bandOf(y) * m_rows;
    m_area = IRect(0, top, m_size.width, std::min(top + m_rows, m_size.height));
}

const uchar* RowReader::row(int y) {
    if (!holds(y)) {
        moveTo(y);
        getData(*m_plane, m_area, m_bytes.data(), std::ptrdiff_t(m_rowBytes), m_format);
    }
    return address(y);
}

RowWriter::RowWriter(PixelPlane& plane, const PixelFormat& format, Coverage coverage)
    : RowBand(plane.size(), format), m_plane(&plane), m_coverage(coverage),
      m_visited(std::size_t(bandOf(plane.height())) + 1), m_rowsVisited(std::size_t(m_rows)) {}

uchar* RowWriter::row(int y) {
    if (!holds(y)) {
        flush();
        moveTo(y);
        // A band seen before is read back; a new one starts black, so that rows never written stay black.
        if (m_visited[std::size_t(bandOf(y))])
            getData(*m_plane, m_area, m_bytes.data(), std::ptrdiff_t(m_rowBytes), m_format);
        else if (m_coverage == Coverage::Partial)
            std::fill(m_bytes.begin(), m_bytes.end(), uchar(0));
        m_visited[std::size_t(bandOf(y))] = true;
        std::fill(m_rowsVisited.begin(), m_rowsVisited.end(), false);
    }
    m_rowsVisited[std::size_t(y - m_area.top)] = true;
    return address(y);
}

void RowWriter::flush() {
    setData(*m_plane, std::exchange(m_area, {}), m_bytes.data(), std::ptrdiff_t(m_rowBytes), m_format);
}

void RowWriter::flushWritten() {
    const IRect area = std::exchange(m_area, {});
    for (int top = area.top; top < area.bottom;) {
        if (!m_rowsVisited[std::size_t(top - area.top)]) {
            ++top;
            continue;
        }
        int bottom = top + 1;
        while (bottom < area.bottom && m_rowsVisited[std::size_t(bottom - area.top)])
            ++bottom;
        setData(*m_plane, IRect(0, top, area.right, bottom), m_bytes.data() + std::size_t(top - area.top) * m_rowBytes,
                std::ptrdiff_t(m_rowBytes), m_format);
        top = bottom;
    }
}

DecodeTargets::DecodeTargets(Requests requests, const ISize& size, const PixelFormat& format) {
    for (const auto& [plane, factor] : requests) {
        *plane =
            PixelPlane(format.channels() | ChannelSet{Channel::Alpha}, format.commonType(), reducedSize(size, factor));
        m_targets.push_back({RowWriter(*plane, format), factor, plane->size()});
    }
}

int DecodeTargets::rowsNeeded() const {
    const Target& finest = m_targets.front();
    return (finest.size.height - 1) * finest.factor + 1;
}

void DecodeTargets::keepWritten() {
    for (Target& target : m_targets)
        target.rows.flushWritten();
}

void DecodeTargets::finish() {
    for (Target& target : m_targets) {
        target.rows.flush();
        if (!target.rows.format().hasChannel(Channel::Alpha))
            makeOpaque(target.rows.plane());
    }
}

} // namespace Nirax::Document::FileFormat
