#include "formatui/dialog/FileInfoGatherer.h"

#include "fileformat/FileFormatManager.h"
#include "formatui/dialog/DisplayNames.h"

#include <QDir>
#include <QDirIterator>
#include <QMutexLocker>

#include <unistd.h>

namespace Nirax::Document::FileFormat {
namespace {

enum Tag { DeliverTag = 1, FactsTag };

} // namespace

FileExtInfo::FileExtInfo(const QFileInfo& info, const QString& type, const QIcon& icon)
    : m_info(info), m_icon(icon), m_type(type), m_displayName(GetDisplayName(info)) {}

NiraxFileInfoGatherer::NiraxFileInfoGatherer(QObject* parent)
    : QObject(parent), m_watcher(this), m_formats(std::make_unique<FileFormatManager>()), m_user(getuid()),
      m_group(getgid()) {
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &NiraxFileInfoGatherer::OnDirectoryChanged);
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::LowPriority);
}

NiraxFileInfoGatherer::~NiraxFileInfoGatherer() {
    close();
}

void NiraxFileInfoGatherer::close() {
    m_closing = true;
    {
        QMutexLocker lock(JobMutex());
        m_files.clear();
        m_pending.clear();
    }
    progress.stopFlag = true;
    StopJobContext();
}

void NiraxFileInfoGatherer::list(const QString& directoryPath) {
    // One watch a folder, however its path was written.
    const QString watched = QDir::cleanPath(directoryPath);
    if (!directoryPath.isEmpty() && !m_watcher.directories().contains(watched) && QFileInfo(watched).isDir())
        m_watcher.addPath(watched);
    const Request request{nullptr, directoryPath, true};
    FillJobData(&request);
}

PFileExtInfo NiraxFileInfoGatherer::getInfo(const QFileInfo& info) {
    // The icon is asked for when a view first shows the entry: for the icon provider of the thumbnails an icon is a
    // job queued, and making them all here, thousands in one delivery, would hold up the window.
    PFileExtInfo record(info, m_iconProvider->type(info), {});
    record->setPermissions(translatePermissions(info));
    if (!info.isDir() && !m_closing) {
        const Request request{&record, {}, false};
        FillJobData(&request);
    }
    return record;
}

void NiraxFileInfoGatherer::setIconProvider(QFileIconProvider* provider) {
    QMutexLocker lock(JobMutex());
    m_iconProvider = provider ? provider : &m_plainIcons;
}

void NiraxFileInfoGatherer::SetEnableJobContext(bool enable) {
    progress.stopFlag = !enable;
    WorkJobContext::SetEnableJobContext(enable);
}

QFile::Permissions NiraxFileInfoGatherer::translatePermissions(const QFileInfo& info) const {
    const QFile::Permissions mode = info.permissions();
    const bool owner = info.ownerId() == m_user;
    const bool inGroup = info.groupId() == m_group;
    struct Bits {
        QFile::Permission user, other, owner, group;
    };
    constexpr Bits kinds[] = {
        {QFile::ReadUser, QFile::ReadOther, QFile::ReadOwner, QFile::ReadGroup},
        {QFile::WriteUser, QFile::WriteOther, QFile::WriteOwner, QFile::WriteGroup},
        {QFile::ExeUser, QFile::ExeOther, QFile::ExeOwner, QFile::ExeGroup},
    };
    QFile::Permissions result = mode & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    for (const Bits& bits : kinds)
        if (mode.testFlag(bits.other) || (owner && mode.testFlag(bits.owner)) || (inGroup && mode.testFlag(bits.group)))
            result |= bits.user;
    return result;
}

void NiraxFileInfoGatherer::OnDirectoryChanged(const QString& path) {
    if (m_closing)
        return;
    const Request request{nullptr, path, true, false};
    FillJobData(&request);
}

void NiraxFileInfoGatherer::MoveToBegin(const QString& path) {
    {
        QMutexLocker lock(JobMutex());
        for (auto it = m_files.begin(); it != m_files.end(); ++it) {
            const auto record = m_pending.constFind(*it);
            if (record == m_pending.cend() || record->use_count() == 1) {
                // No node needs these facts any more.
                m_pending.remove(*it);
                m_files.erase(it);
                break;
            }
            if (*it == path) {
                const QString front = *it;
                m_files.erase(it);
                m_files.push_front(front);
                break;
            }
        }
    }
    SetEnableJobContext(true);
}

void NiraxFileInfoGatherer::DoFillJobData(const void* data) {
    const auto& request = *static_cast<const Request*>(data);
    if (request.file) {
        const PFileExtInfo& record = *request.file;
        const QString key = record->fileInfo().absoluteFilePath();
        m_pending.insert(key, record);
        m_files.push_back(key);
        return;
    }
    if (!request.listing)
        return;
    // Every request is served, the latest first; a repeat is listed again in its turn.
    const QString& path = request.folder;
    m_folders.push_front(path);
    // Another folder's listing gives way after its current entry and comes back behind the new one. The roots are
    // quick to list and wait for it, and the roots' own listing cannot be cut short.
    if (request.stopsOthers && !path.isEmpty() && m_hasCurrent && !m_current.isEmpty() && m_current != path)
        progress.stopFlag = true;
}

void NiraxFileInfoGatherer::removePath(const QString& path) {
    if (const QString watched = QDir::cleanPath(path); m_watcher.directories().contains(watched))
        m_watcher.removePath(watched);
}

bool NiraxFileInfoGatherer::PrepareJobData() {
    m_hasCurrent = false;
    m_currentFile.clear();
    if (m_closing)
        return false;
    if (m_folders.empty()) {
        if (m_files.empty())
            return false;
        m_currentFile = m_files.front();
        m_files.pop_front();
        return true;
    }
    m_current = m_folders.front();
    m_folders.pop_front();
    m_hasCurrent = true;
    return true;
}

void NiraxFileInfoGatherer::EvalJob() {
    if (!m_currentFile.isEmpty()) {
        // A pipe or a device would block the worker, and closing with it.
        if (!QFileInfo(m_currentFile).isFile())
            return;
        Facts facts{m_currentFile, {}};
        if (m_formats->GetImageInfo(m_currentFile, facts.info))
            SendSignalToGUI(FactsTag, &facts);
        return;
    }
    Delivery delivery{m_current, {}, false};
    if (m_current.isEmpty()) {
        delivery.files = QDir::drives();
        delivery.complete = true;
        SendSignalToGUI(DeliverTag, &delivery);
        return;
    }
    QDirIterator it(m_current, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    // Deliveries after 17, 50, 115, 244, ... entries: gaps of 2^k + 1 for k = 5, 6, 7, ...
    qsizetype next = firstDelivery;
    qsizetype gap = 32;
    bool stopped = false;
    while (it.hasNext()) {
        if (progress.stopFlag || m_closing) {
            stopped = true;
            break;
        }
        it.next();
        delivery.files.append(it.fileInfo());
        if (delivery.files.size() == next && it.hasNext()) {
            SendSignalToGUI(DeliverTag, &delivery);
            next += gap + 1;
            gap *= 2;
        }
    }
    if (m_closing)
        return;
    delivery.complete = !stopped;
    SendSignalToGUI(DeliverTag, &delivery);
    // Listed again after the requests that wait already.
    if (stopped) {
        QMutexLocker lock(JobMutex());
        m_folders.push_back(m_current);
    }
}

void NiraxFileInfoGatherer::SignalFromWorkThread(int tag, const void* data) {
    if (tag == FactsTag) {
        const auto* facts = static_cast<const Facts*>(data);
        PFileExtInfo record = m_pending.take(facts->path);
        record->setImageInfo(facts->info);
        emit UpdateFile(facts->path);
        return;
    }
    if (tag != DeliverTag)
        return;
    const auto* delivery = static_cast<const Delivery*>(data);
    emit newListOfFiles(delivery->directory, delivery->files, delivery->complete);
}

} // namespace Nirax::Document::FileFormat
