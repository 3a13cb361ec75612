#include "fileformat/raw/RowMosaic.h"

#include "datastorage/transfer/Transfer.h"

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

RowMosaic::RowMosaic(PixelPlane& plane, CameraSensor& sensor, ISize size, ProgressData* progress, int steps, bool alpha)
    : m_plane(plane), m_sensor(sensor), m_size(size), m_row(std::size_t(size.width) * 3), m_range(progress),
      m_steps(progress), m_stepsLeft(steps) {
    PixelPlane fresh(ChannelSet::standardChannels(ColorSpace::RGB, alpha), ChannelType::UInt16, size);
    m_plane.swap(fresh);
    m_format = m_plane.pixelFormat(ChannelFilter::Color);
    m_sensor.Histograms.assign(3, std::vector<unsigned>(65536, 0));
    m_steps.setEstimate(steps);
}

RowMosaic::~RowMosaic() {
    if (m_stepsLeft > 0)
        m_sensor.PictureCutShort = true;
}

void RowMosaic::clear() {
    std::fill(m_row.begin(), m_row.end(), quint16(0));
}

void RowMosaic::load(int y) {
    getData(m_plane, IRect(0, y, m_size.width, y + 1), m_row.data(), std::ptrdiff_t(m_row.size() * 2), m_format);
}

void RowMosaic::write(int y, bool step) {
    setData(m_plane, IRect(0, y, m_size.width, y + 1), m_row.data(), std::ptrdiff_t(m_row.size() * 2), m_format);
    if (step) {
        m_steps.NextStep();
        --m_stepsLeft;
    }
}

void RowMosaic::finish(quint64 sites) {
    if (m_sensor.BlackLevel.empty()) {
        // Under four sites there is no share to estimate by.
        if (sites >= 4)
            m_sensor.BlackLevel = {
                static_cast<unsigned short>(CameraSensor::GetMinimum(m_sensor.Histograms[0], sites / 4)),
                static_cast<unsigned short>(CameraSensor::GetMinimum(m_sensor.Histograms[1], sites / 2)),
                static_cast<unsigned short>(CameraSensor::GetMinimum(m_sensor.Histograms[2], sites / 4))};
        else
            m_sensor.BlackLevel = {0, 0, 0};
    }
    m_sensor.AutoNeutral = CameraSensor::GetAutoWhiteBalance(m_sensor.Histograms, m_sensor.BlackLevel);
}

bool StripWalk::read(BaseReadWrite& io, quint16* samples, unsigned count) {
    if (row == rowsPerStrip) {
        row = 0;
        if (next >= offsets.size() || offsets[next] >= quint64(io.Size()) || !io.Seek(qint64(offsets[next])))
            return false;
        ++next;
    }
    ++row;
    return io.ReadDecoded(samples, count) == int(count);
}

} // namespace Nirax::Document::FileFormat
