// The DNG tags of the tree: the raw image's directory, its layout, the sensor's colour and level data, and the
// profile tables.
#include "fileformat/SizeGuard.h"
#include "fileformat/raw/RawChecks.h"
#include "fileformat/raw/RawSupport.h"
#include "fileformat/raw/WhitePoint.h"
#include "fileformat/raw/dng/DngFileStruct.h"

#include <QCoreApplication>

#include <cmath>

namespace Nirax::Document::FileFormat {

namespace {

constexpr unsigned photometricLinearRaw = 34892;
constexpr unsigned photometricColorFilterArray = 32803;
constexpr unsigned subfileReduced = 1;
constexpr unsigned subfileMask = 4;
/// A profile table larger than this many entries is no table that a camera maker writes.
constexpr quint64 largestTable = 1u << 20;

// Compressions of TIFF that no DNG writer uses.
constexpr unsigned compressionLzw = 5;
constexpr unsigned compressionOldJpeg = 6;
constexpr unsigned compressionOldDeflate = 32946;
// Sample formats: unsigned integers, signed integers, floats.
constexpr unsigned sampleFormatUnsigned = 1;
constexpr unsigned sampleFormatFloat = 3;
// Predictors: none, horizontal differences, floating-point differences, and the same two or four pixels apart.
constexpr unsigned predictorNone = 1;
constexpr unsigned predictorFloatingPoint = 3;
constexpr unsigned firstWidePredictor = 34892;
constexpr unsigned lastWidePredictor = 34895;

bool present(const PDataNode& node) {
    return !node.IsEmpty();
}

std::vector<double> doubles(const PDataNode& node) {
    std::vector<double> values;
    values.reserve(std::size_t(node.ValueCount()));
    for (int i = 0; i < node.ValueCount(); ++i)
        values.push_back(node.GetValue(i).toDouble());
    return values;
}

unsigned uintValue(const PDataNode& node, int index = 0) {
    return node.GetValue(index).toUInt();
}

DMatrix fromRows(const std::vector<double>& values, int rows, int columns) {
    DMatrix matrix(ISize(columns, rows));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const std::size_t at = std::size_t(r) * columns + c;
            matrix(r, c) = at < values.size() ? values[at] : 0.0;
        }
    return matrix;
}

/// XYZ to camera, one row a colour plane, scaled so that the D50 white gives 1 at most.
DMatrix colorMatrix(const PDataNode& node) {
    const std::vector<double> values = doubles(node);
    const int rows = int(std::min<std::size_t>(values.size() / 3, 4));
    DMatrix matrix = fromRows(values, rows, 3);
    if (rows == 4)
        for (int c = 0; c < 3; ++c)
            std::swap(matrix(1, c), matrix(2, c));
    if (rows == 0)
        return matrix;
    const std::vector<double> white = matrix * PCStoXYZ();
    const double largest = *std::max_element(white.begin(), white.end());
    if (largest > 0 && (largest < 0.99 || largest > 1.01))
        matrix = (1.0 / largest) * matrix;
    return matrix;
}

/// Camera to XYZ, one column a colour plane, scaled so that camera white gives the D50 white.
DMatrix forwardMatrix(const PDataNode& node) {
    const std::vector<double> values = doubles(node);
    const int columns = int(std::min<std::size_t>(values.size() / 3, 4));
    if (columns == 0)
        return {};
    DMatrix matrix = fromRows(values, 3, columns);
    if (columns == 4)
        for (int r = 0; r < 3; ++r)
            std::swap(matrix(r, 1), matrix(r, 2));
    // A row that adds up to nothing cannot be normalised: the inversion throws MatrixError.
    const std::vector<double> white = matrix * std::vector<double>(std::size_t(columns), 1.0);
    return DMatrix::AsDiagonal(PCStoXYZ()) * Invert(DMatrix::AsDiagonal(white)) * matrix;
}

/// A table of the dims, or none when the dims or the count of values do not describe one.
DngFileStruct::HueSatTable hueSatTable(const std::array<unsigned, 3>& dims, const PDataNode& node) {
    const auto [hues, saturations, values] = dims;
    // Each division is bounded before they are multiplied, so that their product cannot wrap past 64 bits.
    const auto fits = [](unsigned divisions, unsigned fewest) {
        return divisions >= fewest && divisions <= largestTable;
    };
    if (!fits(hues, 1) || !fits(saturations, 2) || !fits(values, 1))
        return {};
    const quint64 entries = quint64(hues) * saturations * values;
    const quint64 count = quint64(node.ValueCount());
    const bool shortForm = count == 3 * (entries - quint64(hues) * values);
    if (entries > largestTable || (count != 3 * entries && !shortForm))
        return {};
    DngFileStruct::HueSatTable table{dims, {}};
    table.entries.reserve(std::size_t(entries));
    int next = 0;
    const auto value = [&] { return float(node.GetValue(next++).toDouble()); };
    for (unsigned v = 0; v < values; ++v)
        for (unsigned h = 0; h < hues; ++h)
            for (unsigned s = 0; s < saturations; ++s) {
                DngFileStruct::HueSatEntry entry;
                if (!(shortForm && s == 0)) {
                    entry.hueShift = value();
                    entry.satScale = value();
                    entry.valScale = value();
                    if (s == 0)
                        entry.valScale = 1.0f;
                }
                if (s == 1 && table.entries.back().valScale != 1.0f)
                    table.entries.back() = {entry.hueShift, entry.satScale, 1.0f};
                table.entries.push_back(entry);
            }
    return table;
}

std::array<unsigned, 3> tableDims(const PDataNode& node) {
    if (node.ValueCount() < 2)
        return {0, 0, 1};
    return {uintValue(node, 0), uintValue(node, 1), node.ValueCount() >= 3 ? uintValue(node, 2) : 1};
}

/// The margins of some models that the files themselves state wrongly, by the CRC-32 of the model name.
struct ModelMargins {
    unsigned key;
    int top, left, right, bottom; ///< -1: as the file says
    unsigned width = 0;           ///< 0: as the file says
};
constexpr ModelMargins modelMargins[] = {
    {0x116072F6, -1, -1, 16, -1},    {0x3A38D375, -1, -1, 32, -1},  {0xC647DD5E, -1, -1, 32, -1},
    {0xD51E525B, -1, -1, 32, -1},    {0xE32C8282, -1, -1, 32, -1},  {0xF1992D6C, -1, -1, 32, -1},
    {0x3CC800D2, -1, 2, 8, -1},      {0x4BCF3044, -1, 2, 8, -1},    {0xA2AC9571, -1, 2, 8, -1},
    {0xE053F992, -1, 2, 8, -1},      {0x56B2F368, 0, 0, 16, 0},     {0x72C6E418, -1, -1, 176, 12},
    {0x740ABC7D, -1, -1, 82, -1},    {0x76E933D0, -1, -1, 34, -1},  {0x772B59E7, -1, -1, 34, -1},
    {0x80361455, 64, 160, 2, 2},     {0x8C2EFBDF, 64, 160, 2, 2},   {0xA8BDBD37, -1, -1, 40, 8},
    {0xAC89F5DC, 16, 96, 24, 10},    {0xAD1BDA31, 2, -1, 52, 12},   {0xB399FA35, 36, 92, 28, 20},
    {0xCA8F089C, 28, 120, 16, 10},   {0xCD86A040, 28, 120, 16, 10}, {0xE2EEE8B5, -1, -1, 26, -1},
    {0xFC50365B, 0, 0, 64, 0, 5264},
};

} // namespace

double DngFileStruct::IlluminantToTemperature(unsigned code) {
    static constexpr double kelvin[25] = {0,    5500, 4200, 2850, 5500, 0,    0,    0,    0,    5500, 6500, 7500, 6400,
                                          5000, 4200, 3450, 0,    2850, 5500, 6500, 5500, 6500, 7500, 5000, 3200};
    return code < std::size(kelvin) ? kelvin[code] : 0.0;
}

bool DngFileStruct::ReadMetaData(PContainerNode root) {
    if (!ReadTagTree(root))
        return false;
    ColorPlanes = 0;
    BitsPerSample = 16;
    WhiteLevel = 65535;
    tileWidth = tileLength = 0;
    compression = 1;
    samplesPerPixel = 1;
    photometric = 0;
    sampleFormat = 1;
    predictor = 1;
    sampleIndexXor = 0;
    noColorMatrix = false;

    ExifToSensor(root, *this);
    const PContainerNode ifd0 = root.FindContainer("/TMP/IFD0");
    PContainerNode raw;
    bool found = false;
    if (!ifd0.IsEmpty()) {
        readIfd0(ifd0);
        const PDataNode kind = ifd0.GetDataNode("NewSubfileType");
        if (present(kind) && !(uintValue(kind) & (subfileReduced | subfileMask))) {
            raw = ifd0;
            found = true;
        }
        for (int i = 0; !found && i < ifd0.SubContainerCount(); ++i) {
            const PContainerNode sub = ifd0.GetSubContainer(i);
            const PDataNode subKind = sub.GetDataNode("NewSubfileType");
            if (sub.Name().startsWith("SubIFD") && present(subKind)
                && !(uintValue(subKind) & (subfileReduced | subfileMask))) {
                raw = sub;
                found = true;
            }
        }
    }
    if (found)
        readRawDirectory(raw);
    return deriveSettings();
}

void DngFileStruct::readIfd0(const PContainerNode& ifd) {
    const auto node = [&](const char* name) { return ifd.GetDataNode(name); };
    if (present(node("Orientation")))
        Orientation = quint16(uintValue(node("Orientation")));
    if (present(node("Make")))
        Make = sensorText(node("Make").GetValue().toByteArray());
    if (present(node("Model"))) {
        Model = sensorText(node("Model").GetValue().toByteArray());
        ModelId = modelCrc(Model);
    }
    if (const PDataNode version = node("DNGVersion"); present(version))
        dngVersion = unsigned(version.GetUCharValue(0)) << 24 | unsigned(version.GetUCharValue(1)) << 16
                     | unsigned(version.GetUCharValue(2)) << 8 | version.GetUCharValue(3);
    if (const PDataNode balance = node("AnalogBalance"); present(balance)) {
        AnalogBalance = DMatrix::AsDiagonal(doubles(balance));
        ColorPlanes = unsigned(balance.ValueCount());
    }
    if (present(node("BaselineExposure")))
        BaselineExposure = node("BaselineExposure").GetValue().toDouble();
    if (present(node("ShadowScale")))
        ShadowScale = node("ShadowScale").GetValue().toDouble();
    if (present(node("ColorimetricReference")))
        ColorimetricReference = quint16(uintValue(node("ColorimetricReference")));
    readCameraMatrices(ifd);
    if (const PDataNode neutral = node("AsShotNeutral"); present(neutral)) {
        AsShotNeutral = doubles(neutral);
        if (AsShotNeutral.size() == 4)
            std::swap(AsShotNeutral[1], AsShotNeutral[2]);
    } else if (const PDataNode white = node("AsShotWhiteXY"); present(white)) {
        WhiteXY = {white.GetValue(0).toDouble(), white.GetValue(1).toDouble()};
    } else {
        m_whiteUnstated = true;
        useAutoNeutral = !noColorMatrix;
    }
    for (double value : doubles(node("LensInfo")))
        LensInfo.push_back(float(value));
    hueSatMap1 = hueSatTable(tableDims(node("ProfileHueSatMapDims")), node("ProfileHueSatMapData1"));
    hueSatMap2 = hueSatTable(tableDims(node("ProfileHueSatMapDims")), node("ProfileHueSatMapData2"));
    lookTable = hueSatTable(tableDims(node("ProfileLookTableDims")), node("ProfileLookTableData"));
}

void DngFileStruct::readCameraMatrices(const PContainerNode& ifd) {
    const auto node = [&](const char* name) { return ifd.GetDataNode(name); };
    // A matrix of fewer than three values has no rows, and so the file no colour planes.
    if (const PDataNode first = node("ColorMatrix1"); present(first)) {
        ColorMatrix1 = colorMatrix(first);
        if (ColorPlanes == 0)
            ColorPlanes = unsigned(ColorMatrix1.rows());
    } else {
        ColorMatrix1 = DMatrix::AsDiagonal(std::vector<double>(3, 1.0));
        noColorMatrix = true;
        ColorPlanes = 1;
    }
    const PDataNode second = node("ColorMatrix2");
    ColorMatrix2 = present(second) ? colorMatrix(second) : ColorMatrix1;
    FourColor = ColorPlanes == 4;
    if (present(node("ForwardMatrix1")))
        ForwardMatrix1 = forwardMatrix(node("ForwardMatrix1"));
    if (present(node("ForwardMatrix2")))
        ForwardMatrix2 = forwardMatrix(node("ForwardMatrix2"));
    // A light-source code is a whole number from 0 to 255; any other value names no illuminant.
    const auto illuminant = [&](const char* name) {
        const double code = node(name).GetValue().toDouble();
        return IlluminantToTemperature(code >= 0 && code < 256 ? unsigned(code) : 0);
    };
    if (present(node("CalibrationIlluminant1")))
        Temperature1 = illuminant("CalibrationIlluminant1");
    Temperature2 = present(node("CalibrationIlluminant2")) ? illuminant("CalibrationIlluminant2") : Temperature1;
    const int planes = int(ColorPlanes);
    m_calibration1 = doubles(node("CameraCalibration1"));
    m_calibration2 = doubles(node("CameraCalibration2"));
    spreadCalibrations();
    if (present(node("ReductionMatrix1")))
        ReductionMatrix1 = fromRows(doubles(node("ReductionMatrix1")), 3, planes);
    if (present(node("ReductionMatrix2")))
        ReductionMatrix2 = fromRows(doubles(node("ReductionMatrix2")), 3, planes);
}

void DngFileStruct::readRawDirectory(const PContainerNode& raw) {
    readGeometry(raw);
    readStorage(raw);
    readLevels(raw);
    readPattern(raw);
    opcodeList1 = CreateOpcodeList(raw.GetDataNode("OpcodeList1").GetValue().toByteArray(), FourColor);
    opcodeList2 = CreateOpcodeList(raw.GetDataNode("OpcodeList2").GetValue().toByteArray(), FourColor);
    opcodeList3 = CreateOpcodeList(raw.GetDataNode("OpcodeList3").GetValue().toByteArray(), FourColor);
}

void DngFileStruct::readGeometry(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    if (present(node("Orientation")))
        Orientation = quint16(uintValue(node("Orientation")));
    // Without them the sensor keeps its size.
    if (present(node("ImageWidth")))
        SensorWidth = uintValue(node("ImageWidth"));
    if (present(node("ImageLength")))
        SensorHeight = uintValue(node("ImageLength"));
    if (const PDataNode scale = node("DefaultScale"); present(scale)) {
        const float h = float(scale.GetValue(0).toDouble()), v = float(scale.GetValue(1).toDouble());
        if (h != 0 && v != 0 && std::isfinite(h) && std::isfinite(v)) {
            DefaultScaleH = h;
            DefaultScaleV = v;
        }
    }
    if (const PDataNode area = node("ActiveArea"); present(area)) {
        const quint64 top = uintValue(area, 0), left = uintValue(area, 1), bottom = uintValue(area, 2),
                      right = uintValue(area, 3);
        MarginTop = unsigned(std::min<quint64>(SensorHeight / 2, top));
        MarginLeft = unsigned(std::min<quint64>(SensorWidth / 2, left));
        MarginBottom = unsigned(std::min<quint64>(bottom <= SensorHeight ? SensorHeight - bottom : 0, bottom));
        MarginRight = unsigned(std::min<quint64>(right <= SensorWidth ? SensorWidth - right : 0, right));
    }
    if (const PDataNode origin = node("DefaultCropOrigin"); origin.ValueCount() >= 2)
        for (int i = 0; i < origin.ValueCount(); ++i)
            DefaultCropOrigin.push_back(uintValue(origin, i));
    if (const PDataNode size = node("DefaultCropSize"); size.ValueCount() >= 2)
        for (int i = 0; i < size.ValueCount(); ++i)
            DefaultCropSize.push_back(uintValue(size, i));
    if (present(node("PhotometricInterpretation")))
        photometric = uintValue(node("PhotometricInterpretation"));
    if (present(node("ResolutionUnit")))
        resolutionUnit = uintValue(node("ResolutionUnit"));
    if (present(node("XResolution")))
        xResolution = node("XResolution").GetValue().toDouble();
    if (present(node("YResolution")))
        yResolution = node("YResolution").GetValue().toDouble();
}

void DngFileStruct::readStorage(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    if (present(node("Compression"))) {
        compression = uintValue(node("Compression"));
        if (compression == compressionLzw || compression == compressionOldJpeg || compression == compressionOldDeflate)
            refuseCompression(compression, CompressionCodes::CameraRaw);
    }
    if (const unsigned format = uintValue(node("SampleFormat"));
        format >= sampleFormatUnsigned && format <= sampleFormatFloat)
        sampleFormat = format;
    if (const unsigned value = uintValue(node("Predictor"));
        (value >= predictorNone && value <= predictorFloatingPoint)
        || (value >= firstWidePredictor && value <= lastWidePredictor))
        predictor = value;
    if (present(node("SamplesPerPixel")))
        samplesPerPixel = uintValue(node("SamplesPerPixel"));
    if (present(node("BitsPerSample")))
        BitsPerSample = uintValue(node("BitsPerSample"));
    const PDataNode strips = node("StripOffsets");
    const PDataNode chunkOffsets = present(strips) ? strips : node("TileOffsets");
    offsets.clear();
    for (int i = 0; i < chunkOffsets.ValueCount(); ++i)
        offsets.push_back(uintValue(chunkOffsets, i));
    const PDataNode counts = node(present(strips) ? "StripByteCounts" : "TileByteCounts");
    byteCounts.clear();
    for (int i = 0; i < counts.ValueCount(); ++i)
        byteCounts.push_back(uintValue(counts, i));
    tileWidth = uintValue(node("TileWidth"));
    tileLength = uintValue(node("TileLength"));
    // No tile is wider or longer than the largest picture, so that the samples of one cannot wrap past 64 bits.
    require(tileWidth <= maxImageSide && tileLength <= maxImageSide, ErrorText::DamagedFile);
    rowsPerStrip = present(node("RowsPerStrip")) ? uintValue(node("RowsPerStrip")) : SensorHeight;
}

void DngFileStruct::readLevels(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    WhiteLevel = (1u << (BitsPerSample % 32)) - 1;
    if (present(node("WhiteLevel"))) {
        WhiteLevel = uintValue(node("WhiteLevel"));
        m_whiteLevelGiven = true;
    }
    if (const PDataNode black = node("BlackLevel"); present(black)) {
        // A level is the nearest whole number; below 0 (or no number at all) it is 0, above 16 bits the largest.
        for (int i = 0; i < std::max(black.ValueCount(), 1); ++i) {
            const double value = black.GetValue(i).toDouble();
            m_blackLevels.push_back(value > 0 ? quint16(std::min(std::round(value), 65535.0)) : quint16(0));
        }
        spreadBlackLevels();
    }
    if (const PDataNode repeat = node("BlackLevelRepeatDim"); present(repeat))
        m_blackRepeat = {uintValue(repeat, 0), uintValue(repeat, 1)};
    const auto deltas = [&](const char* name) {
        std::vector<short> values;
        for (double value : doubles(node(name)))
            values.push_back(short(std::clamp(std::round(value), -32768.0, 32767.0)));
        return values;
    };
    blackLevelDeltaH = deltas("BlackLevelDeltaH");
    blackLevelDeltaV = deltas("BlackLevelDeltaV");
    if (const PDataNode table = node("LinearizationTable"); table.ValueCount() > 0) {
        LinearizationTable.resize(std::size_t(table.ValueCount()));
        for (int i = 0; i < table.ValueCount(); ++i)
            LinearizationTable[std::size_t(i)] = float(uintValue(table, i)) / float(std::max(WhiteLevel, 1u));
    }
}

void DngFileStruct::readPattern(const PContainerNode& raw) {
    const auto node = [&](const char* name) { return raw.GetDataNode(name); };
    if (const PDataNode dims = node("CFARepeatPatternDIM"); dims.ValueCount() >= 2) {
        CFARepeatPatternDIM = {uintValue(dims, 0), uintValue(dims, 1)};
        CFA6x6 = CFARepeatPatternDIM[0] == 6 && CFARepeatPatternDIM[1] == 6;
    }
    if (const PDataNode pattern = node("CFAPattern"); present(pattern)) {
        // A pattern of no codes leaves the sensor without one, which the pattern check refuses.
        SetPatternCodes(pattern.GetValue().toByteArray(), FourColor ? CfaGcmy : CfaRgb);
    }
    if (present(node("CFALayout")))
        CFALayout = int(uintValue(node("CFALayout")));
}

bool DngFileStruct::deriveSettings() {
    if (offsets.empty() || ColorPlanes == 0)
        return false;
    // More colours than the white balance and the plane can hold, or matrices of another count, are no camera.
    require(ColorPlanes == 1 || ColorPlanes == 3 || ColorPlanes == 4, ErrorText::DamagedFile);
    adoptIdentityMatrix();
    completeColorMatrices();
    if (ColorimetricReference != 0)
        Shadows = 0.0;
    if (tiled())
        rowsPerStrip = 1;
    completeLevels();
    applyModelMargins();
    spreadTwoSamplePixels();
    completeToneCurve();
    chooseMosaic();
    const quint64 activeHeight = quint64(SensorHeight) - MarginTop - MarginBottom;
    const quint64 activeWidth = quint64(SensorWidth) - MarginLeft - MarginRight;
    if (quint64(MarginTop) + MarginBottom >= SensorHeight || quint64(MarginLeft) + MarginRight >= SensorWidth
        || activeHeight == 0 || activeWidth == 0)
        return false;
    checkLayout();
    m_rowsRead = rowsPerStrip;
    return true;
}

void DngFileStruct::spreadBlackLevels() {
    if (m_blackLevels.empty())
        return;
    const unsigned planes = std::max(ColorPlanes, 1u);
    BlackLevel.assign(planes, m_blackLevels[0]);
    if (m_blackLevels.size() >= planes)
        std::copy_n(m_blackLevels.begin(), planes, BlackLevel.begin());
}

void DngFileStruct::spreadCalibrations() {
    const int planes = int(ColorPlanes);
    if (!m_calibration1.empty())
        CameraCalibration1 = fromRows(m_calibration1, planes, planes);
    if (!m_calibration2.empty())
        CameraCalibration2 = fromRows(m_calibration2, planes, planes);
}

void DngFileStruct::adoptIdentityMatrix() {
    const bool mosaic = photometric == photometricColorFilterArray && samplesPerPixel <= 2 && !CFAPattern.isEmpty();
    const bool balanceFits = AnalogBalance.isEmpty() || AnalogBalance.rows() == 3;
    if (!noColorMatrix || !mosaic || !balanceFits)
        return;
    noColorMatrix = false;
    ColorPlanes = 3;
    FourColor = false;
    ColorMatrix1 = ColorMatrix2 = DMatrix::AsDiagonal(std::vector<double>(3, 1.0));
    useAutoNeutral = m_whiteUnstated;
    spreadBlackLevels();
    spreadCalibrations();
}

void DngFileStruct::completeColorMatrices() {
    const std::size_t planes = ColorPlanes;
    if (AnalogBalance.isEmpty())
        AnalogBalance = DMatrix::AsDiagonal(std::vector<double>(planes, 1.0));
    if (CameraCalibration1.isEmpty())
        CameraCalibration1 = DMatrix::AsDiagonal(std::vector<double>(planes, 1.0));
    if (CameraCalibration2.isEmpty())
        CameraCalibration2 = CameraCalibration1;
    if (!noColorMatrix) {
        ColorMatrix1 = AnalogBalance * CameraCalibration1 * ColorMatrix1;
        ColorMatrix2 = AnalogBalance * CameraCalibration2 * ColorMatrix2;
    }
}

void DngFileStruct::completeLevels() {
    if (floats()) {
        // Float samples are linear already, in units of the white level: 1 unless the file says otherwise.
        if (!m_whiteLevelGiven)
            WhiteLevel = 1;
    } else {
        require(WhiteLevel >= 1 && WhiteLevel <= 65535, ErrorText::DamagedFile);
        if (LinearizationTable.empty()) {
            BuildLinearizationRamp();
            if (BitsPerSample == 8)
                WhiteLevel = 65535;
        }
    }
    if (BlackLevel.empty())
        BlackLevel.assign(ColorPlanes, 0);
}

void DngFileStruct::applyModelMargins() {
    const auto* entry = std::find_if(std::begin(modelMargins), std::end(modelMargins),
                                     [&](const ModelMargins& m) { return m.key == ModelId; });
    if (entry == std::end(modelMargins))
        return;
    if (entry->width)
        SensorWidth = entry->width;
    const auto set = [](unsigned& margin, int value) {
        if (value >= 0)
            margin = unsigned(value);
    };
    set(MarginTop, entry->top);
    set(MarginLeft, entry->left);
    set(MarginRight, entry->right);
    set(MarginBottom, entry->bottom);
}

void DngFileStruct::spreadTwoSamplePixels() {
    DoubleWidth = false;
    if (samplesPerPixel != 2)
        return;
    ExposureScale = std::pow(2.0, BaselineExposure);
    DoubleWidth = CFALayout == cfaLayoutRectangular;
    if (!DoubleWidth)
        return;
    // Each stored pixel of two samples becomes two columns, of a row that must not wrap past 32 bits in doing so.
    require(SensorWidth <= maxImageSide, ErrorText::DamagedFile);
    SensorWidth *= 2;
    MarginLeft *= 2;
    MarginRight *= 2;
    tileWidth *= 2;
    samplesPerPixel = 1;
    std::vector<short> doubled;
    for (short delta : blackLevelDeltaH)
        doubled.insert(doubled.end(), {delta, delta});
    blackLevelDeltaH = std::move(doubled);
    sampleIndexXor = m_blackRepeat[0] == 1 && m_blackRepeat[1] == 1 ? 1 : 0;
}

void DngFileStruct::completeToneCurve() {
    if (floats()) {
        // The curve of float data has the resolution of 16 bits, whatever the white level.
        const unsigned white = std::exchange(WhiteLevel, 65535u);
        BuildToneCurve(ToneCurve);
        WhiteLevel = white;
    } else {
        // Built last, at the white level that 8-bit data take and with the exposure scale of two-sample data.
        BuildToneCurve(ToneCurve);
    }
}

void DngFileStruct::chooseMosaic() {
    if (CFALayout == cfaLayoutStaggered || DoubleWidth) {
        // Pixels half a row apart: the developed picture is turned by 45 degrees, so a column is 1/sqrt(2) wide and
        // a row sqrt(2) high.
        DefaultScaleH = 0.70710677f;
        DefaultScaleV = 1.4142135f;
    }
    if (photometric != photometricLinearRaw) {
        MosaicType = int(FourColor                         ? MosaicKind::FourColor
                         : CFALayout == cfaLayoutStaggered ? MosaicKind::Diagonal
                         : DoubleWidth                     ? MosaicKind::EXR
                         : CFA6x6                          ? MosaicKind::SixBySix
                                                           : MosaicKind::Bayer);
    }
    // A grey sensor is developed as grey, whatever pattern it states.
    if (noColorMatrix)
        MosaicType = int(MosaicKind::None);
}

void DngFileStruct::checkLayout() const {
    const bool known =
        compression == 1 || compression == 7 || compression == 8 || compression == 32773 || compression == 34892;
    if (!known)
        refuseCompression(compression, CompressionCodes::CameraRaw);
    const bool depth = floats() ? BitsPerSample == 16 || BitsPerSample == 24 || BitsPerSample == 32
                                : BitsPerSample >= 1 && BitsPerSample <= 16
                                      && (compression != 1 || BitsPerSample == 8 || BitsPerSample == 10
                                          || BitsPerSample == 12 || BitsPerSample == 14 || BitsPerSample == 16);
    require(depth, "Unsupported bit depth!");
    require(samplesPerPixel >= 1 && samplesPerPixel <= 4, ErrorText::DamagedFile);
    require(!tiled() || (quint64(tileWidth) * tileLength * samplesPerPixel <= (1u << 28)), ErrorText::DamagedFile);
    require(tiled() || rowsPerStrip > 0, ErrorText::DamagedFile);
}

} // namespace Nirax::Document::FileFormat
