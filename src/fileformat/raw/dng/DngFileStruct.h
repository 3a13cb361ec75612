// The reader of one DNG file for one request: the TIFF directory reader with the sensor model and DNG's own state
// (version, opcode lists, black offsets, profile tables). Built on the stack over the caller's device, used on its
// thread and dropped. Every failure is a FileFormatError, or a false ReadMetaData().
#pragma once

#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/dng/DngOpcodes.h"
#include "fileformat/tiff/TiffFileStruct.h"

#include <array>

namespace Nirax::Document::FileFormat {

class DngFileStruct : public TiffFileStruct, public CameraSensor {
public:
    /// Throws "Can not create DngFileStruct!" unless the data start with "II" or "MM".
    explicit DngFileStruct(QIODevice* device);

    /// Reads the tree and turns its DNG tags into the layout, the sensor and the tables. False when the file has no
    /// raw image to decode. Throws for a compression, a layout or a matrix that cannot be decoded.
    bool ReadMetaData(PContainerNode root) override;

    /// Installs the decoder of the raw image.
    void SetCodec();

    /// The raw image at full size in a new plane of the active area: a mosaic, or linear pixels.
    void ReadImage(PixelPlane& plane, ProgressData* progress);
    /// At half height and half (a quarter for a staggered layout) width, every pixel with all its colours.
    void ReadReducedImage(PixelPlane& plane, ProgressData* progress);

    /// The per-colour histograms of the linear plane, the automatic neutral they give and, when the file has no
    /// white of its own, the as-shot neutral. `reduced`: the pixels carry all colours.
    void FindWhiteLevel(const PixelPlane& plane, bool reduced);
    /// FindWhiteLevel() with histograms that Linearize() has counted; it reads the plane itself where they are not
    /// counted.
    void FindWhiteLevel(const PixelPlane& plane, bool reduced, const SiteHistograms& counted);
    /// What Linearize() is to count for FindWhiteLevel(): nothing (no pattern) where the plane is not a mosaic whose
    /// colour follows the 8 x 2 pattern.
    SiteHistograms SiteHistogramsFor(const PixelPlane& plane, bool reduced) const;

    /// The white point, its balance and camera matrix, the temperatures, and the hue/saturation map for the white.
    void PreTransform();
    /// Camera colours of the demosaiced plane to linear sRGB primaries, through the profile's maps.
    void Transform(PixelPlane& plane);
    /// Transform() and then the tone curve, in one pass where no maps come between.
    void TransformAndToneCurve(PixelPlane& plane, ProgressData* progress);

    /// The size of the reduced decoding, upright.
    ISize ReducedSize() const;

    /// A hue/saturation/value table's divisions and entries, value outermost, then hue, then saturation.
    struct HueSatEntry {
        float hueShift = 0;
        float satScale = 0;
        float valScale = 0;
    };
    struct HueSatTable {
        std::array<unsigned, 3> dims{0, 0, 1}; ///< hue, saturation, value divisions
        std::vector<HueSatEntry> entries;
    };

    static double IlluminantToTemperature(unsigned code);

    unsigned dngVersion = 0;
    bool useAutoNeutral = false;
    bool noColorMatrix = false;
    unsigned char sampleIndexXor = 0;
    std::vector<short> blackLevelDeltaH;
    std::vector<short> blackLevelDeltaV;
    OpcodeList opcodeList1, opcodeList2, opcodeList3;
    HueSatTable hueSatMap1, hueSatMap2, lookTable;
    HueSatTable hueSatMap; ///< the one blended for the white point

    // The raw image's layout.
    unsigned compression = 1;
    unsigned samplesPerPixel = 1;
    unsigned photometric = 0;
    unsigned sampleFormat = 1;
    unsigned predictor = 1;
    unsigned tileWidth = 0;
    unsigned tileLength = 0;
    unsigned rowsPerStrip = 0;
    std::vector<quint64> offsets;
    std::vector<quint64> byteCounts; ///< of the strips or tiles, as stated; empty where the file gives none
    /// After a decoding: the rows of the plane, from the top, that hold what the file stored. Below them the data
    /// ended (PictureCutShort), and the rows stay black.
    unsigned rowsWithData = 0;
    double xResolution = 72;
    double yResolution = 72;
    unsigned resolutionUnit = 2;

    bool tiled() const { return tileWidth != 0 && tileLength != 0; }
    bool floats() const { return sampleFormat == 3; }

private:
    /// The automatic neutral from the histograms.
    void findNeutral();
    /// The reading below, and what it found missing: rowsWithData and PictureCutShort.
    void decode(bool reduced, PixelPlane& plane, ProgressData* progress);
    /// Chooses the colour count and lookup of the layout, then the stored sample type; makes the plane.
    void chooseReading(bool reduced, PixelPlane& plane, ProgressData* progress);
    template <int C, class F, int H>
    void choose(bool reduced, PixelPlane& plane, ProgressData* progress);
    template <class S, int C, class F, int H>
    void run(bool reduced, PixelPlane& plane, ProgressData* progress);
    /// One reading of the full-size picture, of one stored sample type, colour count and lookup.
    template <class S, class W, int C, class F>
    class FullReading;
    template <class S, class W, int C, class F>
    void readFull(PixelPlane& plane, ProgressData* progress);
    /// One reading of the reduced picture; H is the stored columns of one pixel.
    template <class S, class W, int C, class F, int H>
    class ReducedReading;
    template <class S, class W, int C, class F, int H>
    void readReduced(PixelPlane& plane, ProgressData* progress);

    /// The next read of `count` samples, opening the next strip or tile when the current one is used up.
    template <class S>
    bool readChunk(S* buffer, unsigned count);
    /// The data end before plane row `row`: the picture is cut short there.
    void dataEndAt(unsigned row);
    /// Whether a strip or tile that the picture needs is stated to reach past the end of the file.
    bool chunksCutShort() const;

    short deltaH(std::size_t x) const { return x < blackLevelDeltaH.size() ? blackLevelDeltaH[x] : 0; }
    short deltaV(std::size_t y) const { return y < blackLevelDeltaV.size() ? blackLevelDeltaV[y] : 0; }

    void readIfd0(const PContainerNode& ifd);
    /// The colour and forward matrices, illuminants, calibrations and reductions; they set the colour count.
    void readCameraMatrices(const PContainerNode& ifd);
    void readRawDirectory(const PContainerNode& raw);
    /// Sensor size, scale, active area, crop and resolution.
    void readGeometry(const PContainerNode& raw);
    /// Compression, sample layout and where the strips or tiles lie.
    void readStorage(const PContainerNode& raw);
    /// White and black levels and the linearisation table.
    void readLevels(const PContainerNode& raw);
    /// The stored levels and calibrations laid over the colour planes that the file has by now.
    void spreadBlackLevels();
    void spreadCalibrations();
    /// The colour filter's pattern and layout.
    void readPattern(const PContainerNode& raw);
    /// The settings that the tags leave to be worked out, in turn; false for a file with no picture in it.
    bool deriveSettings();
    /// A colour mosaic without a colour matrix takes the identity: it is demosaiced like any other, not shown grey.
    void adoptIdentityMatrix();
    void completeColorMatrices();
    void completeLevels();
    /// Active areas that some cameras misstate, by model.
    void applyModelMargins();
    /// Pixels of two samples, laid out side by side, become two columns of one sample.
    void spreadTwoSamplePixels();
    void completeToneCurve();
    void chooseMosaic();
    void checkLayout() const;

    unsigned m_nextOffset = 0;
    unsigned m_rowsRead = 0;
    std::array<unsigned, 2> m_blackRepeat{0, 0};
    std::vector<quint16> m_blackLevels; ///< as stored, each rounded
    std::vector<double> m_calibration1, m_calibration2;
    bool m_whiteLevelGiven = false;
    bool m_whiteUnstated = false; ///< neither AsShotNeutral nor AsShotWhiteXY
};

} // namespace Nirax::Document::FileFormat
