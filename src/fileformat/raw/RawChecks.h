// The checks that every raw reader makes on what its metadata pass has read, before any allocation, and the one way to
// turn a camera's text fields into text. They throw FileFormatError "Damaged file!" on a file that fails them. Any
// thread.
#pragma once

#include "fileformat/FileFormatError.h"
#include "fileformat/raw/CameraSensor.h"

namespace Nirax::Document::FileFormat {

/// Text stored in a file as bytes (Make, Model, firmware, serials): cut at the first NUL, Latin-1, trimmed.
QString sensorText(const QByteArray& bytes);
/// The CRC-32 (zlib, start 0) of the trimmed Latin-1 model name, the key of tables for files without a model number.
unsigned modelCrc(const QString& model);

/// The sensor size and the margins, in 64 bits: the visible part must be a picture within the size limits, and each
/// row and the whole mosaic within the buffer limits. Where `emptyAllowed`, a visible part or a sensor of no rows or no
/// columns passes: a metadata pass keeps such a file's facts, and every request that reads more refuses it after.
void checkGeometry(const CameraSensor& sensor, bool emptyAllowed = false);

/// The size of the pattern that the sensor's layout needs: 36 for 6 x 6, else 16.
int patternSize(const CameraSensor& sensor);
/// Pads a short pattern with zeros and requires every cell to name one of the sensor's colours. An empty pattern of
/// a mosaic sensor is refused; so is a stated repeat size of 0.
void checkPattern(CameraSensor& sensor);

/// Both of the above, as every reader calls them after its metadata pass.
inline void checkSensor(CameraSensor& sensor, bool emptyAllowed = false) {
    checkGeometry(sensor, emptyAllowed);
    if (sensor.MosaicType != int(MosaicKind::None))
        checkPattern(sensor);
}

/// The image facts of a sensor whose metadata pass is done: the size as shown, the stated depth, one channel whatever
/// the number of its colours, RGB; the sample type is the caller's to set. A sensor whose stored picture has no rows or
/// columns still fills them, and gives false. Throws "Damaged file!" where the sensor fails the checks above.
bool sensorImageInfo(CameraSensor& sensor, ISize stored, ISize shown, ImageInfoStruct& info);
/// The same for a picture shown as stored, turned by the sensor's orientation.
bool sensorImageInfo(CameraSensor& sensor, ISize stored, ImageInfoStruct& info);

/// The metadata pass of a file structure's own GetImageInfo(), called on the structure just built: on a root of its
/// own, which nothing keeps. A file that it cannot read is "Damaged file!", as for every other request.
template <class Structure>
void readMetaDataForFacts(Structure& structure) {
    require(structure.ReadMetaData(PContainerNode()), ErrorText::DamagedFile);
}

} // namespace Nirax::Document::FileFormat
