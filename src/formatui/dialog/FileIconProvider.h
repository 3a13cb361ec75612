// Thumbnails for the file dialog's icons. Files on screen are loaded first, on a worker of their own, through the
// registry's reduced loads; an icon paints what has arrived and never loads anything itself.
#pragma once

#include "base/WorkJobContext.h"

#include <QFileIconProvider>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QObject>
#include <QPixmap>

#include <deque>
#include <map>
#include <memory>
#include <set>

namespace Nirax::Document::FileFormat {

class FileFormatManager;

/// The largest thumbnail ever loaded.
constexpr int FileDialogMaxThumbnailSize = 256;

/// What one file's icons show: its type icon, then its thumbnails by the length of their longer side.
struct IconPropertyes {
    QIcon icon;
    std::map<int, QPixmap> pixmaps;
};
using PIconPropertyes = std::shared_ptr<IconPropertyes>;

class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(PIconPropertyes properties) : m_properties(std::move(properties)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new FileIconEngine(m_properties); }

private:
    /// The smallest thumbnail that covers `size`, else the largest; null when none has arrived.
    const QPixmap* best(const QSize& size) const;

    PIconPropertyes m_properties;
};

class FileIconProvider : public QObject, public QFileIconProvider, public WorkJobContext {
    Q_OBJECT

public:
    /// `formats` is the registry the worker loads with, and only the worker; null makes one of this build's formats.
    explicit FileIconProvider(std::unique_ptr<FileFormatManager> formats = nullptr, QObject* parent = nullptr);
    ~FileIconProvider() override;

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;

    /// The files on screen, loaded first at `size` pixels (at most FileDialogMaxThumbnailSize). Each file and size is
    /// tried once, so a file that no format reads costs one attempt.
    void OnGetPaths(const QStringList& paths, int size);

public slots:
    /// The dialog shows another folder: what was asked for elsewhere is given up, the running load too, and may be
    /// asked for again when that folder is shown again.
    void OnChangePath(const QString& folder);

signals:
    void UpdateThumbnail(const QString& path);

protected:
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;

private slots:
    void SignalFromWorkThread(int tag, const void* data);

private:
    struct Job {
        QString path;
        int size = 0;
    };
    struct Result {
        QString path;
        int size = 0;
        QImage image;
    };

    mutable std::map<QString, PIconPropertyes> m_icons; ///< GUI thread only.
    std::map<QString, std::set<int>> m_tried;           ///< GUI thread only.
    std::deque<Job> m_pending;                          ///< Guarded by the job mutex.
    Job m_current;                                      ///< The worker's, while it holds a job.
    std::unique_ptr<FileFormatManager> m_formats;       ///< The worker's.
};

} // namespace Nirax::Document::FileFormat
