#include "fileformat/raw/ColorConversion.h"

#include "base/Parallel.h"
#include "datastorage/planes/PixelPlane.h"
#include "datastorage/planes/PointProcessing.h"
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/PointBands.h"
#include "fileformat/raw/ToneLookup.h"
#include "fileformat/raw/ToneTransform.h"
#include "fileformat/raw/WhitePoint.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Nirax::Document::FileFormat {

using namespace DataStorage;

namespace {

/// Inputs above the white level (and NaN) count as white; below it they pass, negative ones too.
inline double limited(float value) {
    return double(std::min(1.0f, value)); // (value < 1) ? value : 1
}

/// Red, Green and Blue through a 3 x 3 matrix, in place.
struct ProcessingABC_RGB {
    std::array<RWDataChannelPositionHolder, 3> rgb;
    std::array<double, 9> m;

    void prepare(IPoint tile) {
        for (auto& channel : rgb)
            channel.prepare(tile);
    }
    void processPoint(int index) {
        float& r = rgb[0].element<float>(index);
        float& g = rgb[1].element<float>(index);
        float& b = rgb[2].element<float>(index);
        const double in[3] = {limited(r), limited(g), limited(b)};
        r = float(m[0] * in[0] + m[1] * in[1] + m[2] * in[2]);
        g = float(m[3] * in[0] + m[4] * in[1] + m[5] * in[2]);
        b = float(m[6] * in[0] + m[7] * in[1] + m[8] * in[2]);
    }
};

/// Green, Cyan, Magenta and Yellow of one plane through a 3 x 4 matrix into Red, Green and Blue of another.
struct ProcessingABCD_RGB {
    std::array<RODataChannelPositionHolder, 4> gcmy;
    std::array<RWDataChannelPositionHolder, 3> rgb;
    std::array<double, 12> m;

    void prepare(IPoint tile) {
        for (auto& channel : gcmy)
            channel.prepare(tile);
        for (auto& channel : rgb)
            channel.prepare(tile);
    }
    void processPoint(int index) {
        double in[4];
        for (int c = 0; c < 4; ++c)
            in[c] = limited(gcmy[std::size_t(c)].element<float>(index));
        for (int row = 0; row < 3; ++row) {
            const double* k = &m[std::size_t(row) * 4];
            rgb[std::size_t(row)].element<float>(index) =
                float(k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3]);
        }
    }
};

/// Of a four-column matrix the fourth column has no colour to act on here and is left out.
void convertThreeColors(PixelPlane& plane, const DMatrix& matrix, ProgressData* progress) {
    if (matrix.rows() != 3 || (matrix.columns() != 3 && matrix.columns() != 4))
        throw MatrixError("Matrix operator* error");
    DataChannel* red = plane.channelReadWrite(Channel::Red);
    DataChannel* green = plane.channelReadWrite(Channel::Green);
    DataChannel* blue = plane.channelReadWrite(Channel::Blue);
    processInBands(plane.rect(), progress, [&] {
        ProcessingABC_RGB op{
            {RWDataChannelPositionHolder(red), RWDataChannelPositionHolder(green), RWDataChannelPositionHolder(blue)},
            {}};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                op.m[std::size_t(row) * 3 + std::size_t(column)] = matrix(row, column);
        return op;
    });
}

void convert(PixelPlane& plane, const RawColorSpace& space, const DMatrix& cameraToPCS, ProgressData* progress) {
    const int colors = plane.channelSet(ChannelFilter::Color).count();
    if (colors > 4)
        return;
    const DMatrix m = space.FromPCS() * cameraToPCS;
    if (colors != 4) {
        convertThreeColors(plane, m, progress);
        return;
    }
    if (m.columns() != 4)
        throw MatrixError("Matrix operator* error");
    PixelPlane result(ChannelSet::standardChannels(ColorSpace::RGB, true), ChannelType::Float, plane.size());
    const std::array<const DataChannel*, 4> in = {
        plane.channelReadOnly(Channel::Green), plane.channelReadOnly(Channel::Cyan),
        plane.channelReadOnly(Channel::Magenta), plane.channelReadOnly(Channel::Yellow)};
    const std::array<DataChannel*, 3> out = {result.channelWriteOnly(Channel::Red),
                                             result.channelWriteOnly(Channel::Green),
                                             result.channelWriteOnly(Channel::Blue)};
    processInBands(plane.rect(), progress, [&] {
        ProcessingABCD_RGB op{{RODataChannelPositionHolder(in[0]), RODataChannelPositionHolder(in[1]),
                               RODataChannelPositionHolder(in[2]), RODataChannelPositionHolder(in[3])},
                              {RWDataChannelPositionHolder(out[0]), RWDataChannelPositionHolder(out[1]),
                               RWDataChannelPositionHolder(out[2])},
                              {}};
        std::copy(m.elements().begin(), m.elements().end(), op.m.begin());
        return op;
    });
    // The picture keeps its transparency, which the four-colour plane carried.
    if (const SmartPtr<DataChannel> alpha = plane.sharedChannel(Channel::Alpha))
        result.addChannel(Channel::Alpha, *alpha);
    plane.swap(result);
}

} // namespace

void RawColorSpace::SetMatrixToPCS(const DMatrix& primaries) {
    const std::vector<double> w = primaries * std::vector<double>(3, 1.0);
    const std::vector<double> z = PCStoXYZ();
    m_toPCS = DMatrix::AsDiagonal({z[0] / w[0], z[1] / w[1], z[2] / w[2]}) * primaries;
    m_fromPCS = Invert(m_toPCS);
}

ColorSpace_sRGB::ColorSpace_sRGB() {
    SetMatrixToPCS(DMatrix({3, 3}, {0.4361, 0.3851, 0.1431, 0.2225, 0.7169, 0.0606, 0.0139, 0.0971, 0.7141}));
}

const ColorSpace_sRGB& ColorSpace_sRGB::Get() {
    static const ColorSpace_sRGB space;
    return space;
}

ColorSpace_ProPhoto::ColorSpace_ProPhoto() {
    SetMatrixToPCS(DMatrix({3, 3}, {0.7977, 0.1352, 0.0313, 0.2880, 0.7119, 0.0001, 0, 0, 0.8249}));
}

const ColorSpace_ProPhoto& ColorSpace_ProPhoto::Get() {
    static const ColorSpace_ProPhoto space;
    return space;
}

DMatrix CameraSensor::FoldedMatrix(int colors, DMatrix cameraToPCS) {
    if (colors != 4 && cameraToPCS.columns() == 4) {
        // Four camera colours demosaiced to three channels: RGB to luma and two chroma differences, and on to the
        // four colours.
        static const DMatrix expand({3, 4}, {1, -0.25, -0.25, 1, 0.25, -0.25, 1, 0.25, 0.25, 1, -0.25, 0.25});
        static const DMatrix ycbcr({3, 3}, {0.299, 0.587, 0.114, -0.16874, -0.33126, 0.5, 0.5, -0.41869, -0.081313});
        cameraToPCS = cameraToPCS * expand * ycbcr;
    }
    return cameraToPCS;
}

void CameraSensor::Transform(PixelPlane& plane, DMatrix cameraToPCS) {
    ConvertToRGB(plane, FoldedMatrix(plane.channelSet(ChannelFilter::Color).count(), std::move(cameraToPCS)), nullptr);
}

bool CameraSensor::TakesToneCurveWithTransform(const PixelPlane& plane, const std::vector<float>& curve) {
    const ChannelSet colors = plane.channelSet(ChannelFilter::Color);
    return !curve.empty() && colors.count() == 3 && plane.channelType(colors.first()) == ChannelType::Float
           && plane.hasChannel(Channel::Red) && plane.hasChannel(Channel::Green) && plane.hasChannel(Channel::Blue);
}

namespace {

std::array<double, 9> elementsOf(const DMatrix& m) {
    if (m.rows() != 3 || m.columns() != 3)
        throw MatrixError("Matrix operator* error");
    std::array<double, 9> elements;
    std::copy(m.elements().begin(), m.elements().end(), elements.begin());
    return elements;
}

/// Three float colours through one matrix, or two with a limit between them, and the curve, into a 16-bit plane.
void toneTransform(PixelPlane& plane, const DMatrix& first, const DMatrix* second, const std::vector<float>& curve,
                   ProgressData* progress) {
    const std::array<double, 9> matrix = elementsOf(first);
    const std::optional<std::array<double, 9>> then =
        second ? std::optional(elementsOf(*second)) : std::optional<std::array<double, 9>>();
    PixelPlane result(plane.channelSet(), ChannelType::UInt16, plane.size());
    const ToneLookup tone(curve);
    const std::array<Channel, 3> rgb = {Channel::Red, Channel::Green, Channel::Blue};
    // One row of tiles a piece, each tile's rows through the vector loop, and a step a tile.
    const IRect tiles = TileRange(plane.rect()).tiles();
    const ProgressDataIsolation range(progress);
    setEstimate(progress, tiles.width() * tiles.height());
    parallelFor(tiles.height(), [&](int band) {
        std::array<RODataChannelPositionHolder, 3> in;
        std::array<RWDataChannelPositionHolder, 3> out;
        for (std::size_t c = 0; c < 3; ++c) {
            in[c].setChannel(plane.channelReadOnly(rgb[c]));
            out[c] = replacingCursor(result.channelWriteOnly(rgb[c]));
        }
        const int top = (tiles.top + band) * tileSide;
        for (const TilePiece& piece : TileRange(IRect(0, top, plane.width(), top + tileSide) & plane.rect())) {
            if (stopRequested(progress))
                return;
            for (std::size_t c = 0; c < 3; ++c) {
                in[c].prepare(piece.tile);
                out[c].prepare(piece.tile);
            }
            for (int y = piece.rect.top; y < piece.rect.bottom; ++y) {
                const int start = sampleIndex(piece.rect.left, y);
                const std::array<const float*, 3> from = {&in[0].element<float>(start), &in[1].element<float>(start),
                                                          &in[2].element<float>(start)};
                const std::array<quint16*, 3> to = {&out[0].element<quint16>(start), &out[1].element<quint16>(start),
                                                    &out[2].element<quint16>(start)};
                if (then)
                    transformToTone(from, to, piece.rect.width(), matrix, *then, tone.table());
                else
                    transformToTone(from, to, piece.rect.width(), matrix, tone.table());
            }
            countStep(progress);
        }
    });
    if (DataChannel* alpha = result.channelWriteOnly(Channel::Alpha)) {
        const quint16 opaque = 65535;
        alpha->fillRect(result.rect(), &opaque);
    }
    plane.swap(result);
}

} // namespace

void CameraSensor::TransformWithToneCurve(PixelPlane& plane, const DMatrix& cameraToPCS,
                                          const std::vector<float>& curve, ProgressData* progress) {
    if (!TakesToneCurveWithTransform(plane, curve)) {
        Transform(plane, cameraToPCS);
        SetToneCurve(plane, curve, progress);
        return;
    }
    toneTransform(plane, ColorSpace_sRGB::Get().FromPCS() * FoldedMatrix(3, cameraToPCS), nullptr, curve, progress);
}

void CameraSensor::TransformThroughProPhotoWithToneCurve(PixelPlane& plane, const DMatrix& cameraToPCS,
                                                         const std::vector<float>& curve, ProgressData* progress) {
    const DMatrix fromProPhoto = ColorSpace_sRGB::Get().FromPCS() * ColorSpace_ProPhoto::Get().ToPCS();
    toneTransform(plane, ColorSpace_ProPhoto::Get().FromPCS() * FoldedMatrix(3, cameraToPCS), &fromProPhoto, curve,
                  progress);
}

void CameraSensor::ConvertToRGB(PixelPlane& plane, const DMatrix& cameraToPCS, ProgressData* progress) {
    convert(plane, ColorSpace_sRGB::Get(), cameraToPCS, progress);
}

void CameraSensor::ConvertToProPhotoRGB(PixelPlane& plane, const DMatrix& cameraToPCS, ProgressData* progress) {
    convert(plane, ColorSpace_ProPhoto::Get(), cameraToPCS, progress);
}

void CameraSensor::ConvertFromProPhotoRGB(PixelPlane& plane, ProgressData* progress) {
    convertThreeColors(plane, ColorSpace_sRGB::Get().FromPCS() * ColorSpace_ProPhoto::Get().ToPCS(), progress);
}

void CameraSensor::RGBtoLAB(LabStruct<float>& lab, const RGBstruct<unsigned short>& rgb) {
    const auto linear = [](unsigned short value) {
        const float c = float(value) / 65535.0f;
        return c > 0.03928f ? float(std::pow(double((c + 0.055f) / 1.055f), 2.4)) : c / 12.92f;
    };
    const float r = linear(rgb.r), g = linear(rgb.g), b = linear(rgb.b);
    const float x = (41.24f * r + 35.76f * g + 18.05f * b) / 95.047f;
    const float y = (21.26f * r + 71.52f * g + 7.22f * b) / 100.0f;
    const float z = (1.93f * r + 11.92f * g + 95.05f * b) / 108.883f;
    const auto f = [](float t) {
        return t > 0.008856f ? float(std::pow(double(t), 1.0 / 3.0)) : 7.787f * t + 0.13793103f;
    };
    lab.L = 116.0f * f(y) - 16.0f;
    lab.a = 500.0f * (f(x) - f(y));
    lab.b = 200.0f * (f(y) - f(z));
}

void CameraSensor::LABtoRGB(RGBstruct<unsigned short>& rgb, const LabStruct<float>& lab) {
    const float fy = (lab.L + 16.0f) / 116.0f;
    const float fx = fy + lab.a / 500.0f;
    const float fz = fy - lab.b / 200.0f;
    const auto g = [](float t) {
        const float cube = float(std::pow(double(t), 3.0));
        return cube > 0.008856f ? cube : (t - 0.13793103f) / 7.787f;
    };
    const float x = g(fx) * 95.047f / 100.0f;
    const float y = g(fy) * 100.0f / 100.0f;
    const float z = g(fz) * 108.883f / 100.0f;
    const auto encode = [](float v) {
        v = v > 0.00304f ? 1.055f * float(std::pow(double(v), 1.0 / 2.4)) - 0.055f : 12.92f * v;
        // Out of gamut colours saturate rather than wrap.
        return static_cast<unsigned short>(std::clamp(v * 65535.0f, 0.0f, 65535.0f));
    };
    rgb.r = encode(3.241f * x - 1.5374f * y - 0.4986f * z);
    rgb.g = encode(-0.9692f * x + 1.876f * y + 0.0416f * z);
    rgb.b = encode(0.0556f * x - 0.204f * y + 1.057f * z);
}

} // namespace Nirax::Document::FileFormat
