#include "fileformat/raw/MosaicRows.h"

#include "fileformat/SizeGuard.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {
template <class Sample>
constexpr ChannelType sampleType = std::is_integral_v<Sample> ? ChannelType::UInt16 : ChannelType::Float;

PixelPlane& replaced(PixelPlane& mosaic, const CameraSensor& sensor, ChannelType type, int factor) {
    mosaic = PixelPlane(sensor.MosaicChannels(), type, reducedSize(sensor.VisibleSize(), factor));
    return mosaic;
}
} // namespace

template <class Sample>
MosaicWriter<Sample>::MosaicWriter(PixelPlane& mosaic, CameraSensor& sensor, int factor)
    : m_sensor(sensor), m_rows(replaced(mosaic, sensor, sampleType<Sample>, std::max(factor, 1)),
                               PixelFormat(sensor.MosaicChannels(), sampleType<Sample>)),
      m_size(reducedSize(sensor.VisibleSize(), std::max(factor, 1))), m_visible(sensor.VisibleSize()),
      m_factor(std::max(factor, 1)), m_colors(sensor.ColorCount()), m_counts(std::size_t(m_colors)) {
    if constexpr (std::is_integral_v<Sample>) {
        sensor.Histograms.assign(std::size_t(m_colors), std::vector<unsigned>(65536));
    }
}

template <class Sample>
void MosaicWriter<Sample>::finish(Black black) {
    m_rows.flush();
    if constexpr (std::is_integral_v<Sample>) {
        if (black == Black::Estimate && m_sensor.BlackLevel.empty())
            for (int c = 0; c < m_colors; ++c)
                m_sensor.BlackLevel.push_back(
                    static_cast<unsigned short>(CameraSensor::GetMinimum(m_sensor.Histograms[c], m_counts[c])));
        m_sensor.AutoNeutral = CameraSensor::GetAutoWhiteBalance(m_sensor.Histograms, m_sensor.BlackLevel);
    }
}

template class MosaicWriter<quint16>;
template class MosaicWriter<float>;

StripCursor::StripCursor(BaseReadWrite& io, std::vector<quint64> offsets, std::vector<quint64> byteCounts,
                         unsigned rowsPerPiece)
    : m_io(io), m_offsets(std::move(offsets)), m_byteCounts(std::move(byteCounts)), m_rowsPerPiece(rowsPerPiece) {
    m_byteCounts.resize(m_offsets.size(), 0);
}

bool StripCursor::beginRow(unsigned y) {
    const std::ptrdiff_t piece = m_rowsPerPiece == 0 ? 0 : std::ptrdiff_t(y / m_rowsPerPiece);
    if (piece != m_current) {
        m_current = piece;
        m_present = std::size_t(piece) < m_offsets.size() && m_offsets[std::size_t(piece)] < quint64(m_io.Size())
                    && m_io.Seek(qint64(m_offsets[std::size_t(piece)]));
        if (m_present)
            m_io.GetCodec()->Reset();
    }
    return m_present;
}

} // namespace Nirax::Document::FileFormat
