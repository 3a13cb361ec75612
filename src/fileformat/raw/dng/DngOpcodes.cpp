#include "fileformat/raw/dng/DngOpcodes.h"

#include "base/Rounding.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/BaseReadWrite.h"

#include <QBuffer>

#include <cmath>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

constexpr quint32 idMapPolynomial = 8;
/// Opcodes for versions after this one are skipped.
constexpr quint32 newestVersion = 0x01040000;
constexpr unsigned char fourColorOrder[4] = {0, 2, 1, 3};

template <class T>
void mapSamples(DataChannel& channel, const IRect& area, unsigned rowPitch, unsigned colPitch,
                const std::vector<double>& coefficients, double scale) {
    // The rows and columns that the pitches pick, counted from the plane's origin; a pitch may be any 32-bit number.
    const qint64 firstRow = (qint64(area.top) + rowPitch - 1) / rowPitch * rowPitch;
    const qint64 firstColumn = (qint64(area.left) + colPitch - 1) / colPitch * colPitch;
    if (firstColumn >= area.right)
        return;
    const int width = area.right - int(firstColumn);
    std::vector<T> row(std::size_t(width), T{});
    for (qint64 y = firstRow; y < area.bottom; y += rowPitch) {
        const IRect line(int(firstColumn), int(y), area.right, int(y) + 1);
        getData(channel, line, row.data(), std::ptrdiff_t(width * sizeof(T)));
        for (qint64 x = 0; x < width; x += colPitch) {
            const double value = double(row[std::size_t(x)]) / scale;
            // The sum of c[i] v^i, each power by one more multiplication.
            double result = 0, power = 1;
            for (const double coefficient : coefficients) {
                result += coefficient * power;
                power *= value;
            }
            result *= scale;
            // A 16-bit sample drops the fraction and saturates at both ends; an infinite coefficient times a
            // sample of 0 is NaN, which stores 0.
            if constexpr (std::is_same_v<T, quint16>)
                row[std::size_t(x)] = truncateTo<quint16>(result);
            else
                row[std::size_t(x)] = float(std::min(result, 1.0));
        }
        setData(channel, line, row.data(), std::ptrdiff_t(width * sizeof(T)));
    }
}

} // namespace

MapPolynomial::MapPolynomial(const IRect& area, unsigned plane, unsigned planes, unsigned rowPitch, unsigned colPitch,
                             std::vector<double> coefficients, bool fourColor)
    : m_area(area), m_plane(plane), m_planes(planes), m_rowPitch(rowPitch), m_colPitch(colPitch),
      m_coefficients(std::move(coefficients)), m_fourColor(fourColor) {}

bool MapPolynomial::valid() const {
    return m_rowPitch > 0 && m_colPitch > 0 && m_plane < 4 && !m_coefficients.empty()
           && m_coefficients.size() <= maxDegree + 1;
}

void MapPolynomial::Apply(PixelPlane& plane, quint16 whiteLevel) const {
    const IRect area = m_area & plane.rect();
    if (area.isEmpty())
        return;
    const ChannelType type = plane.channelType();
    if (type != ChannelType::UInt16 && type != ChannelType::Float)
        return;
    const double scale = type == ChannelType::Float ? 1.0 : double(std::max<quint16>(whiteLevel, 1));

    // The file's planes from the first one on, `planes` of them (0: all that follow). A four-colour sensor keeps
    // its second and third planes in each other's channels, so each plane is looked up on its own.
    const ChannelList channels(plane.channelSet(ChannelFilter::Color));
    const quint64 count = quint64(channels.count());
    const quint64 end = m_planes == 0 ? count : std::min<quint64>(quint64(m_plane) + m_planes, count);
    for (quint64 filePlane = m_plane; filePlane < end; ++filePlane) {
        const quint64 position = m_fourColor && filePlane < 4 ? fourColorOrder[filePlane] : filePlane;
        if (position >= count)
            continue;
        DataChannel* data = plane.channelReadWrite(channels[int(position)]);
        if (type == ChannelType::Float)
            mapSamples<float>(*data, area, m_rowPitch, m_colPitch, m_coefficients, scale);
        else
            mapSamples<quint16>(*data, area, m_rowPitch, m_colPitch, m_coefficients, scale);
    }
}

OpcodeList CreateOpcodeList(const QByteArray& data, bool fourColor) {
    OpcodeList list;
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    BaseReadWrite reader(&buffer, bigEndian);
    try {
        const quint32 count = reader.ReadLong();
        for (quint32 n = 0; n < count && reader.BytesLeft() > 0; ++n) {
            const quint32 id = reader.ReadLong();
            const quint32 version = reader.ReadLong();
            reader.ReadLong();
            const quint32 length = reader.ReadLong();
            const qint64 next = reader.Position() + length;
            if (id == idMapPolynomial && version <= newestVersion) {
                quint32 values[9];
                for (quint32& value : values)
                    value = reader.ReadLong();
                const auto [top, left, bottom, right, plane, planes, rowPitch, colPitch, degree] = values;
                if (degree > MapPolynomial::maxDegree) {
                    reader.Seek(next);
                    continue;
                }
                std::vector<double> coefficients(degree + 1);
                for (double& coefficient : coefficients) {
                    coefficient = reader.ReadDouble();
                    if (std::isnan(coefficient))
                        coefficient = 0.0;
                }
                const auto clip = [](quint32 value) { return int(std::min<quint32>(value, INT_MAX)); };
                const IRect area = IRect(clip(left), clip(top), clip(right), clip(bottom));
                auto opcode = std::make_shared<MapPolynomial>(area, plane, planes, rowPitch, colPitch,
                                                              std::move(coefficients), fourColor);
                if (opcode->valid())
                    list.push_back(std::move(opcode));
                // The next opcode follows the parameters read: the byte count of this one is not consulted.
                continue;
            }
            require(reader.Seek(next) && next <= reader.Size(), ErrorText::ReadError);
        }
    } catch (const FileFormatError&) {
        // The opcodes completed so far stand.
    }
    return list;
}

void ApplyOpcodeList(PixelPlane& plane, const OpcodeList& list, unsigned whiteLevel) {
    for (const Opcode& opcode : list)
        opcode->Apply(plane, quint16(whiteLevel));
}

} // namespace Nirax::Document::FileFormat
