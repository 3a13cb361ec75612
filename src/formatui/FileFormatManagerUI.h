// Loading and saving that ask the user: the file dialogs, the options dialog, and the message for a failure. It
// borrows a plain registry, which must outlive it, and calls it. GUI thread.
#pragma once

#include "fileformat/FileFormatManager.h"

#include <memory>

class QWidget;

namespace Nirax::Document::FileFormat {

class SaveFileDialog;

class FileFormatManagerUI : public QObject {
    Q_OBJECT

public:
    explicit FileFormatManagerUI(const FileFormatManager& formats, QObject* parent = nullptr);

    const FileFormatManager& Formats() const { return m_formats; }

    /// A silent one shows no failure: its caller reports LastError().
    void SetSilentMode(bool silent) { m_silent = silent; }

    /// Why the last operation failed: the registry's text, or "Canceled by user".
    const QString& LastError() const { return m_lastError; }

    /// Both show the last error, unless silent or called from another thread.
    void ShowLoadError() const;
    void ShowSaveError() const { ShowLoadError(); }

    /// Empty when cancelled.
    QStringList GetOpenFileNames(QWidget* parent, const QString& path, bool single) const;

    /// Both ask again until a file loads or the user gives up.
    bool LoadPlaneWithDialog(QWidget* parent, const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                             QImage* thumbnail = nullptr, ProgressData* progress = nullptr) const;
    bool LoadRawDataWithDialog(QWidget* parent, const QString& path, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                               ProgressData* progress = nullptr) const;
    bool LoadDataWithDialog(QWidget* parent, const QString& path, snapshots_t& snapshots,
                            ProgressData* progress = nullptr) const;

    /// Asks for the file and the format's options. Null when cancelled, or when no format can take the picture: then
    /// the last error is "Bad File Format".
    SaveOptionsPtr GetSaveOptions(QWidget* parent, const QString& path, const PixelPlane& plane,
                                  const shared_ptr<MetaData>& metaData) const;
    /// The same for a document, whose current snapshot gives the metadata and whose layers and snapshots the formats
    /// may keep or lose.
    SaveOptionsPtr GetSaveOptions(QWidget* parent, const QString& path, const snapshots_t& snapshots,
                                  const PixelPlane& plane) const;

    // The registry's, and a failure is shown.

    bool LoadPlane(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                   QImage* thumbnail = nullptr, ProgressData* progress = nullptr) const;
    bool LoadRawData(QIODevice* device, const QString& extension, PixelPlane& plane, shared_ptr<MetaData>& metaData,
                     ProgressData* progress = nullptr) const;
    bool LoadData(QIODevice* device, const QString& extension, snapshots_t& snapshots,
                  ProgressData* progress = nullptr) const;
    bool Save(const SaveOptionsPtr& options, ProgressData* progress = nullptr) const;

signals:
    void ShowWarning(const QString& title, const QString& text) const;

private:
    bool outcome(bool success) const;
    bool loadWithDialog(QWidget* parent, const QString& path, const std::function<bool(const QString&)>& load) const;
    using SaveDialogMaker = std::function<std::unique_ptr<SaveFileDialog>(const FileFormatBase* format,
                                                                          const QString& folder, const QString& name)>;
    SaveOptionsPtr askToSave(const QString& path, const PixelPlane& plane, const shared_ptr<MetaData>& metaData,
                             const SaveDialogMaker& makeDialog) const;

    const FileFormatManager& m_formats;
    bool m_silent = false;
    mutable QString m_lastError;
};

} // namespace Nirax::Document::FileFormat
