// Canon's built-in tables: lens figures by lens number, CIFF record names, the sensor margins and defaults of the CIFF
// cameras, the headerless PowerShot files and the colour matrices. Constant data; any thread.
#pragma once

#include "fileformat/raw/RawSupport.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace Nirax::Document::FileFormat::Canon {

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

extern const ColorMatrixTable crwMatrices;
extern const ColorMatrixTable cr2Matrices;

} // namespace Nirax::Document::FileFormat::Canon
