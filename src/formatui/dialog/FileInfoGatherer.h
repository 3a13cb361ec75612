// Lists folders for the file dialog's model on a worker thread of its own. A large folder arrives in steps whose
// gaps double, so the first rows show at once and the number of deliveries grows only with the logarithm of the
// folder's size.
#pragma once

#include "base/WorkJobContext.h"
#include "fileformat/FormatTypes.h"

#include <QFile>
#include <QFileInfoList>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>

namespace Nirax::Document::FileFormat {

class FileFormatManager;

class NiraxFileInfoGatherer : public QObject, public WorkJobContext {
    Q_OBJECT

public:
    /// Entries found before the first delivery; the gap then doubles at each one.
    static constexpr int firstDelivery = 17;

    explicit NiraxFileInfoGatherer(QObject* parent = nullptr);
    ~NiraxFileInfoGatherer() override;

    /// Watches `path` and queues its listing first. A listing of another folder that runs stops after its current
    /// entry and is queued again behind it; an empty path lists the file system's roots.
    void list(const QString& path);
    /// Queues reading the picture facts of these files, after every queued listing. Only regular files are opened.
    void readImageInfo(const QStringList& paths);
    /// A file on screen: its facts are read next.
    void MoveToBegin(const QString& path);
    /// Cuts the running listing short and ends the worker; nothing is delivered after it.
    void close();
    /// Stops watching `path` and forgets a queued listing of it.
    void removePath(const QString& path);
    /// The entry's permissions, with the user bits as its mode grants them to this process's user and group.
    static QFile::Permissions translatePermissions(const QFileInfo& info);
    /// The folders watched for changes on disk.
    QStringList watchedFolders() const { return m_watcher.directories(); }

signals:
    /// `complete` is false for an interim delivery and for a listing that was stopped: only a complete one tells
    /// which entries have gone.
    void newListOfFiles(const QString& directory, const QFileInfoList& listOfFiles, bool complete);
    /// The picture facts of a file have been read.
    void UpdateFile(const QString& path, const ImageInfoStruct& info);

protected:
    void DoFillJobData(const void* data) override;
    bool PrepareJobData() override;
    void EvalJob() override;

private slots:
    void SignalFromWorkThread(int tag, const void* data);
    /// A watched folder changed on disk: it is listed again first, without cutting a running listing short.
    void OnDirectoryChanged(const QString& path);

private:
    struct Request {
        QStringList files;
        QString folder;
        bool listing = false;
        bool stopsOthers = true;
    };
    struct Facts {
        QString path;
        ImageInfoStruct info;
    };
    struct Delivery {
        QString directory;
        QFileInfoList files;
        bool complete = false;
    };

    QFileSystemWatcher m_watcher;
    std::deque<QString> m_folders; ///< Guarded by the job mutex.
    std::deque<QString> m_files;   ///< Guarded by the job mutex.
    QString m_current;             ///< The folder being listed; only the worker writes it, while it holds a job.
    QString m_currentFile;         ///< The file being read, likewise.
    bool m_hasCurrent = false;
    std::unique_ptr<FileFormatManager> m_formats; ///< The worker's.
    std::atomic<bool> m_closing = false;
};

} // namespace Nirax::Document::FileFormat
