// The frame of every camera raw format in the registry. A format class derives from RawFormat<Reader>, names itself
// and overrides decode() and, where its development differs, develop(); the frame does the rest of the five requests
// (metadata, image info, thumbnails, the developed plane and the raw data) the same way for all. Like every format
// object it keeps nothing between calls but its error text, and may be called from several threads at once.
//
// A Reader is the file structure of one file, built on the device for one request and dropped at its end:
//
//     struct MyReader : SomeReadBase, CameraSensor {
//         explicit MyReader(QIODevice* device);
//         bool ReadMetaData(PContainerNode root);   // false: "Damaged file!"
//     };
#pragma once

#include "fileformat/NodeTree.h"
#include "fileformat/raw/CameraSensor.h"
#include "fileformat/raw/ReadOnlyFormat.h"

#include <QVariant>

#include <concepts>

namespace Nirax::Document::FileFormat {

/// The longer side of the preview that a LoadPlane() makes on request.
inline constexpr unsigned RawThumbnailSize = 160;

template <class R>
concept RawReader = std::derived_from<R, CameraSensor> && std::constructible_from<R, QIODevice*> && requires(
    R reader, PContainerNode root) {
    { reader.ReadMetaData(root) } -> std::convertible_to<bool>;
};

/// The shares of a LoadPlane() in its progress range. Steps that a reader leaves out give their share to reading.
struct DevelopWeights {
    double reading = 0.44;
    double linearization = 0.03;
    double whiteBalance = 0.03;
    double demosaicing = 0.47;
    double toneCurve = 0.03;
    /// Taken from the demosaicing's share by a layout whose turn by 45 degrees counts apart; 0 for the others.
    double turn = 0;
    /// Whether the decoding counts in the share that the caller's record has as it comes, declaring none of its own.
    /// Each later step then opens its count in a share of 0: every count nested in a share fills that share, so a
    /// second one in it would run the bar past the caller's share.
    bool callersShare = false;

    /// No shares of their own, for the raw data and the thumbnails developed from them: the caller's record goes to
    /// the decoding as it is, which fills whatever share the caller gave the request, and the steps after it add
    /// nothing.
    static DevelopWeights none() { return {0, 0, 0, 0, 0, 0, true}; }

    /// For the layouts turned by 45 degrees after their demosaicing (diagonal and EXR), splits the demosaicing's
    /// share of 0.47 with the turn; the others keep theirs.
    void splitTurn(int mosaicType) {
        const auto kind = MosaicKind(mosaicType);
        if (kind == MosaicKind::Diagonal || kind == MosaicKind::EXR) {
            demosaicing = 0.24;
            turn = 0.23;
        }
    }
};

/// The facts that every raw load adds to the tree: "TMP"/"FileHints"/"FileFormat" and the "STD" nodes.
struct RawFileFacts {
    QByteArray format; ///< such as "DNG"
    double xResolution = 72.0;
    double yResolution = 72.0;
    QVariant resolutionUnit = 2u; ///< unsigned, or int for the formats that store it so
    ISize size;                   ///< the picture as delivered
};
void addFileFacts(PContainerNode& root, const RawFileFacts& facts);

/// How far development goes.
enum class DevelopStage {
    Raw,     ///< linearised, with the white point set: what LoadRawData() delivers
    Picture, ///< the 16-bit sRGB picture, with Alpha
};

/// What develop() needs besides the reader and the plane.
struct DevelopRequest {
    DevelopStage stage = DevelopStage::Picture;
    /// Where the linear picture goes before its tone curve, when the caller asked for it; null otherwise.
    shared_ptr<MetaData>* rawData = nullptr;
    bool rawDataStored = false; ///< set by develop()
    /// The reduction of the decoded plane: 1, or 2, 4 or 8 for a thumbnail's.
    int factor = 1;
    /// Whether the picture gets an Alpha channel of 1.0.
    bool opaque = true;
    DevelopWeights weights;
    ProgressData* progress = nullptr;
};

/// Ends a load that was asked to stop, between the steps of a development: a step that saw the request skipped its
/// work, and none after it is to start.
inline void stopIfAsked(ProgressData* progress) {
    require(!DataStorage::stopRequested(progress), ErrorText::Canceled);
}

/// The standard development of a mosaic plane (linearisation to tone curve). Readers call `setMatrix` (may be
/// empty) where the colour matrices are set, just before the white point.
void developMosaic(CameraSensor& sensor, PixelPlane& plane, DevelopRequest& request,
                   const std::function<void()>& setMatrix);

/// Stores the linear plane under "/TMP/FILTER_Raw" "rawData" of the metadata.
void storeRawData(shared_ptr<MetaData>& metaData, const PixelPlane& plane);

class TagsFileStruct;

/// The start of the signature test of the TIFF-based raw formats: reads the byte order and 42 at the start of the
/// reader's device and moves to the entries of the first directory; returns their count. Throws FileFormatError
/// (ErrorText::BadFileFormat) where the header is not a TIFF header.
unsigned enterFirstDirectory(TagsFileStruct& reader);

template <RawReader Reader>
class RawFormat : public ReadOnlyFormat {
public:
    Caps BaseCaps() const override { return eBaseCaps::Exif; }
    bool CanLoadFile(QIODevice* device) const override;

    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail, ProgressData* progress) const override;
    bool LoadRawData(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile, shared_ptr<MetaData>& metaData,
                     ProgressData* progress) const override;
    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const override;
    bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const override;
    std::list<ISize> GetThumbnailSizes(QIODevice* device) const override;
    bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const override;

    /// The developed picture at 1/factor (2, 4 or 8) of its size, decoded at that size: the fallback of thumbnails.
    /// Diagonal, EXR and 6 x 6 sensors, whose small blocks lack colours, give the whole picture.
    bool LoadReducedPlane(QIODevice* device, PixelPlane& plane, int factor, ProgressData* progress) const;

protected:
    /// The class name of log lines, such as "FileFormatDng".
    virtual const char* className() const = 0;
    /// The signature test. Fails with ErrorText::BadFileFormat (FlatFormat::hasSignature does) on another format.
    virtual bool isRawFile(QIODevice* device) const = 0;
    /// The value of "FileHints"/"FileFormat", such as "DNG".
    virtual QByteArray formatName() const = 0;
    /// Whether a failure of the operation named ("LoadPlane" or "LoadRawData") writes its log line. By default both
    /// do; the other requests never log.
    virtual bool logsFailures(const char*) const { return true; }
    /// Whether a standard exception that is no FileFormatError (an allocation refused, a length beyond what a
    /// container holds) in the operation named, such as "LoadPlane", says "Damaged file!"; otherwise it is an
    /// unknown exception. `operation` is null for the requests that write no log line.
    virtual bool standardErrorIsDamage(const char*) const { return false; }

    /// The codec set-up and image pass: fills `mosaic` from the file at 1/factor. Throws FileFormatError.
    virtual void decode(Reader& reader, PContainerNode& root, PixelPlane& mosaic, int factor,
                        ProgressData* progress) const = 0;
    /// Turns the decoded plane into what the request's stage asks for. By default developMosaic() with no matrix
    /// step of its own.
    virtual void develop(Reader& reader, PContainerNode& root, PixelPlane& plane, DevelopRequest& request) const;
    /// The shares of the load's steps.
    virtual DevelopWeights weights(const Reader&) const { return {}; }
    /// The resolution and format name of the file facts.
    virtual RawFileFacts fileFacts(const Reader& reader, const PContainerNode& root) const;

    /// The image facts of GetImageInfo(), on the reader just built, which has read nothing yet: by default its
    /// metadata pass, then sensorImageInfo() of the stored and displayed sizes. False where there is no picture.
    virtual bool imageFacts(Reader& reader, ImageInfoStruct& info) const;
    /// Whether the image facts of a sensor that passed its checks are complete.
    virtual bool factsComplete(const Reader&) const { return true; }

    /// The size of the decoded mosaic, before any turn: by default the sensor's visible part.
    virtual ISize storedSize(const Reader& reader) const { return reader.VisibleSize(); }
    /// The size of the developed picture as shown: by default the stored size, turned by the orientation.
    virtual ISize displayedSize(const Reader& reader) const;

    /// Whether the raw data can be decoded at a reduced size. By default only where a block of 2 x 2 sites holds
    /// every colour: in Bayer and four-colour patterns. The other layouts, whose stored rows are not even square, are
    /// developed whole.
    virtual bool decodesReduced(const Reader& reader) const {
        const auto kind = MosaicKind(reader.MosaicType);
        return kind != MosaicKind::Diagonal && kind != MosaicKind::EXR && kind != MosaicKind::SixBySix;
    }
    /// Whether a plane decoded at a reduced size is still demosaiced by its pattern; by default its pixels hold every
    /// colour and it is not.
    virtual bool demosaicsReduced(const Reader&) const { return false; }
    /// Whether a thumbnail developed from the raw data that fails only gives false, with no error text.
    virtual bool developedThumbnailFailsQuietly() const { return false; }
    /// The reduction of the raw data for a thumbnail of the longer side `size`, where no stored preview reaches it.
    virtual int thumbnailFactor(const Reader& reader, unsigned size) const {
        return reductionFactor(storedSize(reader), size);
    }

    /// Whether a load's preview, where no stored one serves, is developed from the raw data at reduced size. By
    /// default it is not, and the load leaves the caller's image as it was.
    virtual bool previewFromRawData() const { return false; }
    /// What such a preview, developed on a reader of its own, takes over from the reader of the load before it
    /// decodes; by default nothing.
    virtual void carryToPreview(const Reader& /*loaded*/, Reader& /*preview*/) const {}
    /// Whether a thumbnail asked for, where no stored preview serves, is developed from the raw data at reduced size.
    /// By default it is not: the file then has no thumbnail, LoadThumbnail() gives false and leaves the image as it
    /// was, and the sizes list only the stored previews.
    virtual bool thumbnailFromRawData() const { return false; }

    /// Sizes of the pictures stored besides the raw data, in the order that the reader gives them; by default none.
    virtual std::list<ISize> previewSizes(Reader&, const PContainerNode&) const { return {}; }
    /// The stored preview whose longer side is the smallest that reaches `size`, upright. False when there is none.
    virtual bool loadPreview(Reader&, const PContainerNode&, PixelPlane&, unsigned, ProgressData*) const {
        return false;
    }
    /// The preview of a load, of the longer side RawThumbnailSize: by default the stored preview that a thumbnail of
    /// that size takes. False when there is none.
    virtual bool loadPlanePreview(Reader& reader, const PContainerNode& root, PixelPlane& plane) const {
        return loadPreview(reader, root, plane, RawThumbnailSize, nullptr);
    }
    /// Whether a stored preview is taken for a thumbnail of that size, so that a thumbnail asked for is that preview
    /// or none: where it cannot be read, the raw data are not developed in its place. By default none is.
    virtual bool previewChosen(Reader&, const PContainerNode&, unsigned) const { return false; }

private:
    /// Builds the reader and runs its metadata pass, false ("Damaged file!") when that fails, and the sensor's checks
    /// before `work`. Without `metaDataPass`, `work` reads the metadata itself, on the reader just built.
    template <class Work>
    bool withReader(QIODevice* device, const char* operation, Work work, bool metaDataPass = true) const;
    void loadPicture(Reader& reader, PContainerNode& root, PixelPlane& plane, int factor,
                     DevelopRequest& request) const;
    void reducedPicture(Reader& reader, PContainerNode& root, PixelPlane& plane, int factor,
                        ProgressData* progress) const;
    /// The preview of a load developed from the raw data; false where that fails.
    bool developedPreview(QIODevice* device, PixelPlane& plane, const Reader& loaded) const;
};

} // namespace Nirax::Document::FileFormat

#include "fileformat/raw/RawFormat.inl"
