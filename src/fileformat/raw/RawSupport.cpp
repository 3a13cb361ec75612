#include "fileformat/raw/RawSupport.h"

#include "base/Progress.h"
#include "datastorage/transfer/Transfer.h"
#include "fileformat/PlaneRows.h"
#include "fileformat/jpeg/JpegFileStruct.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/TiffRaw.h"
#include "fileformat/tags/TagTypes.h"

#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Nirax::Document::FileFormat {

void readJpegPreview(BaseReadWrite& reader, quint64 offset, PixelPlane& plane, unsigned size, unsigned orientation,
                     ProgressData* progress) {
    require(offset < quint64(reader.Size()) && offset <= std::numeric_limits<unsigned>::max(), ErrorText::DamagedFile);
    JpegFileStruct jpeg(&reader, unsigned(offset));
    jpeg.ReadHeader(true, false);
    jpeg.ReadScaledImage(plane, unsigned(reductionFactor(jpeg.StoredSize(), size)), false, orientation, progress);
}

namespace {

/// The stored size of one preview; throws where its header cannot be read.
ISize storedJpegSize(BaseReadWrite& reader, const StoredJpeg& preview) {
    if (!preview.offset)
        return jpegBytesStoredSize(preview.bytes);
    require(preview.offset < quint64(reader.Size()) && preview.offset <= std::numeric_limits<unsigned>::max(),
            ErrorText::DamagedFile);
    JpegFileStruct jpeg(&reader, unsigned(preview.offset));
    jpeg.ReadHeader(false, false);
    return jpeg.StoredSize();
}

} // namespace

std::list<ISize> storedJpegSizes(BaseReadWrite& reader, const std::vector<StoredJpeg>& previews) {
    std::list<ISize> sizes;
    for (const StoredJpeg& preview : previews) {
        if (preview.offset == 0 && preview.bytes.isEmpty())
            continue;
        try {
            sizes.push_back(storedJpegSize(reader, preview));
        } catch (const FileFormatError&) {
        }
    }
    return sizes;
}

namespace {

/// The first value of a data node, or nothing when the node has none.
QVariant firstValue(const PContainerNode& container, const QByteArray& name) {
    return container.GetDataNode(name).GetValue(0);
}

/// The first value of a node as it stands (0 where the node has none), or the fallback where there is no node.
template <class T>
T number(const PContainerNode& container, const QByteArray& name, T fallback) {
    const PDataNode node = container.GetDataNode(name);
    if (node.IsEmpty())
        return fallback;
    const double value = node.GetValue(0).toDouble();
    if constexpr (std::is_integral_v<T>) {
        // Within the type's range, NaN as 0, before the conversion.
        const double max = double(std::numeric_limits<T>::max());
        return value > 0 ? T(std::min(value, max)) : T(0);
    } else {
        return T(value);
    }
}

} // namespace

void ExifToSensor(const PContainerNode& root, CameraSensor& sensor) {
    const PContainerNode ifd0 = root.FindContainer("TMP/IFD0");
    const PContainerNode exif = root.GetSubContainer("EXIF");
    if (const QVariant make = firstValue(ifd0, "Make"); make.isValid())
        sensor.Make = sensorText(make.toByteArray());
    if (const QVariant model = firstValue(ifd0, "Model"); model.isValid())
        sensor.Model = sensorText(model.toByteArray());
    if (const unsigned orientation = number<unsigned>(ifd0, "Orientation", 0); orientation >= 1 && orientation <= 8)
        sensor.Orientation = static_cast<unsigned short>(orientation);
    sensor.ExposureTime = number(exif, "ExposureTime", sensor.ExposureTime);
    sensor.ISO = number(exif, "ISOSpeedRatings", sensor.ISO);
    sensor.FocalLength = number(exif, "FocalLength", sensor.FocalLength);
    sensor.ApertureValue = number(exif, "MaxApertureValue", sensor.ApertureValue);
    sensor.ApertureValue = number(exif, "ApertureValue", sensor.ApertureValue);
    sensor.FNumber = number(exif, "FNumber", sensor.FNumber);
}

void setTableCalibration(CameraSensor& sensor) {
    sensor.Temperature1 = 2850.0;
    sensor.Temperature2 = 6500.0;
    sensor.AsShotNeutral.assign(sensor.ColorPlanes, 1.0);
    for (unsigned i = 0; i < std::min<unsigned>(sensor.ColorPlanes, 4); ++i)
        sensor.AsShotNeutral[i] = 1.0 / double(sensor.WhiteBalance[i]);
}

const ColorMatrixEntry& ColorMatrixTable::find(unsigned key) const {
    const auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const ColorMatrixEntry& entry, unsigned k) { return entry.key < k; });
    return found != entries.end() && found->key == key ? *found : fallback;
}

void ColorMatrixTable::apply(CameraSensor& sensor) const {
    const ColorMatrixEntry& entry = find(sensor.ModelId);
    const int rows = std::max(int(sensor.ColorPlanes), 3);
    const auto matrix = [&](const std::array<double, 12>& numbers) {
        DMatrix result({3, rows});
        for (int r = 0; r < std::min(rows, entry.planes); ++r)
            for (int c = 0; c < 3; ++c)
                result(r, c) = numbers[std::size_t(r) * 3 + std::size_t(c)];
        return result;
    };
    sensor.ColorMatrix1 = matrix(entry.first);
    sensor.ColorMatrix2 = entry.hasSecond ? matrix(entry.second) : sensor.ColorMatrix1;
}

// The one site of the colour, or the larger of the two greens.
void reduceMosaic(PixelPlane& plane, int factor) {
    using namespace DataStorage;
    const ISize size(std::max(1, plane.width() / factor), std::max(1, plane.height() / factor));
    PixelPlane reduced(plane.channelSet(), plane.channelType(), size);
    const PixelFormat format = plane.pixelFormat(ChannelFilter::Color);
    const int width = plane.width();
    std::vector<unsigned short> rows(std::size_t(width) * 3 * 2);
    std::vector<unsigned short> out(std::size_t(size.width) * 3);
    for (int y = 0; y < size.height; ++y) {
        const int top = y * factor, count = std::min(2, plane.height() - top);
        getData(plane, IRect(0, top, width, top + count), rows.data(), std::ptrdiff_t(width) * 3 * 2, format);
        std::fill(out.begin(), out.end(), 0);
        for (int x = 0; x < size.width; ++x)
            for (int dy = 0; dy < count; ++dy)
                for (int dx = 0; dx < 2 && x * factor + dx < width; ++dx)
                    for (int c = 0; c < 3; ++c) {
                        unsigned short& target = out[std::size_t(x) * 3 + std::size_t(c)];
                        target =
                            std::max(target, rows[(std::size_t(dy) * width + std::size_t(x * factor + dx)) * 3 + c]);
                    }
        setData(reduced, IRect(0, y, size.width, y + 1), out.data(), std::ptrdiff_t(out.size() * 2), format);
    }
    plane.swap(reduced);
}

} // namespace Nirax::Document::FileFormat
