// The sensor record's own operations: its settings in the node tree, the pattern's codes and alignment, and the
// default tone curve.
#include "fileformat/raw/CameraSensor.h"

#include <QVariant>

#include <algorithm>
#include <array>

namespace Nirax::Document::FileFormat {

namespace {

/// The default curve is known at 19 of its 1025 points: k = 0, 1, 64, 128, ..., 960, 1023, 1024.
struct Knot {
    double k, value;
};
constexpr Knot curveKnots[] = {
    {0, 0.0},       {1, 0.00078},   {64, 0.10433},  {128, 0.25961},  {192, 0.40389}, {256, 0.52069}, {320, 0.61436},
    {384, 0.69035}, {448, 0.75289}, {512, 0.80486}, {576, 0.84825},  {640, 0.88453}, {704, 0.91478}, {768, 0.93986},
    {832, 0.96042}, {896, 0.97702}, {960, 0.99009}, {1023, 0.99987}, {1024, 1.0},
};

/// Fills the other entries by a monotone cubic (Fritsch and Carlson): a smooth rising curve through the knots that
/// never overshoots them.
std::array<float, 1025> buildDefaultCurve() {
    constexpr std::size_t n = std::size(curveKnots);
    std::array<double, n - 1> secant{};
    for (std::size_t i = 0; i + 1 < n; ++i)
        secant[i] = (curveKnots[i + 1].value - curveKnots[i].value) / (curveKnots[i + 1].k - curveKnots[i].k);
    std::array<double, n> tangent{};
    tangent[0] = secant[0];
    tangent[n - 1] = secant[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (secant[i - 1] * secant[i] <= 0) {
            tangent[i] = 0;
            continue;
        }
        // The weighted harmonic mean keeps each piece monotone on a grid of uneven steps.
        const double h0 = curveKnots[i].k - curveKnots[i - 1].k;
        const double h1 = curveKnots[i + 1].k - curveKnots[i].k;
        const double w0 = 2 * h1 + h0, w1 = h1 + 2 * h0;
        tangent[i] = (w0 + w1) / (w0 / secant[i - 1] + w1 / secant[i]);
    }
    std::array<float, 1025> table{};
    std::size_t piece = 0;
    for (int k = 0; k <= 1024; ++k) {
        while (piece + 2 < n && k > curveKnots[piece + 1].k)
            ++piece;
        const Knot& a = curveKnots[piece];
        const Knot& b = curveKnots[piece + 1];
        const double h = b.k - a.k;
        const double t = (k - a.k) / h;
        const double t2 = t * t, t3 = t2 * t;
        const double value = (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * h * tangent[piece]
                             + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * h * tangent[piece + 1];
        table[std::size_t(k)] = float(value);
    }
    return table;
}

const std::array<float, 1025>& defaultCurveTable() {
    static const std::array<float, 1025> table = buildDefaultCurve();
    return table;
}

constexpr unsigned char rgbCodes[4] = {0, 1, 2, 1};
constexpr unsigned char gcmyCodes[8] = {0, 0, 0, 1, 2, 3, 0, 0};

void addMatrix(PContainerNode& node, const QByteArray& name, const DMatrix& matrix) {
    PDataNode data;
    data.SetName(name);
    for (const double element : matrix.elements())
        data.AddValue(element);
    node.AddNode(data);
}

} // namespace

float DefaultCurve(float x) {
    const auto& table = defaultCurveTable();
    const float y = x * 1024.0f;
    const int index = y > 0 ? (y < 1023.0f ? int(y) : 1023) : 0; // NaN takes the first entry
    const float f = y - float(index);
    return (1 - f) * table[std::size_t(index)] + f * table[std::size_t(index) + 1];
}

unsigned char CameraSensor::CfaRgb(int code) {
    return rgbCodes[code & 3];
}

unsigned char CameraSensor::CfaGcmy(int code) {
    return gcmyCodes[code & 7];
}

void CameraSensor::SetPatternCodes(const QByteArray& codes, unsigned char (*colour)(int)) {
    if (codes.isEmpty())
        return;
    const qsizetype length = codes.size();
    CFAPattern = QByteArray(std::max<qsizetype>(length, 16), '\0');
    for (qsizetype copy = 0; copy < CFAPattern.size() / length; ++copy)
        for (qsizetype i = 0; i < length; ++i)
            CFAPattern[copy * length + i] = char(colour(uchar(codes[i])));
}

void CameraSensor::MovingMosaic() {
    const unsigned top = MarginTop, left = MarginLeft;
    const auto cell = [&](int index) { return index < CFAPattern.size() ? CFAPattern[index] : '\0'; };
    QByteArray moved(std::max<qsizetype>(CFAPattern.size(), CFA6x6 ? 36 : 16), '\0');
    if (CFA6x6) {
        for (unsigned r = 0; r < 6; ++r)
            for (unsigned c = 0; c < 6; ++c)
                moved[6 * r + c] = cell(int(6 * ((top + r) % 6) + (left + c) % 6));
    } else if (CFALayout == cfaLayoutStaggered) {
        for (unsigned r = 0; r < 4; ++r)
            for (unsigned c = 0; c < 4; ++c)
                moved[4 * r + c] = cell(int(4 * ((top + r) & 3) + ((left + c) & 3)));
    } else {
        for (unsigned r = 0; r < 8; ++r)
            for (unsigned c = 0; c < 2; ++c)
                moved[2 * r + c] = cell(int(2 * ((top + r) & 7) + ((left + c) & 1)));
    }
    CFAPattern = moved;
}

void CameraSensor::SetRawMetaData(PContainerNode& root, bool withDevelopment) const {
    PContainerNode tmp = root.GetOrCreateContainer("TMP");
    PContainerNode raw = tmp.GetOrCreateContainer("FILTER_Raw");
    const auto add = [&](const QByteArray& name, const QVariant& value) { raw.AddNode(PDataNode(name, value)); };
    const auto addList = [&](const QByteArray& name, const auto& values, std::size_t count) {
        PDataNode data;
        data.SetName(name);
        for (std::size_t i = 0; i < count; ++i)
            data.AddValue(values[i]);
        raw.AddNode(data);
    };

    add("Type", QStringLiteral("Nirax::Document::Filters::PostProcessing"));
    add("Orientation", int(Orientation));
    add("BitsPerSample", BitsPerSample);
    add("WhiteBalance0", WhiteBalance[0]);
    add("WhiteBalance1", WhiteBalance[1]);
    add("WhiteBalance2", WhiteBalance[2]);
    if (FourColor)
        add("WhiteBalance3", WhiteBalance[3]);
    add("ExposureTime", ExposureTime);
    add("ColorTempAsShot", int(ColorTempAsShot));
    add("TintAsShot", int(TintAsShot));
    add("ISO", ISO);
    add("FocalLength", FocalLength);
    add("ApertureValue", ApertureValue);
    add("FNumber", FNumber);
    add("Make", Make);
    add("Model", Model);
    add("DefaultScaleH", DefaultScaleH);
    add("DefaultScaleV", DefaultScaleV);
    add("MosaicType", MosaicType);
    if (MosaicType != 0) {
        add("CFAPattern", CFAPattern);
        addList("CFARepeatPatternDIM", CFARepeatPatternDIM, 2);
    }
    if (!LensInfo.empty())
        addList("LensInfo", LensInfo, LensInfo.size());
    if (ShutterCount != 0)
        add("ShutterCount", ShutterCount);
    if (DefaultCropOrigin.size() >= 2)
        addList("DefaultCropOrigin", DefaultCropOrigin, 2);
    if (DefaultCropSize.size() >= 2)
        addList("DefaultCropSize", DefaultCropSize, 2);
    if (withDevelopment) {
        addList("ToneCurve", ToneCurve, ToneCurve.size());
        if (!ColorMatrix1.isEmpty())
            addMatrix(raw, "ColorMatrix1", ColorMatrix1);
        if (!ColorMatrix2.isEmpty())
            addMatrix(raw, "ColorMatrix2", ColorMatrix2);
        add("Temperature1", Temperature1);
        add("Temperature2", Temperature2);
        add("ColorTempAuto", int(ColorTempAuto));
        add("TintAuto", int(TintAuto));
    }
    if (!CameraToPCS.isEmpty()) {
        PDataNode size;
        size.SetName("CameraToPCS_Size");
        size.AddValue(CameraToPCS.rows());
        size.AddValue(CameraToPCS.columns());
        raw.AddNode(size);
        addMatrix(raw, "CameraToPCS", CameraToPCS);
    }
}

} // namespace Nirax::Document::FileFormat
