// The one description of a camera sensor and of its development settings. Every camera raw reader derives from its
// own file-reading base first and from CameraSensor second; its metadata pass fills the fields, its image pass makes
// a mosaic plane, and the development steps declared here turn that plane into an sRGB picture. A sensor belongs to
// the one thread that loads its file and lives as long as its reader.
#pragma once

#include "base/Matrix.h"
#include "fileformat/FormatTypes.h"
#include "fileformat/NodeTree.h"
#include "fileformat/tiff/TiffDirectory.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {

namespace Demosaicing {
/// White balance factors of red, green and blue that the Bayer demosaicing applies as it reads the samples.
struct Balance {
    std::array<float, 3> factors{1.0f, 1.0f, 1.0f};
};
} // namespace Demosaicing

/// How the sensor's pixels lie: in rows and columns, or each column half a row below the one before.
constexpr int cfaLayoutRectangular = 1;
constexpr int cfaLayoutStaggered = 2;

/// The histograms that Linearize() may count while it makes a Bayer mosaic's samples: for each colour channel k, of
/// the linearised samples at the sites of colour k. The caller gives the pattern (8 x 2) and the binning; Linearize()
/// fills `counts` and sets `counted`, or leaves them for a plane that it does not count.
struct SiteHistograms {
    QByteArray pattern;
    std::size_t bins = 0;
    std::function<std::size_t(float)> bin; ///< below `bins`
    std::vector<std::vector<unsigned>> counts;
    bool counted = false;
};

/// Which demosaicing a mosaic plane needs.
enum class MosaicKind : int {
    None = 0,      ///< every site already holds all its colours
    FourColor = 1, ///< green, cyan, magenta and yellow sites
    Diagonal = 2,  ///< sites on a 45-degree grid
    EXR = 3,       ///< diagonal sites in pairs of one colour
    SixBySix = 4,  ///< a pattern that repeats every 6 x 6 sites
    Bayer = 5,     ///< red, green and blue in 2 x 2 cells
};

template <class T>
struct LabStruct {
    T L, a, b;
};

class CameraSensor {
public:
    CameraSensor() = default;

    unsigned short Orientation = 1; ///< Exif code 1 to 8
    unsigned BitsPerSample = 0;
    std::array<float, 4> WhiteBalance{1.0f, 1.0f, 1.0f, 1.0f}; ///< in the channel order of the mosaic plane
    unsigned short ColorTempAsShot = 0;
    short TintAsShot = 0;
    unsigned short ColorTempAuto = 0;
    short TintAuto = 0;
    float ExposureTime = 0;
    unsigned ISO = 0;
    float FocalLength = 0;
    float ApertureValue = 0;
    float FNumber = 0;
    unsigned ShutterCount = 0;
    unsigned SensorWidth = 64; ///< before the margins are cut
    unsigned SensorHeight = 64;
    unsigned MarginTop = 0; ///< also the row of the visible image within the pattern
    unsigned MarginLeft = 0;
    unsigned MarginRight = 0;
    unsigned MarginBottom = 0;
    QString Model;
    QString Make;
    unsigned ModelId = 0; ///< the maker's model number, or the CRC-32 of the model name
    bool FourColor = false;
    unsigned ColorPlanes = 0; ///< colours that the matrices describe
    bool CFA6x6 = false;
    bool DoubleWidth = false; ///< EXR data stored with two samples for each site
    double Temperature1 = 5000.0;
    double Temperature2 = 5000.0;
    double BaselineExposure = 0.0;
    double Gamma = 2.22;
    double Shadows = 5.0;
    double ShadowScale = 1.0;
    double ExposureScale = 1.0;
    float DefaultScaleH = 1.0f;
    float DefaultScaleV = 1.0f;
    unsigned WhiteLevel = 0;
    unsigned short ColorimetricReference = 0;
    QByteArray CFAPattern; ///< a colour index per cell: 8 x 2, 4 x 4 (staggered) or 6 x 6 (CFA6x6)
    std::array<unsigned, 2> CFARepeatPatternDIM{0, 0}; ///< rows, columns
    int CFALayout = cfaLayoutRectangular;
    int MosaicType = 0;           ///< a MosaicKind
    bool PictureCutShort = false; ///< the raw data ended before the last row: the rows after it stay black
    std::vector<float> LensInfo;
    std::array<double, 2> WhiteXY{0.3324, 0.3474};
    std::vector<std::vector<unsigned>> Histograms; ///< of raw values, one for each colour
    std::vector<unsigned short> BlackLevel;        ///< one for each colour
    std::vector<double> AsShotNeutral;
    std::vector<double> AutoNeutral;
    std::vector<unsigned short> CameraCurve;
    std::vector<float> ToneCurve;
    std::vector<float> LinearizationTable;
    std::vector<unsigned> DefaultCropOrigin;
    std::vector<unsigned> DefaultCropSize;
    DMatrix CameraToPCS;
    DMatrix ColorMatrix1;
    DMatrix ColorMatrix2;
    DMatrix ForwardMatrix1;
    DMatrix ForwardMatrix2;
    DMatrix CameraCalibration1;
    DMatrix CameraCalibration2;
    DMatrix ReductionMatrix1;
    DMatrix ReductionMatrix2;
    DMatrix AnalogBalance;

    /// The part of the sensor that is the picture. Valid once the geometry has been checked.
    ISize VisibleSize() const;
    /// Colour channels of the mosaic plane, in colour-index order.
    DataStorage::ChannelSet MosaicChannels() const;
    /// The number of colours of the pattern: 3, or 4 for a four-colour sensor.
    int ColorCount() const { return FourColor ? 4 : 3; }

    /// Writes the settings below "TMP"/"FILTER_Raw" of `root`.
    void SetRawMetaData(PContainerNode& root, bool withDevelopment) const;

    // Values: linearisation, white balance, tone curve.

    /// The identity ramp of WhiteLevel + 1 entries from 0 to 1, and the tone curve from the camera's or the built one.
    void BuildLinearizationTable();
    /// The identity ramp alone, for a reader that builds its tone curve once its exposure settings are known.
    void BuildLinearizationRamp();
    /// `entries` 0 means WhiteLevel + 1; float data take 65536.
    void BuildToneCurve(std::vector<float>& curve, unsigned entries = 0) const;
    /// Makes the 16-bit or float mosaic a float plane of linear values 0 to 1, black removed.
    void Linearize(PixelPlane& plane, ProgressData* progress) const;
    /// Linearize(), counting the histograms on the way where the plane has 16-bit samples.
    void Linearize(PixelPlane& plane, ProgressData* progress, SiteHistograms* histograms) const;
    static void SetWhiteBalance(PixelPlane& plane, std::span<const float> factors, ProgressData* progress);
    /// Makes the float plane a 16-bit one through the curve; Alpha becomes opaque.
    static void SetToneCurve(PixelPlane& plane, const std::vector<float>& curve, ProgressData* progress);
    static unsigned GetMinimum(const std::vector<unsigned>& histogram, quint64 total);
    static unsigned GetMaximum(const std::vector<unsigned>& histogram, quint64 total);
    static std::vector<double> GetAutoWhiteBalance(const std::vector<std::vector<unsigned>>& histograms,
                                                   const std::vector<unsigned short>& blackLevels);

    // The pattern.

    static unsigned char CfaRgb(int code);
    static unsigned char CfaGcmy(int code);
    /// The pattern from the stored `codes`, repeated whole to fill at least 16 cells, each cell the colour that
    /// `colour` gives its code. No codes leave the pattern as it is.
    void SetPatternCodes(const QByteArray& codes, unsigned char (*colour)(int) = CfaRgb);
    /// Turns the pattern so that its first cell describes the first visible site.
    void MovingMosaic();

    // White point and colour.

    /// Chromaticity of a camera neutral, through the matrices of the sensor.
    std::array<double, 2> NeutralToXY(const std::vector<double>& neutral) const;
    /// The colour matrix for that white, blended by inverse temperature; the other matrices asked for likewise.
    DMatrix FindXYZtoCamera(const std::array<double, 2>& white, DMatrix* forward = nullptr,
                            DMatrix* reduction = nullptr, DMatrix* calibration = nullptr) const;
    static DMatrix FindXYZtoCamera(const std::array<double, 2>& white, const DMatrix& matrix1, const DMatrix& matrix2,
                                   double temperature1, double temperature2);
    void SetWhiteXY(const std::array<double, 2>& white);
    /// White balance factors, camera-to-XYZ (D50) matrix, temperatures and tints. Throws MatrixError.
    void PreTransform();
    /// Camera colours to linear sRGB, clamping at 1 first. A three-colour plane with a four-colour matrix is read as
    /// RGB folded back to four camera colours.
    static void Transform(PixelPlane& plane, DMatrix cameraToPCS);
    /// The matrix that Transform() takes a plane of `colors` colours through: a four-colour matrix for three colours
    /// folded, any other as it is.
    static DMatrix FoldedMatrix(int colors, DMatrix cameraToPCS);
    /// Whether TransformWithToneCurve() takes the plane in one pass: three float colours and a curve.
    static bool TakesToneCurveWithTransform(const PixelPlane& plane, const std::vector<float>& curve);
    /// Transform() and then SetToneCurve(), with the same samples; in one pass where the plane allows it.
    static void TransformWithToneCurve(PixelPlane& plane, const DMatrix& cameraToPCS, const std::vector<float>& curve,
                                       ProgressData* progress);
    /// ConvertToProPhotoRGB(), ConvertFromProPhotoRGB() and SetToneCurve() in one pass, with the same samples, for a
    /// plane that TakesToneCurveWithTransform().
    static void TransformThroughProPhotoWithToneCurve(PixelPlane& plane, const DMatrix& cameraToPCS,
                                                      const std::vector<float>& curve, ProgressData* progress);
    /// Camera colours to linear sRGB. `cameraToPCS` has 3 rows and 3 or 4 columns; a plane of three colours uses the
    /// first three columns.
    static void ConvertToRGB(PixelPlane& plane, const DMatrix& cameraToPCS, ProgressData* progress);
    static void ConvertToProPhotoRGB(PixelPlane& plane, const DMatrix& cameraToPCS, ProgressData* progress);
    static void ConvertFromProPhotoRGB(PixelPlane& plane, ProgressData* progress);
    static void RGBtoLAB(LabStruct<float>& lab, const RGBstruct<unsigned short>& rgb);
    static void LABtoRGB(RGBstruct<unsigned short>& rgb, const LabStruct<float>& lab);

    // Demosaicing. A plane too small for its pattern stays as it is.

    static void DeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress);
    /// SetWhiteBalance() and DeMosaic() in one pass, the same samples as the two steps would give.
    static void DeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress,
                         const Demosaicing::Balance& balance);
    /// Whether DeMosaic() works on the plane, or leaves it as it is.
    static bool DeMosaicWorksOn(const PixelPlane& plane, const QByteArray& pattern);
    static void GCMYDeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress);
    static void FujiDeMosaicEXR(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress);
    static void FujiDeMosaic(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress);
    static void Turn45(PixelPlane& plane, ProgressData* progress);
    static void FujiDeMosaic6x6(PixelPlane& plane, const QByteArray& pattern, ProgressData* progress);
    /// Runs the demosaicing that MosaicType asks for; nothing for MosaicKind::None.
    /// A layout that is turned by 45 degrees after its demosaicing gives the turn `turnShare` of the range on its
    /// own, where that is above 0. `demosaiced`, where given, works on the demosaiced plane before any turn.
    void Demosaic(PixelPlane& plane, ProgressData* progress, double turnShare = 0,
                  const std::function<void(PixelPlane&)>& demosaiced = {}) const;
    /// SetWhiteBalance() with WhiteBalance and then Demosaic(), each after its step of the progress range and counting
    /// its own progress in it.
    void BalanceAndDemosaic(PixelPlane& plane, double balanceShare, double demosaicShare, ProgressData* progress,
                            double turnShare = 0, const std::function<void(PixelPlane&)>& demosaiced = {}) const;
};

/// The two pieces of the built tone curve, as reusable functions.
class FunctionExposureRamp {
public:
    FunctionExposureRamp(double white, double black, double minBlack);
    double Evaluate(double x) const;

private:
    double m_slope, m_black, m_radius, m_qscale;
};

class FunctionExposureTone {
public:
    FunctionExposureTone(double exposure, unsigned short skipDefaultCurve);
    double Evaluate(double x) const;

private:
    bool m_identity;
    double m_slope = 1, m_a = 0, m_b = 0, m_c = 0;
    unsigned short m_skipDefaultCurve;
};

/// The default tone curve at x in 0 to 1, by linear interpolation in its 1025-entry table.
float DefaultCurve(float x);

} // namespace Nirax::Document::FileFormat
