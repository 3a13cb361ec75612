#include "fileformat/raw/RawChecks.h"

#include "fileformat/Orientation.h"
#include "fileformat/SizeGuard.h"

#include <zlib.h>

namespace Nirax::Document::FileFormat {

QString sensorText(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end)).trimmed();
}

unsigned modelCrc(const QString& model) {
    const QByteArray bytes = model.trimmed().toLatin1();
    return unsigned(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

void checkGeometry(const CameraSensor& sensor, bool emptyAllowed) {
    const qint64 width = qint64(sensor.SensorWidth) - sensor.MarginLeft - sensor.MarginRight;
    const qint64 height = qint64(sensor.SensorHeight) - sensor.MarginTop - sensor.MarginBottom;
    // Margins larger than the sensor are never allowed; an empty side is held to the limits as one of length 1.
    const auto side = [emptyAllowed](qint64 length) { return emptyAllowed && length == 0 ? 1 : length; };
    checkedImageSize(side(width), side(height));
    checkedImageSize(side(sensor.SensorWidth), side(sensor.SensorHeight));
    // A decoded sensor row of up to four float samples a site must fit a buffer.
    checkedBufferSize({sensor.SensorWidth, 4, 4});
}

int patternSize(const CameraSensor& sensor) {
    return sensor.CFA6x6 ? 36 : 16;
}

void checkPattern(CameraSensor& sensor) {
    const auto [rows, columns] = sensor.CFARepeatPatternDIM;
    require(!sensor.CFAPattern.isEmpty() && (rows == 0) == (columns == 0), ErrorText::DamagedFile);
    const int needed = patternSize(sensor);
    require(sensor.CFAPattern.size() <= 64, ErrorText::DamagedFile);
    if (sensor.CFAPattern.size() < needed)
        sensor.CFAPattern.append(QByteArray(needed - sensor.CFAPattern.size(), '\0'));
    const int colors = sensor.ColorCount();
    for (int i = 0; i < needed; ++i)
        require(uchar(sensor.CFAPattern[i]) < colors, ErrorText::DamagedFile);
}

bool sensorImageInfo(CameraSensor& sensor, ISize stored, ISize shown, ImageInfoStruct& info) {
    info.width = shown.width;
    info.height = shown.height;
    info.bitsPerSample = int(sensor.BitsPerSample);
    info.channelCount = 1;
    info.colorSpace = ColorSpace::RGB;
    const bool picture = stored.width != 0 && stored.height != 0;
    checkSensor(sensor, !picture);
    return picture;
}

bool sensorImageInfo(CameraSensor& sensor, ISize stored, ImageInfoStruct& info) {
    return sensorImageInfo(sensor, stored, swapsSides(sensor.Orientation) ? stored.transposed() : stored, info);
}

} // namespace Nirax::Document::FileFormat
