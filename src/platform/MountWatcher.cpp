#include "platform/MountWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace Nirax::Document::FileFormat {

MountWatcher::MountWatcher(QObject* parent) : QObject(parent) {
    const QStringList now = mountedVolumes();
    m_mounted = QSet<QString>(now.begin(), now.end());
    m_known = m_mounted;
    connect(&m_timer, &QTimer::timeout, this, &MountWatcher::poll);
    m_timer.start(pollInterval);
}

MountWatcher::~MountWatcher() = default;

bool MountWatcher::isVolumeMount(const QString& mountPoint) {
    const QStringList parts = QDir::cleanPath(mountPoint).split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    const QString& top = parts.first();
    if (top == QLatin1String("media"))
        return parts.size() == 2 || parts.size() == 3;
    if (top == QLatin1String("mnt"))
        return parts.size() == 2;
    return top == QLatin1String("run") && parts.size() == 4 && parts[1] == QLatin1String("media");
}

bool MountWatcher::isOnVolume(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    for (qsizetype slash = clean.indexOf('/', 1); slash > 0; slash = clean.indexOf('/', slash + 1))
        if (isVolumeMount(clean.left(slash)))
            return true;
    return isVolumeMount(clean);
}

QStringList MountWatcher::mountedVolumes() {
    QStringList volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        if (storage.isValid() && isVolumeMount(storage.rootPath()))
            volumes << QDir::cleanPath(storage.rootPath());
    std::ranges::sort(volumes, [](const QString& a, const QString& b) {
        return QString::compare(QFileInfo(a).fileName(), QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    return volumes;
}

bool MountWatcher::isVolume(const QString& path) const {
    const QString clean = QDir::cleanPath(path);
    return m_known.contains(clean) || m_mounted.contains(clean);
}

void MountWatcher::notifyMounted(const QString& path) {
    emit volumeMounted(path);
}

void MountWatcher::notifyUnmounted() {
    emit volumeUnmounted();
}

void MountWatcher::poll() {
    const QStringList now = mountedVolumes();
    const QSet<QString> current(now.begin(), now.end());
    const bool gone = !(m_mounted - current).isEmpty();
    QStringList added;
    for (const QString& volume : now)
        if (!m_mounted.contains(volume))
            added << volume;
    m_mounted = current;
    m_known.unite(current);
    for (const QString& volume : added)
        notifyMounted(volume);
    if (gone)
        notifyUnmounted();
}

} // namespace Nirax::Document::FileFormat
