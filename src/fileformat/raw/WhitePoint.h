// Chromaticities, correlated colour temperature and tint, and the chromatic adaptation that the white point of a raw
// picture needs. Pure functions and values; any thread.
#pragma once

#include "base/Matrix.h"

#include <array>
#include <vector>

namespace Nirax::Document::FileFormat {

using ChromaXY = std::array<double, 2>;

/// A correlated colour temperature in kelvin with its tint (Robertson's method, tint scale -3000).
struct RawTemperature {
    double temperature = 0;
    double tint = 0;

    void SetChromaticity(const ChromaXY& xy);
    ChromaXY GetChromaticity() const;
};

/// X / (X + Y + Z), Y / (X + Y + Z); the D50 white for a sum that is not positive.
ChromaXY XYZtoXY(const std::vector<double>& xyz);
/// With x and y kept inside the spectrum's triangle.
std::vector<double> XYtoXYZ(const ChromaXY& xy);
ChromaXY PCStoXY();
std::vector<double> PCStoXYZ();
/// Bradford adaptation of XYZ seen under white1 to white2.
DMatrix MapWhiteMatrix(const ChromaXY& white1, const ChromaXY& white2);

/// A temperature or tint rounded half away from zero and saturated to the 16-bit field.
unsigned short kelvinField(double kelvin);
short tintField(double tint);

} // namespace Nirax::Document::FileFormat
