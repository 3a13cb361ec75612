// A cLUT in the four ICC table types: lut8 and lut16 of version 2, lutAtoB and lutBtoA of version 4.
#include "cmm/IccStream.h"
#include "cmm/Lut.h"
#include "cmm/Profile.h"

#include <QIODevice>

namespace Nirax::CMM {

namespace {

using Type = icTagTypeSignature;
using Tag = icTagSignature;

constexpr int MaxGridPoints = 100;
constexpr int Lut8CurveSamples = 256;

// The stages behind the five offsets of a version 4 table: B curves, matrix, M curves, grid, A curves.
using Elements = std::array<eLUT_Flags, 5>;
constexpr Elements AtoBElements{LUT_PostLinearization, LUT_OutputMatrix, LUT_OutputCurves, LUT_CLUT,
                                LUT_PreLinearization};
constexpr Elements BtoAElements{LUT_PreLinearization, LUT_InputMatrix, LUT_InputCurves, LUT_CLUT,
                                LUT_PostLinearization};

const Elements& ElementsOf(Type type) {
    return type == Type::LutAtoB ? AtoBElements : BtoAElements;
}

eCurveStage CurveStageOf(eLUT_Flags element) {
    switch (element) {
    case LUT_PreLinearization: return eCurveStage::PreLinearization;
    case LUT_PostLinearization: return eCurveStage::PostLinearization;
    case LUT_InputCurves: return eCurveStage::InputCurves;
    default: return eCurveStage::OutputCurves;
    }
}

bool IsDeviceToPCS(Tag tag) {
    return tag == Tag::A2B0 || tag == Tag::A2B1 || tag == Tag::A2B2;
}

bool IsPCSToDevice(Tag tag) {
    return tag == Tag::B2A0 || tag == Tag::B2A1 || tag == Tag::B2A2;
}

// In a lut8 table Lab ends at 255, which widens to 65535; the engine's Lab ends at 0xFF00. Loading scales the sides
// that hold Lab, and saving scales them back.
struct Lab8Sides {
    explicit Lab8Sides(const sTagIO& io) {
        if (io.profile.PCS() != icColorSpaceSignature::Lab)
            return;
        const bool both = io.profile.ColorSpace() == icColorSpaceSignature::Lab;
        input = both || !IsDeviceToPCS(io.signature);
        output = both || IsDeviceToPCS(io.signature);
    }

    bool input = false;
    bool output = false;
};

mat33fixed_t Scaled(mat33fixed_t matrix, double factor) {
    for (vec3fixed_t& row : matrix.rows)
        for (fixed15_16_t& element : row)
            element.value = roundTo(element.value * factor);
    return matrix;
}

constexpr double Lab8Scale = 257.0 / 256.0;

bool CheckShape(QDataStream& stream, int gridPoints, int inputs, int outputs) {
    return (gridPoints <= MaxGridPoints && cLUT::IsValidShape(gridPoints, inputs, outputs))
           || Refuse(stream, "Unsupported LUT of %d points and %d->%d channels\n", gridPoints, inputs, outputs);
}

} // namespace

bool cLUT::Load(const sTagIO& io) {
    const auto type = ReadType(io.stream, {Type::Lut8, Type::Lut16, Type::LutAtoB, Type::LutBtoA});
    if (!type)
        return false;
    *this = cLUT();
    m_tagType = *type;
    const bool loaded = m_tagType == Type::Lut8 || m_tagType == Type::Lut16 ? Load_V2(io) : Load_V4(io);
    return (loaded && IsOk(io.stream)) || Refuse(io.stream);
}

bool cLUT::Save(const sTagIO& io) const {
    io.stream << icTagBase{m_tagType};
    if (m_tagType == Type::Lut8 || m_tagType == Type::Lut16)
        return Save_V2(io);
    if (m_tagType == Type::LutAtoB || m_tagType == Type::LutBtoA)
        return Save_V4(io);
    return RefuseType(io.stream, m_tagType);
}

bool cLUT::ReadGrid(QDataStream& stream, int gridPoints, int precision) {
    if (!CheckShape(stream, gridPoints, m_inputs, m_outputs))
        return false;
    auto grid = ReadWords(stream, GridSize(gridPoints, m_inputs, m_outputs), precision);
    if (!grid)
        return false;
    m_grid = std::move(*grid);
    Set3DGrid(gridPoints, m_inputs, m_outputs, false);
    return true;
}

bool cLUT::Load_V2(const sTagIO& io) {
    QDataStream& stream = io.stream;
    const int precision = m_tagType == Type::Lut8 ? 1 : 2;
    std::uint8_t inputs = 0, outputs = 0, gridPoints = 0, padding = 0;
    mat33fixed_t matrix;
    std::uint16_t inputSamples = Lut8CurveSamples, outputSamples = Lut8CurveSamples;
    stream >> inputs >> outputs >> gridPoints >> padding >> matrix;
    if (m_tagType == Type::Lut16)
        stream >> inputSamples >> outputSamples;
    if (!CheckShape(stream, gridPoints, inputs, outputs))
        return false;

    Set3DGrid(0, inputs, outputs, false);
    if (!ReadCurves_V2(stream, eCurveStage::PreLinearization, inputSamples, precision)
        || !ReadGrid(stream, gridPoints, precision)
        || !ReadCurves_V2(stream, eCurveStage::PostLinearization, outputSamples, precision))
        return false;
    if (inputs == 3)
        SetMatrix(matrix);
    if (m_tagType == Type::Lut8)
        AdaptLab8(io);
    return true;
}

// Straight curves are left out, so that a simpler evaluator can serve.
bool cLUT::ReadCurves_V2(QDataStream& stream, eCurveStage stage, int samples, int precision) {
    if (samples == 0)
        return true;
    if (samples == 1)
        return Refuse(stream, "LUT curves need at least two entries\n");
    std::vector<cGammaTable> curves(ChannelsAt(stage));
    for (cGammaTable& curve : curves)
        if (!(precision == 1 ? curve.LoadTable8_16(stream, samples) : curve.LoadTable16_16(stream, samples)))
            return false;
    if (!cCurveSet(curves).IsLinear())
        SetLinearTable(stage, curves.data());
    return true;
}

void cLUT::AdaptLab8(const sTagIO& io) {
    const Lab8Sides lab(io);
    if (lab.output)
        for (std::uint16_t& sample : m_grid)
            sample &= LabV2Max;
    if (lab.input) {
        m_matrix.matrix = Scaled(m_matrix.matrix, Lab8Scale);
        SetFlags(m_flags | LUT_Matrix);
    }
    if ((lab.input || lab.output) && m_flags & LUT_Matrix)
        ChooseLabShift(io.profile.ColorSpace());
}

// Makers of lut8 tables disagree on where neutral lies; take the reading that brings white closer to white.
void cLUT::ChooseLabShift(icColorSpaceSignature deviceSpace) {
    const std::uint16_t* deviceWhite = nullptr;
    const std::uint16_t* labWhite = nullptr;
    const int channels = WhiteAndBlackOf(deviceSpace, &deviceWhite, nullptr);
    WhiteAndBlackOf(icColorSpaceSignature::Lab, &labWhite, nullptr);

    const auto miss = [&](bool shift) {
        m_shiftAB = shift;
        WorkingPixel result{};
        Eval(labWhite, result.data());
        std::int64_t squares = 0;
        for (int i = 0; i < channels; ++i)
            squares += std::int64_t(result[i] - deviceWhite[i]) * (result[i] - deviceWhite[i]);
        return squares;
    };
    const std::int64_t unshifted = miss(false);
    m_shiftAB = unshifted > miss(true);
}

bool cLUT::Save_V2(const sTagIO& io) const {
    QDataStream& stream = io.stream;
    const bool bytes = m_tagType == Type::Lut8;
    const int precision = bytes ? 1 : 2;
    const auto samplesAt = [&](eCurveStage stage) {
        return m_flags & FlagOf(stage) ? Curves(stage).SampleCount() : (bytes ? Lut8CurveSamples : 2);
    };
    const int inputSamples = samplesAt(eCurveStage::PreLinearization);
    const int outputSamples = samplesAt(eCurveStage::PostLinearization);
    if (bytes && inputSamples != Lut8CurveSamples)
        return Refuse(stream, "LUT8 needs 256 entries on prelinearization\n");
    if (bytes && outputSamples != Lut8CurveSamples)
        return Refuse(stream, "LUT8 needs 256 entries on postlinearization\n");

    const Lab8Sides lab(io);
    mat33fixed_t matrix;
    if (m_flags & LUT_Matrix)
        matrix = bytes && lab.input ? Scaled(m_matrix.matrix, 1 / Lab8Scale) : m_matrix.matrix;
    std::vector<std::uint16_t> grid = m_grid;
    if (bytes && lab.output)
        std::ranges::transform(grid, grid.begin(), &LabV2ToV4);

    stream << std::uint8_t(m_inputs) << std::uint8_t(m_outputs) << std::uint8_t(m_gridInterpolator.Points())
           << std::uint8_t(0) << matrix;
    if (!bytes)
        stream << std::uint16_t(inputSamples) << std::uint16_t(outputSamples);
    WriteCurves_V2(stream, eCurveStage::PreLinearization, inputSamples, precision);
    WriteWords(stream, grid, precision);
    WriteCurves_V2(stream, eCurveStage::PostLinearization, outputSamples, precision);
    return IsOk(stream);
}

void cLUT::WriteCurves_V2(QDataStream& stream, eCurveStage stage, int samples, int precision) const {
    cGammaTable straight({0, MaxWord});
    straight.Resample(samples);
    for (int i = 0; i < ChannelsAt(stage); ++i) {
        const cGammaTable& curve = m_flags & FlagOf(stage) ? Curves(stage).Curves()[i] : straight;
        WriteWords(stream, curve.Samples(), precision);
    }
}

bool cLUT::Load_V4(const sTagIO& io) {
    QDataStream& stream = io.stream;
    std::uint8_t inputs = 0, outputs = 0;
    std::uint16_t padding = 0;
    std::array<std::uint32_t, std::tuple_size_v<Elements>> offsets{};
    stream >> inputs >> outputs >> padding;
    for (std::uint32_t& offset : offsets)
        stream >> offset;
    if (!IsOk(stream) || !CheckShape(stream, 0, inputs, outputs))
        return false;

    Set3DGrid(0, inputs, outputs, false);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const qint64 position = io.start + offsets[i];
        if (offsets[i] != 0
            && !(position < stream.device()->size() && stream.device()->seek(position)
                 && ReadElement_V4(io, ElementsOf(m_tagType)[i])))
            return false;
    }

    if (io.profile.PCS() == icColorSpaceSignature::Lab && io.profile.IsVersion4()) {
        if (m_tagType == Type::LutAtoB && !IsPCSToDevice(io.signature))
            SetFlags(m_flags | LUT_OutputLabV4ToV2);
        else if (m_tagType == Type::LutBtoA && !IsDeviceToPCS(io.signature))
            SetFlags(m_flags | LUT_OutputLabV4ToV2 | LUT_InputLabV2ToV4);
    }
    return true;
}

bool cLUT::ReadElement_V4(const sTagIO& io, eLUT_Flags element) {
    if (element == LUT_CLUT)
        return ReadCLUT_V4(io.stream);
    return MatrixStage(element) ? ReadMatrix_V4(io.stream, element) : ReadCurves_V4(io, CurveStageOf(element));
}

bool cLUT::ReadCLUT_V4(QDataStream& stream) {
    std::array<std::uint8_t, MaxChannels> points{};
    for (std::uint8_t& count : points)
        stream >> count;
    const int precision = Read<std::uint8_t>(stream);
    stream.skipRawData(3);
    // The engine's grids have one size along all axes.
    if (!IsOk(stream) || std::count(points.begin(), points.begin() + m_inputs, points[0]) != m_inputs)
        return Refuse(stream, "Invalid CLUT structure\n");
    if (precision != 1 && precision != 2)
        return Refuse(stream, "Unknow CLUT precission of '%d'\n", precision);
    m_gridPrecision = precision;
    return ReadGrid(stream, points[0], precision);
}

bool cLUT::ReadMatrix_V4(QDataStream& stream, eLUT_Flags stage) {
    sMatrixStage read;
    if (IsOk(stream >> read.matrix >> read.offset))
        SetMatrix(stage, read.matrix, read.offset);
    return IsOk(stream);
}

bool cLUT::ReadCurves_V4(const sTagIO& io, eCurveStage stage) {
    std::vector<cGammaTable> curves(ChannelsAt(stage));
    for (cGammaTable& curve : curves) {
        if (!curve.Load(io))
            return false;
        SkipAlignment(io.stream);
    }
    SetLinearTable(stage, curves.data());
    return true;
}

bool cLUT::Save_V4(const sTagIO& io) const {
    QDataStream& stream = io.stream;
    QIODevice& device = *stream.device();
    stream << std::uint8_t(m_inputs) << std::uint8_t(m_outputs) << std::uint16_t(0);
    const qint64 directory = device.pos();
    std::array<std::uint32_t, std::tuple_size_v<Elements>> offsets{};
    WriteZeros(stream, sizeof offsets);

    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const eLUT_Flags element = ElementsOf(m_tagType)[i];
        if (!(m_flags & element))
            continue;
        offsets[i] = std::uint32_t(device.pos() - io.start);
        if (!WriteElement_V4(io, element))
            return false;
    }

    const qint64 end = device.pos();
    if (!device.seek(directory))
        return false;
    for (const std::uint32_t offset : offsets)
        stream << offset;
    return device.seek(end) && IsOk(stream);
}

bool cLUT::WriteElement_V4(const sTagIO& io, eLUT_Flags element) const {
    if (element == LUT_CLUT) {
        WriteCLUT_V4(io.stream);
        return WriteAlignment(io.stream);
    }
    if (element == LUT_InputMatrix || element == LUT_OutputMatrix) {
        const sMatrixStage& stage = element == LUT_InputMatrix ? m_inputMatrix : m_outputMatrix;
        return IsOk(io.stream << stage.matrix << stage.offset);
    }
    return std::ranges::all_of(Curves(CurveStageOf(element)).Curves(),
                               [&](const cGammaTable& curve) { return curve.Save(io) && WriteAlignment(io.stream); });
}

void cLUT::WriteCLUT_V4(QDataStream& stream) const {
    for (int axis = 0; axis < MaxChannels; ++axis)
        stream << std::uint8_t(axis < m_inputs ? m_gridInterpolator.Points() : 0);
    stream << std::uint8_t(m_gridPrecision);
    WriteZeros(stream, 3);
    WriteWords(stream, m_grid, m_gridPrecision);
}

} // namespace Nirax::CMM
