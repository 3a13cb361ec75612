#include "formatui/dialog/FileInfoGatherer.h"

#include <QDir>
#include <QDirIterator>
#include <QMutexLocker>

namespace Nirax::Document::FileFormat {
namespace {

enum Tag { DeliverTag = 1 };

} // namespace

NiraxFileInfoGatherer::NiraxFileInfoGatherer(QObject* parent) : QObject(parent) {
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::LowPriority);
}

NiraxFileInfoGatherer::~NiraxFileInfoGatherer() {
    close();
}

void NiraxFileInfoGatherer::close() {
    m_closing = true;
    progress.stopFlag = true;
    StopJobContext();
}

void NiraxFileInfoGatherer::list(const QString& path) {
    FillJobData(&path);
}

void NiraxFileInfoGatherer::DoFillJobData(const void* data) {
    const QString path = *static_cast<const QString*>(data);
    std::erase(m_folders, path);
    m_folders.push_front(path);
    // Another folder's listing gives way after its current entry and comes back behind the new one.
    if (m_hasCurrent && m_current != path)
        progress.stopFlag = true;
}

void NiraxFileInfoGatherer::removePath(const QString& path) {
    QMutexLocker lock(JobMutex());
    std::erase(m_folders, path);
}

bool NiraxFileInfoGatherer::PrepareJobData() {
    m_hasCurrent = false;
    if (m_folders.empty() || m_closing)
        return false;
    m_current = m_folders.front();
    m_folders.pop_front();
    m_hasCurrent = true;
    return true;
}

void NiraxFileInfoGatherer::EvalJob() {
    Delivery delivery{m_current, {}, false};
    if (m_current.isEmpty()) {
        delivery.files = QDir::drives();
        delivery.complete = true;
        SendSignalToGUI(DeliverTag, &delivery);
        return;
    }
    QDirIterator it(m_current, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    qsizetype next = firstDelivery;
    qsizetype gap = firstDelivery;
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
            gap *= 2;
            next += gap;
        }
    }
    if (m_closing)
        return;
    delivery.complete = !stopped;
    SendSignalToGUI(DeliverTag, &delivery);
    if (stopped) {
        QMutexLocker lock(JobMutex());
        if (std::find(m_folders.begin(), m_folders.end(), m_current) == m_folders.end())
            m_folders.push_back(m_current);
    }
}

void NiraxFileInfoGatherer::SignalFromWorkThread(int tag, const void* data) {
    if (tag != DeliverTag)
        return;
    const auto* delivery = static_cast<const Delivery*>(data);
    emit newListOfFiles(delivery->directory, delivery->files, delivery->complete);
}

} // namespace Nirax::Document::FileFormat
