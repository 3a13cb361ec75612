// Matrices from primaries, chromatic adaptation and the naming of white points. Pure functions; those that return
// false leave their output untouched.
#pragma once

#include "cmm/Coordinates.h"
#include "cmm/FixedPoint.h"

#include <QString>

namespace Nirax::CMM {

inline vec3real_t ToVector(const sCIEXYZ& xyz) {
    return {xyz.X, xyz.Y, xyz.Z};
}

inline sCIEXYZ ToXYZ(const vec3real_t& vector) {
    return {vector[0], vector[1], vector[2]};
}

/// The matrix that takes linear RGB (1, 1, 1) to the white point with Y = 1.
bool BuildRGB2XYZ_TransferMatrix(mat33real_t& out, const sCIExyY& white, const sCIExyYTriple& primaries);

/// Von Kries scaling in a cone space; null stands for Bradford's.
bool AdaptationMatrix(mat33real_t& out, const sCIEXYZ& source, const sCIEXYZ& destination,
                      const mat33real_t* cone = nullptr);
bool AdaptMatrixToD50(mat33real_t& matrix, const sCIExyY& sourceWhite);
bool AdaptMatrixFromD50(mat33real_t& matrix, const sCIExyY& destinationWhite);
bool AdaptToIlluminant(sCIEXYZ& out, const sCIEXYZ& sourceWhite, const sCIEXYZ& illuminant, const sCIEXYZ& value);

/// A standard illuminant's name or a correlated colour temperature; the short form is empty where there is neither.
QString IdentifyWhitePoint(const sCIExyY& white);
QString ShortIdentifyWhitePoint(const sCIExyY& white);

} // namespace Nirax::CMM
