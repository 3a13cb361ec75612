// The registry through which the program reaches image files: it owns one object of each format, chooses among them,
// and loads and saves. It takes no lock, and even its const operations reorder it: one thread at a time. Workers make
// their own, in silent mode.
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

    void SetSilentMode(bool silent) { m_silent = silent; }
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

    /// Both show the last error, unless the registry is silent or the caller is not on its thread.
    void ShowLoadError() const;
    void ShowSaveError() const { ShowLoadError(); }

    // A file is offered to every format, that of its extension first, and a failure is the caller's to report. For a
    // device, some format must know the extension, and a failure to load pixels is shown.

    bool LoadPlane(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData, QImage* thumbnail = nullptr,
                   ProgressData* progress = nullptr) const;
    bool LoadPlane(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail = nullptr, ProgressData* progress = nullptr) const;
    bool LoadRawData(const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                     ProgressData* progress = nullptr) const;
    bool LoadRawData(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                     ProgressData* progress = nullptr) const;
    bool LoadMetaInfo(const QString& path, shared_ptr<MetaData>& metaData) const;
    bool LoadMetaInfo(QIODevice* device, const QString& extension, shared_ptr<MetaData>& metaData) const;
    bool GetImageInfo(const QString& path, ImageInfoStruct& info) const;
    std::list<ISize> GetThumbnailSizes(const QString& path) const;
    bool LoadThumbnail(const QString& path, QImage& image, unsigned size, ProgressData* progress = nullptr) const;

    /// Unlike the other forms for devices, it takes any extension and shows nothing.
    bool LoadThumbnail(QIODevice* device, const QString& extension, QImage& image, unsigned size,
                       ProgressData* progress = nullptr) const;

    // These run dialogs, on the GUI thread.

    /// Empty when cancelled.
    QStringList GetOpenFileNames(QWidget* parent, const QString& path, bool single) const;

    /// Both ask again until a file loads or the user gives up.
    bool LoadPlaneWithDialog(QWidget* parent, const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                             QImage* thumbnail = nullptr, ProgressData* progress = nullptr) const;
    bool LoadRawDataWithDialog(QWidget* parent, const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                               ProgressData* progress = nullptr) const;

    /// Null when cancelled, or when no format can take the picture: then the last error is "Bad File Format".
    SaveOptionsPtr GetSaveOptions(QWidget* parent, const QString& path, const PixelPlane& plane,
                                  const shared_ptr<MetaData>& metaData) const;

    /// With the format's panel, for the caller to show.
    SaveOptionsPtr GetSaveOptions(QIODevice* device, const QString& extension, const PixelPlane& plane,
                                  const shared_ptr<MetaData>& metaData) const;

    // The options last used for the extension's format, without a panel. Null when it cannot save the picture.

    SaveOptionsPtr GetNativeSaveOptions(const QString& path, const PixelPlane& plane,
                                        const shared_ptr<MetaData>& metaData) const;
    SaveOptionsPtr GetNativeSaveOptions(QIODevice* device, const QString& extension, const PixelPlane& plane,
                                        const shared_ptr<MetaData>& metaData) const;

    /// A file of that name is replaced only by a complete new one.
    bool Save(const SaveOptionsPtr& options, ProgressData* progress = nullptr) const;

signals:
    void ShowWarning(const QString& title, const QString& text) const;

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
    bool loadWithDialog(QWidget* parent, const QString& path, const std::function<bool(const QString&)>& load) const;
    SaveOptionsPtr makeOptions(QIODevice* device, const QString& path, const QString& extension,
                               const PixelPlane& plane, const shared_ptr<MetaData>& metaData, bool withPanel) const;
    bool write(const SaveOptionsPtr& options, ProgressData* progress) const;
    bool writeFile(const SaveOptionsPtr& options, ProgressData* progress) const;

    bool m_silent = false;
    mutable FormatList m_formats;
    mutable std::vector<CodecInfo> m_extensions;
    mutable QString m_lastLoadedFileName;
    mutable QString m_lastSavedFileName;
    mutable QString m_lastError;
    mutable QString m_lastWarning;
};

} // namespace Nirax::Document::FileFormat
