#include "fileformat/raw/WhitePoint.h"

#include "cmm/Isotemperature.h"
#include "fileformat/raw/CameraSensor.h"

#include <cmath>
#include <limits>

namespace Nirax::Document::FileFormat {

using CMM::Isotherms;

namespace {

constexpr ChromaXY d50{0.3457, 0.3585};
constexpr double tintScale = -3000.0;

const DMatrix& bradford() {
    static const DMatrix matrix({3, 3}, {0.8951, 0.2664, -0.1614, -0.7502, 1.7135, 0.0367, 0.0389, -0.0685, 1.0296});
    return matrix;
}

/// Weight of the cooler calibration for a white: 1 at or below its temperature, 0 at or above the warmer one's.
double coolerWeight(const ChromaXY& white, double cooler, double warmer) {
    RawTemperature temperature;
    temperature.SetChromaticity(white);
    const double t = temperature.temperature;
    if (t <= cooler)
        return 1;
    if (t >= warmer)
        return 0;
    return (1 / t - 1 / warmer) / (1 / cooler - 1 / warmer);
}

DMatrix blend(double g, const DMatrix& one, const DMatrix& two) {
    if (g >= 1)
        return one;
    if (g <= 0)
        return two;
    return g * one + (1 - g) * two;
}

/// Either of two optional matrices, or their blend when both are present.
void blendPresent(double g, const DMatrix& one, const DMatrix& two, DMatrix* out) {
    if (!out)
        return;
    if (!one.isEmpty() && !two.isEmpty())
        *out = blend(g, one, two);
    else if (!one.isEmpty())
        *out = one;
    else if (!two.isEmpty())
        *out = two;
}

std::size_t largestIndex(const std::vector<double>& values) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        if (values[i] > values[best])
            best = i;
    return best;
}

long long roundedAway(double value) {
    if (!std::isfinite(value))
        return 0;
    return std::llround(std::clamp(value, -1e15, 1e15));
}

} // namespace

ChromaXY XYZtoXY(const std::vector<double>& xyz) {
    const double sum = xyz.size() >= 3 ? xyz[0] + xyz[1] + xyz[2] : 0;
    if (!(sum > 0))
        return d50;
    return {xyz[0] / sum, xyz[1] / sum};
}

std::vector<double> XYtoXYZ(const ChromaXY& xy) {
    double x = std::clamp(xy[0], 0.000001, 0.999999);
    double y = std::clamp(xy[1], 0.000001, 0.999999);
    if (x + y > 0.999999) {
        const double scale = 0.999999 / (x + y);
        x *= scale;
        y *= scale;
    }
    return {x / y, 1.0, (1 - x - y) / y};
}

ChromaXY PCStoXY() {
    return d50;
}

std::vector<double> PCStoXYZ() {
    return XYtoXYZ(d50);
}

DMatrix MapWhiteMatrix(const ChromaXY& white1, const ChromaXY& white2) {
    const DMatrix& b = bradford();
    std::vector<double> w1 = b * XYtoXYZ(white1);
    std::vector<double> w2 = b * XYtoXYZ(white2);
    std::vector<double> a(3);
    for (std::size_t i = 0; i < 3; ++i) {
        w1[i] = std::max(w1[i], 0.0);
        w2[i] = std::max(w2[i], 0.0);
        a[i] = w1[i] > 0 ? std::clamp(w2[i] / w1[i], 0.1, 10.0) : 10.0;
    }
    return Invert(b) * DMatrix::AsDiagonal(a) * b;
}

unsigned short kelvinField(double kelvin) {
    return static_cast<unsigned short>(std::clamp<long long>(roundedAway(kelvin), 0, 65535));
}

short tintField(double tint) {
    return static_cast<short>(std::clamp<long long>(roundedAway(tint), -32768, 32767));
}

void RawTemperature::SetChromaticity(const ChromaXY& xy) {
    const double d = 1.5 - xy[0] + 6 * xy[1];
    const double u = 2 * xy[0] / d;
    const double v = 3 * xy[1] / d;
    double lastDt = 0, lastDu = 0, lastDv = 0;
    double du = 0, dv = 0, dt = 0;
    int index = 1;
    for (; index <= 30; ++index) {
        const CMM::Isotherm& row = Isotherms[index];
        const double len = std::sqrt(1 + row.slope * row.slope);
        du = 1 / len;
        dv = row.slope / len;
        dt = (v - row.v) * du - (u - row.u) * dv;
        if (dt <= 0 || index == 30)
            break;
        lastDt = dt;
        lastDu = du;
        lastDv = dv;
    }
    double f = 0;
    if (index != 1) {
        dt = std::min(dt, 0.0);
        f = -dt / (lastDt - dt);
    }
    const CMM::Isotherm& before = Isotherms[index - 1];
    const CMM::Isotherm& at = Isotherms[index];
    temperature = 1e6 / (before.mirek * f + at.mirek * (1 - f));
    const double uu = u - (before.u * f + at.u * (1 - f));
    const double vv = v - (before.v * f + at.v * (1 - f));
    du = du * (1 - f) + lastDu * f;
    dv = dv * (1 - f) + lastDv * f;
    const double len = std::sqrt(du * du + dv * dv);
    du /= len;
    dv /= len;
    tint = (uu * du + vv * dv) * tintScale;
}

ChromaXY RawTemperature::GetChromaticity() const {
    const double r = 1e6 / temperature;
    const double offset = tint * (1.0 / tintScale);
    int index = 29;
    for (int i = 0; i <= 29; ++i)
        if (r < Isotherms[i + 1].mirek) {
            index = i;
            break;
        }
    const CMM::Isotherm& a = Isotherms[index];
    const CMM::Isotherm& b = Isotherms[index + 1];
    const double f = (b.mirek - r) / (b.mirek - a.mirek);
    double u = a.u * f + b.u * (1 - f);
    double v = a.v * f + b.v * (1 - f);
    const double lenA = std::sqrt(1 + a.slope * a.slope);
    const double lenB = std::sqrt(1 + b.slope * b.slope);
    double du = (1 / lenA) * f + (1 / lenB) * (1 - f);
    double dv = (a.slope / lenA) * f + (b.slope / lenB) * (1 - f);
    const double len = std::sqrt(du * du + dv * dv);
    du /= len;
    dv /= len;
    u += du * offset;
    v += dv * offset;
    const double d = double(float(u - 4 * v + 2));
    return {1.5 * u / d, v / d};
}

DMatrix CameraSensor::FindXYZtoCamera(const ChromaXY& white, const DMatrix& matrix1, const DMatrix& matrix2,
                                      double temperature1, double temperature2) {
    if (matrix1.isEmpty())
        return {};
    // The blend is by the cooler and the warmer illuminant, whichever of the two the file names first.
    if (temperature1 > temperature2)
        return blend(coolerWeight(white, temperature2, temperature1), matrix2, matrix1);
    return blend(coolerWeight(white, temperature1, temperature2), matrix1, matrix2);
}

DMatrix CameraSensor::FindXYZtoCamera(const ChromaXY& white, DMatrix* forward, DMatrix* reduction,
                                      DMatrix* calibration) const {
    const bool swapped = Temperature1 > Temperature2;
    const double g =
        swapped ? coolerWeight(white, Temperature2, Temperature1) : coolerWeight(white, Temperature1, Temperature2);
    const auto ordered = [&](const DMatrix& one, const DMatrix& two, DMatrix* out) {
        if (swapped)
            blendPresent(g, two, one, out);
        else
            blendPresent(g, one, two, out);
    };
    ordered(ForwardMatrix1, ForwardMatrix2, forward);
    ordered(ReductionMatrix1, ReductionMatrix2, reduction);
    if (calibration)
        *calibration = swapped ? blend(g, CameraCalibration2, CameraCalibration1)
                               : blend(g, CameraCalibration1, CameraCalibration2);
    if (ColorMatrix1.isEmpty())
        return {};
    return swapped ? blend(g, ColorMatrix2, ColorMatrix1) : blend(g, ColorMatrix1, ColorMatrix2);
}

ChromaXY CameraSensor::NeutralToXY(const std::vector<double>& neutral) const {
    ChromaXY last = d50;
    for (int pass = 0; pass < 30; ++pass) {
        const DMatrix m = FindXYZtoCamera(last);
        ChromaXY next = XYZtoXY(Invert(m) * neutral);
        const float dx = float(next[0] - last[0]);
        const float dy = float(next[1] - last[1]);
        if (std::abs(dx) + std::abs(dy) < 0.0000001f)
            return next;
        if (pass == 29)
            next = {(last[0] + next[0]) * 0.5, (last[1] + next[1]) * 0.5};
        last = next;
    }
    return last;
}

void CameraSensor::SetWhiteXY(const ChromaXY& white) {
    DMatrix forward, reduction, calibration;
    const DMatrix m = FindXYZtoCamera(white, &forward, &reduction, &calibration);
    // The factors have four places, and the camera white one entry for each plane.
    if (ColorPlanes > WhiteBalance.size() || int(ColorPlanes) > m.rows())
        throw MatrixError("Matrix operator* error");
    std::vector<double> n = m * XYtoXYZ(white);
    if (!n.empty()) {
        const double largest = n[largestIndex(n)];
        const double scale = largest != 0 ? 1 / largest : 1;
        for (std::size_t i = 0; i < ColorPlanes; ++i) {
            n[i] = std::clamp(scale * n[i], 0.001, 1.0);
            WhiteBalance[i] = float(1 / n[i]);
        }
    }
    if (!forward.isEmpty()) {
        const DMatrix ir = Invert(AnalogBalance * calibration);
        const std::vector<double> r = ir * std::vector<double>(ColorPlanes, 1.0);
        CameraToPCS = forward * Invert(DMatrix::AsDiagonal(r)) * ir;
    } else {
        DMatrix p = m * MapWhiteMatrix(PCStoXY(), white);
        const std::vector<double> pw = p * PCStoXYZ();
        const double s = pw.empty() ? 0 : pw[largestIndex(pw)];
        if (s != 0)
            p = (1 / s) * p;
        CameraToPCS = Invert(p, reduction) * DMatrix::AsDiagonal(n);
    }
}

void CameraSensor::PreTransform() {
    ChromaXY xy{WhiteXY[0], WhiteXY[1]};
    if (!AsShotNeutral.empty())
        xy = NeutralToXY(AsShotNeutral);
    SetWhiteXY(xy);
    RawTemperature shot;
    shot.SetChromaticity(xy);
    ColorTempAsShot = kelvinField(shot.temperature);
    TintAsShot = tintField(shot.tint);
    if (!AutoNeutral.empty()) {
        RawTemperature automatic;
        automatic.SetChromaticity(NeutralToXY(AutoNeutral));
        ColorTempAuto = kelvinField(automatic.temperature);
        TintAuto = tintField(automatic.tint);
    }
}

} // namespace Nirax::Document::FileFormat
