// Canon's built-in tables: lens figures by lens number, CIFF record names, the sensor margins and defaults of the CIFF
// cameras, the headerless PowerShot files and the colour matrices. Constant data; any thread.
#pragma once

#include "fileformat/raw/RawSupport.h"

#include <QByteArray>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace Nirax::Document::FileFormat::Canon {

/// The named values of a sensor record and their places in it, the same in CIFF heaps and CR2 maker notes.
struct SensorField {
    const char* name;
    int index;
};
inline constexpr SensorField sensorFields[] = {
    {"SensorWidth", 1},           {"SensorHeight", 2},          {"SensorLeftBorder", 5},    {"SensorTopBorder", 6},
    {"SensorRightBorder", 7},     {"SensorBottomBorder", 8},    {"BlackMaskLeftBorder", 9}, {"BlackMaskTopBorder", 10},
    {"BlackMaskRightBorder", 11}, {"BlackMaskBottomBorder", 12}};

/// Shortest and longest focal length and the largest aperture at each, or nothing for a lens number not known.
std::vector<float> lensInfo(unsigned lensType);

/// A CIFF record's name by its tag word ("Unknown (0x...)" for one not known) and its value type code.
QByteArray ciffName(unsigned tag, unsigned length);
int ciffType(unsigned tag);

/// How much of the border that a CIFF file states is still masked, by model number.
struct CiffMargins {
    unsigned right, left, top;
    std::optional<unsigned> bottom;
};
CiffMargins ciffMargins(unsigned modelId);

/// A PowerShot file without a header, known by its size alone.
struct HeaderlessCamera {
    qint64 fileSize;
    const char* model;
    unsigned width, height, top, left, right;
    std::optional<unsigned> bottom;
    std::optional<float> red, blue;
    unsigned bits; ///< of its samples, packed in 16-bit words
};
const HeaderlessCamera* headerlessCamera(qint64 fileSize);

/// How a CR2 camera changes one margin that its sensor record gives: by taking `amount` off it (at least 0), or by
/// replacing it with `amount`.
struct MarginRule {
    bool fixed;
    unsigned amount;
    constexpr unsigned apply(qint64 base) const {
        return fixed ? amount : unsigned(std::clamp<qint64>(base - qint64(amount), 0, UINT_MAX));
    }
};
struct Cr2Margins {
    unsigned modelId;
    MarginRule right, bottom, left, top;
};
/// The rules of a CR2 model; null for a model that keeps the margins of its record.
const Cr2Margins* cr2Margins(unsigned modelId);

/// A CR2 maker-note entry's name by its tag ("Unknown (17)" for one not known).
QByteArray cr2MakerNoteName(unsigned tag);

/// The byte of the camera-info record that holds the camera's orientation; nothing for a model that keeps none
/// there. `firmware` is the firmware number (3.7.5 gives 375), or nothing when the file has no firmware entry.
std::optional<unsigned> cameraOrientationByte(unsigned modelId, std::optional<unsigned> firmware);

/// Whether the CR2 model's sensor starts its rows with green and blue (pattern 1 2 / 0 1) rather than red and green.
bool cr2GreenFirst(unsigned modelId);

extern const ColorMatrixTable crwMatrices;
extern const ColorMatrixTable cr2Matrices;

} // namespace Nirax::Document::FileFormat::Canon
