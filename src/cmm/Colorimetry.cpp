#include "cmm/Colorimetry.h"

#include "cmm/Isotemperature.h"

#include <cmath>
#include <optional>

namespace Nirax::CMM {

namespace {

constexpr mat33real_t Bradford{
    {{{0.8951f, 0.2664f, -0.1614f}, {-0.7502f, 1.7135f, 0.0367f}, {0.0389f, -0.0685f, 1.0296f}}}};

struct NamedWhite {
    const char* name;
    sCIExyY white;
};

constexpr NamedWhite NamedWhites[] = {
    {"CIE illuminant A", {0.4476f, 0.4074f, 1}},
    {"CIE illuminant C", {0.3101f, 0.3162f, 1}},
    {"D65 (daylight)", {0.3127f, 0.3291f, 1}},
};

// Empty for a white that is no standard illuminant.
QString IlluminantName(const sCIExyY& white) {
    const auto matches = [&](const sCIExyY& known) {
        const float dx = white.x - known.x;
        const float dy = white.y - known.y;
        return dx * dx + dy * dy <= 5e-6f;
    };
    for (const NamedWhite& named : NamedWhites)
        if (matches(named.white))
            return QString::fromLatin1(named.name);
    for (int kelvin = 4000; kelvin <= 14900; kelvin += 100) {
        sCIExyY daylight;
        daylight.SetWhitePointFromTemp(kelvin);
        if (matches(daylight))
            return QStringLiteral("D%1").arg(kelvin / 100);
    }
    return {};
}

// Robertson's method: interpolates between the two isotherms on either side of the white.
std::optional<int> CorrelatedTemperature(const sCIExyY& white) {
    const float divisor = 6 * white.y - white.x + 1.5f;
    const float u = 2 * white.x / divisor;
    const float v = 3 * white.y / divisor;
    const auto distance = [&](const Isotherm& line) {
        const float slope = float(line.slope);
        return ((v - float(line.v)) - slope * (u - float(line.u))) / std::sqrt(1 + slope * slope);
    };

    for (std::size_t i = 1; i < std::size(Isotherms); ++i) {
        const Isotherm& hotter = Isotherms[i - 1];
        const Isotherm& cooler = Isotherms[i];
        const float before = distance(hotter);
        const float after = distance(cooler);
        if (before / after < 0) {
            const float kelvin =
                1e6f / (float(hotter.mirek) + float(cooler.mirek - hotter.mirek) * before / (before - after));
            return kelvin > 0 ? std::optional(roundTo(kelvin)) : std::nullopt;
        }
    }
    return std::nullopt;
}

bool AdaptMatrix(mat33real_t& matrix, const sCIEXYZ& source, const sCIEXYZ& destination) {
    mat33real_t adaptation;
    if (!AdaptationMatrix(adaptation, source, destination))
        return false;
    matrix = adaptation * matrix;
    return true;
}

} // namespace

bool BuildRGB2XYZ_TransferMatrix(mat33real_t& out, const sCIExyY& white, const sCIExyYTriple& primaries) {
    const auto xyz = [](const sCIExyY& c) { return vec3real_t{c.x, c.y, 1 - c.x - c.y}; };
    const auto chromaticities = mat33real_t::FromColumns(xyz(primaries.Red), xyz(primaries.Green), xyz(primaries.Blue));
    mat33real_t inverse;
    if (!chromaticities.InverseTo(inverse))
        return false;
    const sCIEXYZ unitWhite = sCIEXYZ().Set(sCIExyY{white.x, white.y, 1});
    out = chromaticities * mat33real_t::Diagonal(inverse * ToVector(unitWhite));
    return true;
}

bool AdaptationMatrix(mat33real_t& out, const sCIEXYZ& source, const sCIEXYZ& destination, const mat33real_t* cone) {
    const mat33real_t& toCones = cone ? *cone : Bradford;
    mat33real_t fromCones;
    if (!toCones.InverseTo(fromCones))
        return false;
    const vec3real_t from = toCones * ToVector(source);
    const vec3real_t to = toCones * ToVector(destination);
    const vec3real_t gains{to[0] / from[0], to[1] / from[1], to[2] / from[2]};
    if (!std::ranges::all_of(gains, [](float gain) { return std::isfinite(gain); }))
        return false;
    out = fromCones * (mat33real_t::Diagonal(gains) * toCones);
    return true;
}

bool AdaptMatrixToD50(mat33real_t& matrix, const sCIExyY& sourceWhite) {
    return AdaptMatrix(matrix, sCIEXYZ().Set(sourceWhite), D50);
}

bool AdaptMatrixFromD50(mat33real_t& matrix, const sCIExyY& destinationWhite) {
    return AdaptMatrix(matrix, D50, sCIEXYZ().Set(destinationWhite));
}

bool AdaptToIlluminant(sCIEXYZ& out, const sCIEXYZ& sourceWhite, const sCIEXYZ& illuminant, const sCIEXYZ& value) {
    mat33real_t adaptation;
    if (!AdaptationMatrix(adaptation, sourceWhite, illuminant))
        return false;
    out = ToXYZ(adaptation * ToVector(value));
    return true;
}

QString IdentifyWhitePoint(const sCIExyY& white) {
    if (const QString name = IlluminantName(white); !name.isEmpty())
        return QStringLiteral("WhitePoint : ") + name;
    if (const auto kelvin = CorrelatedTemperature(white))
        return QStringLiteral("White point near %1K").arg(*kelvin);
    const auto number = [](float value) { return QString::number(value, 'g', 2); };
    return QStringLiteral("Unknown white point (x:%1, y:%2, Y:%3)")
        .arg(number(white.x), number(white.y), number(white.Y));
}

QString ShortIdentifyWhitePoint(const sCIExyY& white) {
    if (const QString name = IlluminantName(white); !name.isEmpty())
        return name;
    const auto kelvin = CorrelatedTemperature(white);
    return kelvin ? QStringLiteral("%1K").arg(*kelvin) : QString();
}

} // namespace Nirax::CMM
