// Thumbnails for the file dialog's icons. Every file that the model lists is queued for a worker of its own, which
// reads its thumbnails through the registry's reduced loads, the current folder's files and those on screen first;
// an icon paints what has arrived and never loads anything itself. The provider lives on the GUI thread.
#pragma once

#include "base/WorkJobContext.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <functional>
#include <list>
#include <map>
#include <memory>

namespace Nirax::Document::FileFormat {

class FileFormatManager;
class NiraxFileDialog;

/// The largest thumbnail ever loaded.
constexpr int FileDialogMaxThumbnailSize = 256;

/// What one file's icons show: its type icon, then its thumbnails by the length of their longer side.
struct IconPropertyes {
    QIcon icon;
    std::map<int, QPixmap> pixmaps;
};
/// Shared by the provider's icon map and the file's icon engines: a use count of 1 means no icon shows it any more.
class PIconPropertyes : public std::shared_ptr<IconPropertyes> {
public:
    PIconPropertyes() = default;
    PIconPropertyes(std::shared_ptr<IconPropertyes> properties)
        : std::shared_ptr<IconPropertyes>(std::move(properties)) {}

    /// A copy of the file's type icon.
    QIcon Icon() const { return get()->icon; }
};

/// The thumbnail work wanted for one file: its sizes (longer sides), each with whether it is loaded.
struct DataContainer {
    QFileInfo info;
    QString filePath; ///< Absolute, made once: the worker and the GUI thread both read it.
    QString folder;
    std::map<int, bool> sizes;
    bool visible = false;
    /// Thumbnails that arrived matching none of the sizes.
    int misses = 0;
};

class PDataContainer {
public:
    PDataContainer() : m_data(std::make_shared<DataContainer>()) {}
    explicit PDataContainer(const QString& path);

    bool Visible() const { return m_data->visible; }
    void SetVisible(bool visible) { m_data->visible = visible; }
    bool IsFull() const;
    const QFileInfo& Info() const { return m_data->info; }
    const QString& FilePath() const { return m_data->filePath; }
    const QString& Path() const { return m_data->folder; }
    bool hasPixmap(int size) const;
    void AddSize(int size) { m_data->sizes[size] = false; }
    std::map<int, bool>& Sizes() const { return m_data->sizes; }
    DataContainer* operator->() const { return m_data.get(); }

private:
    std::shared_ptr<DataContainer> m_data;
};

class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(PIconPropertyes properties) : m_properties(std::move(properties)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    /// Always the type icon: a dragged file shows its kind, not its picture.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new FileIconEngine(m_properties); }

private:
    PIconPropertyes m_properties;
};

class FileIconProvider : public QObject, public QFileIconProvider, public WorkJobContext {
    Q_OBJECT

public:
    /// `formats` is the registry the worker loads with, and only the worker; null makes one of this build's formats.
    /// The worker starts disabled: the first report of files on screen enables it.
    explicit FileIconProvider(std::unique_ptr<FileFormatManager> formats = nullptr, QObject* parent = nullptr);
    /// The dialog's own provider, which loads its thumbnails at the size that the dialog shows.
    explicit FileIconProvider(NiraxFileDialog* dialog);
    ~FileIconProvider() override;

    using QFileIconProvider::icon;
    /// A new icon for each call, and thumbnail work for every regular file: pipes and devices are never opened.
    QIcon icon(const QFileInfo& info) const override;

    /// The files on screen, in the order painted, and the thumbnail size (in pixels) that the view shows now.
    void OnGetPaths(const QStringList& paths, int size);

    /// Where each job's file goes, when the dialog keeps an extended log; called on the worker.
    void SetExtendedLog(std::function<void(const QString&)> log) { m_log = std::move(log); }

    void SetEnableJobContext(bool enable) override;

public slots:
    /// The files on screen, in the order painted, at the dialog's thumbnail size in the screen's pixels, so that the
    /// thumbnails stay sharp on a scaled screen.
    void OnGetPaths(const QStringList& paths);
    /// The dialog shows another folder: the running load of a file elsewhere is given up and comes back later, after
    /// the new folder's files.
    void OnChangePath(const QString& folder);

signals:
    void UpdateThumbnail(const QString& path);

protected:
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;

private slots:
    void SignalFromWorkThread(int code, const void* data);

private:
    /// The sizes that the file's format stores, by their longer side, up to FileDialogMaxThumbnailSize.
    void GetSizes(PDataContainer& container) const;
    /// False when the pixmap matches none of the container's sizes within a pixel.
    bool AddPixmap(PDataContainer& container, const QPixmap& pixmap);
    /// Brings the container of `path` to the front, or, when all its sizes are loaded, adds it to `complete`.
    void MoveToBegin(const QString& path, QStringList& complete);
    void ClearVisible();

    mutable std::map<QString, PIconPropertyes> m_icons; ///< GUI thread only.
    std::list<PDataContainer> m_pending;                ///< Guarded by the job mutex.
    std::unique_ptr<FileFormatManager> m_formats;       ///< The worker's.
    QString m_jobPath;                                  ///< The running job's file; empty between jobs.
    QString m_currentFolder;                            ///< Guarded by the job mutex.
    PDataContainer m_current;                           ///< The worker's, while it holds a job.
    std::atomic<int> m_resort = 0;
    std::atomic<int> m_requestedSize = 0;
    NiraxFileDialog* m_dialog = nullptr;
    bool m_reentry = false;
    std::function<void(const QString&)> m_log;
};

} // namespace Nirax::Document::FileFormat
