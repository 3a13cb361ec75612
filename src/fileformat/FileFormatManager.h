// The registry through which the program reaches image files: it owns one object of each format, chooses among them,
// and loads and saves. It opens no dialog and shows no message: a failure is its false and LastError(), and the widget
// side asks and tells the user. It takes no lock, and even its const operations reorder it: one thread at a time.
// Workers make their own.
#pragma once

#include "fileformat/FormatTable.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>

#include <map>

namespace Nirax::Document::FileFormat {

/// Stamps "DateTime" and "CreationDate" into "/STD", preferring the times that the camera recorded.
void SetTimeTags(shared_ptr<MetaData>& metaData, const QDateTime& creation, const QDateTime& modification);

/// The patterns of a filter text, such as "*.jpg *.jpeg"; empty when it has none.
QString patternsOf(const FileFormatBase& format);

/// Metadata is filled only through a handle that is not null: pass makeShared<MetaData>(). A path may be that of a
/// resource. An extension comes without its dot.
class FileFormatManager : public QObject {
    Q_OBJECT

public:
    enum class eAction { Open, Save };

    /// With the formats of this build's switches.
    explicit FileFormatManager(QObject* parent = nullptr);
    FileFormatManager(bool native, bool psd, bool raw, bool images, bool hdr, QObject* parent = nullptr);
    explicit FileFormatManager(FormatList formats, QObject* parent = nullptr);

    void SetDemosaicMode(eDemosaicMode mode);
    void SetLoadingCapabilities(LoadCapabilities capabilities);

    /// In the order in which they are tried now.
    const FormatList& Formats() const { return m_formats; }

    /// The format of the extension, which from then on is tried first. For saving it must take a longer side of `size`.
    /// Without a match: null when strict, else the first format that would do.
    const FileFormatBase* GetCodec(const QString& extension, eAction action, unsigned size, bool strict) const;
    bool IsSupportedExtension(const QString& extension, eAction action) const;

    /// The patterns of each format, such as "*.jpg *.jpeg".
    QStringList SupportedExtensions(eAction action) const;

    /// The extensions of each format, such as "jpg,jpeg".
    std::map<eFileType, QString> GetFileTypesMap() const;

    /// Why the last operation failed.
    const QString& LastError() const { return m_lastError; }

    /// After a load that succeeded, what the format found wrong with the file (FileFormatBase::LastWarning()), for
    /// the caller to show. Empty when the file was sound.
    const QString& LastWarning() const { return m_lastWarning; }
    const QString& LastLoadedFileName() const { return m_lastLoadedFileName; }
    const QString& LastSavedFileName() const { return m_lastSavedFileName; }

    // A file is offered to every format, that of its extension first, and a failure is the caller's to report: "The
    // file is empty.", the reason of the format that took the file as its own, or "Not a picture" when none did. For
    // a device, some format must know the extension.

    bool LoadPlane(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData, QImage* thumbnail = nullptr,
                   ProgressData* progress = nullptr) const;
    bool LoadPlane(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail = nullptr, ProgressData* progress = nullptr) const;
    bool LoadRawData(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                     ProgressData* progress = nullptr) const;
    bool LoadRawData(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                     ProgressData* progress = nullptr) const;
    /// Append the file as a document to the list; its current snapshot gets the time stamps and file hints.
    bool LoadData(const QString& path, snapshots_t& snapshots, ProgressData* progress = nullptr) const;
    bool LoadData(QIODevice* device, const QString& extension, snapshots_t& snapshots,
                  ProgressData* progress = nullptr) const;
    bool LoadMetaInfo(const QString& path, shared_ptr<MetaData>& metaData) const;
    bool LoadMetaInfo(QIODevice* device, const QString& extension, shared_ptr<MetaData>& metaData) const;
    bool GetImageInfo(const QString& path, ImageInfoStruct& info) const;
    std::list<ISize> GetThumbnailSizes(const QString& path) const;
    bool LoadThumbnail(const QString& path, QImage& image, unsigned size, ProgressData* progress = nullptr) const;

    /// Unlike the other forms for devices, it takes any extension.
    bool LoadThumbnail(QIODevice* device, const QString& extension, QImage& image, unsigned size,
                       ProgressData* progress = nullptr) const;

    /// Null when no format can take the picture: then the last error is "Bad File Format". The widget side builds the
    /// format's panel for it.
    SaveOptionsPtr GetSaveOptions(QIODevice* device, const QString& extension, const PixelPlane& plane,
                                  const shared_ptr<MetaData>& metaData) const;

    // The options last used for the extension's format, without a panel. Null when it cannot save the picture.

    SaveOptionsPtr GetNativeSaveOptions(const QString& path, const PixelPlane& plane,
                                        const shared_ptr<MetaData>& metaData) const;
    SaveOptionsPtr GetNativeSaveOptions(QIODevice* device, const QString& extension, const PixelPlane& plane,
                                        const shared_ptr<MetaData>& metaData) const;

    // The same for a layered document, of which `plane` is the composite.

    SaveOptionsPtr GetNativeSaveOptions(const QString& path, const snapshots_t& snapshots,
                                        const PixelPlane& plane) const;
    SaveOptionsPtr GetSaveOptions(QIODevice* device, const QString& extension, const snapshots_t& snapshots,
                                  const PixelPlane& plane) const;

    /// A file of that name is replaced only by a complete new one.
    bool Save(const SaveOptionsPtr& options, ProgressData* progress = nullptr) const;

private:
    struct CodecInfo {
        QString extension;
        const FileFormatBase* format;
    };

    using Attempt = std::function<bool(const FileFormatBase&, QIODevice*)>;
    using PixelLoader = std::function<bool(const FileFormatBase&, QIODevice*, SmartPtr<cProfile>&)>;

    /// What a failure other than "Bad File Format" means for the formats not yet tried.
    enum class OnFailure { Stop, GoOn };

    bool fail(const QString& text) const;
    void promote(const FileFormatBase* format) const;
    bool tryFormats(QIODevice* device, OnFailure onFailure, const Attempt& attempt) const;
    bool tryFile(const QString& path, OnFailure onFailure, const Attempt& attempt) const;
    bool knowsExtension(const QString& extension) const;
    bool loadFile(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                  const PixelLoader& loader) const;
    bool loadDevice(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                    const PixelLoader& loader) const;
    bool loaded(const QString& path) const;
    SaveOptionsPtr makeDocumentOptions(QIODevice* device, const QString& path, const QString& extension,
                                       const snapshots_t& snapshots, const PixelPlane& plane, bool native) const;
    SaveOptionsPtr makeOptions(QIODevice* device, const QString& path, const QString& extension,
                               const PixelPlane& plane, const shared_ptr<MetaData>& metaData, bool native) const;
    bool write(const SaveOptionsPtr& options, ProgressData* progress) const;
    bool writeFile(const SaveOptionsPtr& options, ProgressData* progress) const;

    mutable FormatList m_formats;
    mutable std::vector<CodecInfo> m_extensions;
    mutable QString m_lastLoadedFileName;
    mutable QString m_lastSavedFileName;
    mutable QString m_lastError;
    mutable QString m_lastWarning;
};

} // namespace Nirax::Document::FileFormat
