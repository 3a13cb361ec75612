// The interface of every image format. A registry owns one object of each, which keeps nothing between calls but its
// switches and the text of its last failure, and so serves one thread at a time.
#pragma once

#include "document/DocumentData.h"
#include "fileformat/FileFormatError.h"
#include "fileformat/FileSaveOptionsBase.h"
#include "fileformat/FormatTypes.h"

#include <functional>
#include <limits>
#include <list>
#include <mutex>
#include <type_traits>
#include <utility>

class QImage;

namespace Nirax::Document::FileFormat {

/// The snapshot at the current index, or the last one when none is current; null for an empty list.
const SnapshotInfo* currentSnapshot(const snapshots_t& snapshots);

/// Operations throw nothing. They fail with false and an error text, which is ErrorText::BadFileFormat exactly when the
/// file is not of this format.
class FileFormatBase {
public:
    FileFormatBase() = default;
    FileFormatBase(const FileFormatBase&) = delete;
    FileFormatBase& operator=(const FileFormatBase&) = delete;
    virtual ~FileFormatBase() = default;

    virtual int Priority() const { return 0; }

    /// The main extension, without its dot.
    virtual const char* Extension() const = 0;

    /// The filter text: a name, and the patterns in parentheses.
    virtual const char* SupportedExtensions() const = 0;

    /// Tests the signature.
    virtual bool CanLoadFile(QIODevice* device) const = 0;
    /// Whether its refusal of a file that it claims is the last word, for every request: no other format is tried.
    virtual bool RefusalIsFinal() const { return false; }
    virtual Caps BaseCaps() const = 0;

    /// The longest side that can be saved.
    virtual unsigned MaxImageDimension() const { return std::numeric_limits<unsigned>::max(); }
    virtual eFileType FileFormatType() const = 0;

    // What the format stores for a picture of the given kind.
    virtual ColorSpace TrueColorSpace(ColorSpace space) const { return space; }
    virtual ChannelType TrueChannelType(ChannelType type) const { return type; }
    virtual ChannelSet TrueChannelSet(const ChannelSet& channels) const { return channels; }

    /// Tells which features the picture has, and which of them this format would lose.
    virtual void CollectFeatures(const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                                 const shared_ptr<MetaData>& metaData, Caps& caps, LostFeatures& lost) const;

    /// The same for a layered document: its current snapshot, its snapshots and its layers.
    virtual void CollectFeatures(const snapshots_t& snapshots, const PixelPlane& plane, Caps& caps,
                                 LostFeatures& lost) const;

    /// Appends the file as a document: by default, one layer made from LoadPlane and LoadMask.
    virtual bool LoadData(QIODevice* device, snapshots_t& snapshots, ProgressData* progress) const;

    /// The metadata handle, the thumbnail and the progress record may be null.
    virtual bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                           shared_ptr<MetaData>& metaData, QImage* thumbnail, ProgressData* progress) const = 0;
    virtual bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>& metaData) const = 0;
    virtual bool GetImageInfo(QIODevice* device, ImageInfoStruct& info) const;

    /// The sizes of the pictures that the file holds.
    virtual std::list<ISize> GetThumbnailSizes(QIODevice* device) const;
    virtual bool LoadThumbnail(QIODevice* device, QImage& image, unsigned size, ProgressData* progress) const;
    virtual bool LoadMask(QIODevice* device, SharedPtr<DataChannel>& mask) const;

    /// Reads a camera's data without developing it.
    virtual bool LoadRawData(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>& profile,
                             shared_ptr<MetaData>& metaData, ProgressData* progress) const;

    /// A record with the options last used, and one for the user to edit. Neither has a panel: the widget side builds
    /// that from the format. Null from a format that cannot save.
    virtual SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                                   LostFeatures lost) const = 0;
    virtual SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize& size, Caps caps,
                                             LostFeatures lost) const = 0;

    /// Puts the picture into the record. The profile travels with the plane.
    virtual void FinalizeSaveOptions(SaveOptionsPtr& options, const PixelPlane& plane,
                                     const SmartPtr<cProfile>& profile, const shared_ptr<MetaData>& metaData) const;

    /// The same with the current snapshot's profile and metadata.
    virtual void FinalizeSaveOptions(SaveOptionsPtr& options, const snapshots_t& snapshots,
                                     const PixelPlane& plane) const;

    /// Converts the record's picture to what the format stores. False when its colours cannot be converted.
    virtual bool ConvertDataToCaps(const SaveOptionsPtr& options) const;

    /// Writes to the record's device.
    virtual bool Save(const SaveOptionsPtr& options, ProgressData* progress) const = 0;

    /// Whether the format can write a picture whose longer side is that long.
    bool CanSave(unsigned size) const { return BaseCaps().testFlag(eBaseCaps::Save) && MaxImageDimension() >= size; }

    /// Collects the picture's features and makes a record for them, which is still to be finalized.
    /// A native record keeps the options last used.
    SaveOptionsPtr MakeSaveOptions(const PixelPlane& plane, const shared_ptr<MetaData>& metaData, bool native) const;
    /// The same for a layered document, of which `plane` is the composite.
    SaveOptionsPtr MakeSaveOptions(const snapshots_t& snapshots, const PixelPlane& plane, bool native) const;

    /// Any thread may ask, also while another operation fails.
    QString LastError() const;
    /// Clears the warning too.
    void ClearLastError() const;

    /// What a load that succeeded found wrong with the file, such as a picture of which a part is missing; one
    /// sentence a line. Empty when the file was sound.
    QString LastWarning() const;

    eDemosaicMode DemosaicMode() const { return m_demosaicMode; }
    void SetDemosaicMode(eDemosaicMode mode) { m_demosaicMode = mode; }
    LoadCapabilities LoadingCapabilities() const { return m_loadingCapabilities; }
    void SetLoadingCapabilities(LoadCapabilities capabilities) { m_loadingCapabilities = capabilities; }

    /// Replaces a profile read from a file by the standard one of the space when it claims to be that one, or is of
    /// another space. A profile without a description stays.
    static void VerificationProfile(SmartPtr<cProfile>& profile, ColorSpace space);

    /// Lays the picture over the white of its colour space, and drops its Alpha channel.
    static void UniteWithWhite(PixelPlane& plane);

protected:
    /// Stores the error text and returns false.
    bool fail(const QString& text) const;
    bool fail(ErrorText text) const { return fail(errorText(text)); }

    /// Adds a line to the warning, unless it is there already.
    void warn(const QString& text) const;

    /// Runs the body of an operation, and turns what it throws into the error text and false. A body may also return
    /// a bool: false fails quietly, with the error text as it was and nothing logged.
    ///
    /// Given a name such as "FileFormatBMP::LoadPlane", the operation logs what it throws as one critical line:
    /// "FileFormatBMP::LoadPlane() : exception caught <message>\n" for a FileFormatError, its message in the local
    /// 8-bit encoding, and "FileFormatBMP::LoadPlane() : exception caught\n" for anything else. Without a name it logs
    /// nothing: each format names the operations that log.
    template <class Body>
    bool guarded(const char* operation, Body&& body) const {
        if constexpr (std::is_same_v<std::invoke_result_t<Body&>, bool>)
            return runGuarded(operation, body);
        else
            return runGuarded(operation, [&] {
                body();
                return true;
            });
    }
    template <class Body>
    bool guarded(Body&& body) const {
        return guarded(nullptr, std::forward<Body>(body));
    }

private:
    bool runGuarded(const char* operation, const std::function<bool()>& body) const;

    eDemosaicMode m_demosaicMode = eDemosaicMode::Default;
    LoadCapabilities m_loadingCapabilities;
    mutable std::mutex m_errorLock;
    mutable QString m_lastError;
    mutable QString m_lastWarning;
};

/// Lets every tile that holds a single value share its storage. Every LoadPlane() ends with it.
void CheckMonotone(DataChannel& channel);
void CheckMonotone(PixelPlane& plane);

/// The longer side, which decides what formats can save the picture.
inline unsigned saveSizeOf(const PixelPlane& plane) {
    return unsigned(std::max(plane.width(), plane.height()));
}

/// How the product signs the files that it writes.
const QByteArray& NiraxSoftware();

/// Pixels per inch for files that state none.
int screenResolution();

} // namespace Nirax::Document::FileFormat
