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
    const QString path = QDir::cleanPath(mountPoint);
    static const QString roots[] = {QStringLiteral("/media/"), QStringLiteral("/run/media/"), QStringLiteral("/mnt/")};
    return std::ranges::any_of(roots, [&](const QString& root) { return path.startsWith(root) && path != root; });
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
