// Tells when a volume is mounted or unmounted. The system gives no notice of it here, so the watcher compares the
// mounted volumes at a fixed interval. GUI thread, or any thread with an event loop.
#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>

namespace Nirax::Document::FileFormat {

class MountWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr int pollInterval = 2000; ///< Milliseconds.

    explicit MountWatcher(QObject* parent = nullptr);
    ~MountWatcher() override;

    /// Whether a mount point counts as a volume of its own: a drive that the system mounted for a user
    /// (/media/NAME, /media/USER/NAME, /run/media/USER/NAME) or one mounted by hand as /mnt/NAME. Mounts deeper
    /// down are the inner workings of some system or program, never a drive that the user plugged in.
    static bool isVolumeMount(const QString& mountPoint);
    /// Whether the path is the mount point of a volume by `isVolumeMount`, or lies inside one.
    static bool isOnVolume(const QString& path);
    /// The volumes mounted now, by name ignoring case.
    static QStringList mountedVolumes();

    /// Whether the path is a volume that was mounted while this watcher lived.
    bool isVolume(const QString& path) const;

    void notifyMounted(const QString& path);
    void notifyUnmounted();

signals:
    void volumeMounted(const QString& path);
    void volumeUnmounted();

private:
    void poll();

    QTimer m_timer;
    QSet<QString> m_mounted;
    QSet<QString> m_known;
};

} // namespace Nirax::Document::FileFormat
