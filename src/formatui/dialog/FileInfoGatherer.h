// Lists folders for the file dialog's model on a worker thread of its own. A large folder arrives in steps whose
// gaps double, so the first rows show at once and the number of deliveries grows only with the logarithm of the
// folder's size.
#pragma once

#include "base/WorkJobContext.h"
#include "fileformat/FormatTypes.h"

#include <QFile>
#include <QFileIconProvider>
#include <QFileInfoList>
#include <QFileSystemWatcher>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>

namespace Nirax::Document::FileFormat {

class FileFormatManager;

/// What the file dialog knows of one entry: made on the GUI thread when the model adds its node, with the kind and
/// icon of the icon provider of that time; the picture facts are copied in when the worker has read them.
class FileExtInfo {
public:
    FileExtInfo(const QFileInfo& info, const QString& type, const QIcon& icon);

    const QFileInfo& fileInfo() const { return m_info; }
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon) { m_icon = icon; }
    QString type() const { return m_type; }
    QString displayName() const { return m_displayName; }
    QFile::Permissions permissions() const { return m_permissions; }
    void setPermissions(QFile::Permissions permissions) { m_permissions = permissions; }
    /// The record's own facts, zero until read and for a file that is no picture; the handle stays the same.
    PImageInfoStruct imageInfo() const { return m_imageInfo; }
    void setImageInfo(const ImageInfoStruct& info) { *m_imageInfo = info; }
    /// A link whose target is missing.
    bool isSystem() const { return !m_info.exists() && m_info.isSymLink(); }
    /// Names are compared exactly on this system.
    bool isCaseSensitive() const { return true; }

private:
    QFileInfo m_info;
    QIcon m_icon;
    QString m_type;
    PImageInfoStruct m_imageInfo;
    QFile::Permissions m_permissions;
    QString m_displayName;
};

/// A shared handle on an entry's record: the model's node holds one, and the gatherer another while the file's facts
/// are due. Never null.
class PFileExtInfo : public std::shared_ptr<FileExtInfo> {
public:
    PFileExtInfo() : PFileExtInfo(QFileInfo(), {}, {}) {}
    PFileExtInfo(const QFileInfo& info, const QString& type, const QIcon& icon)
        : shared_ptr(std::make_shared<FileExtInfo>(info, type, icon)) {}
};

class NiraxFileInfoGatherer : public QObject, public WorkJobContext {
    Q_OBJECT

public:
    /// Entries found before the first delivery; the gap then doubles at each one.
    static constexpr int firstDelivery = 17;

    explicit NiraxFileInfoGatherer(QObject* parent = nullptr);
    ~NiraxFileInfoGatherer() override;

    /// The record of a new node: kind, icon, permissions and display name now, and for a file its picture facts
    /// queued, after every queued listing. Only regular files are opened. GUI thread.
    PFileExtInfo getInfo(const QFileInfo& info);
    /// A file on screen: its facts are read next. On the way, the first queued file that no node needs any more
    /// leaves the queue.
    void MoveToBegin(const QString& path);
    /// The icon provider of the records made from now on; null gives the plain one back. Not owned.
    void setIconProvider(QFileIconProvider* provider);
    QFileIconProvider* iconProvider() const { return m_iconProvider; }
    /// Names and paths are never resolved through symbolic links.
    void setResolveSymlinks(bool) {}
    bool resolveSymlinks() const { return false; }
    /// Enabling also lifts a stop that a new listing asked of the running one.
    void SetEnableJobContext(bool enable) override;
    /// Cuts the running listing short and ends the worker; nothing is delivered after it.
    void close();
    /// Stops watching `path`; a listing of it that is queued still comes.
    void removePath(const QString& path);
    /// The entry's permissions, with the user bits as its mode grants them to this process's user and group.
    Q_INVOKABLE QFile::Permissions translatePermissions(const QFileInfo& info) const;
    /// The folders watched for changes on disk.
    QStringList watchedFolders() const { return m_watcher.directories(); }

public slots:
    /// Watches the folder and queues its listing first, a repeat too. A listing of another folder that runs stops
    /// after its current entry and is queued again at the end; an empty path lists the file system's roots, after
    /// the listing that runs.
    void list(const QString& directoryPath);

signals:
    /// `complete` is false for an interim delivery and for a listing that was stopped: only a complete one tells
    /// which entries have gone.
    void newListOfFiles(const QString& directory, const QFileInfoList& listOfFiles, bool complete);
    /// The picture facts of a file have been read into its record.
    void UpdateFile(const QString& path);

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
        PFileExtInfo* file = nullptr; ///< A file whose facts are due; else a folder to list.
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

    QFileIconProvider m_plainIcons;
    QFileIconProvider* m_iconProvider = &m_plainIcons; ///< Guarded by the job mutex; used on the GUI thread.
    QFileSystemWatcher m_watcher;
    std::deque<QString> m_folders; ///< Guarded by the job mutex.
    std::deque<QString> m_files;   ///< Guarded by the job mutex.
    /// The records whose facts are due, by path. Guarded by the job mutex; the worker never touches it.
    QHash<QString, PFileExtInfo> m_pending;
    QString m_current;     ///< The folder being listed; only the worker writes it, while it holds a job.
    QString m_currentFile; ///< The file being read, likewise.
    bool m_hasCurrent = false;
    std::unique_ptr<FileFormatManager> m_formats; ///< The worker's.
    std::atomic<bool> m_closing = false;
    const uint m_user;
    const uint m_group;
};

} // namespace Nirax::Document::FileFormat
