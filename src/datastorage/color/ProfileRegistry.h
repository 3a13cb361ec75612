// The process-wide registry of ICC profiles. A name that begins with an asterisk is a constant one, of a built-in or
// the monitor's profile; any other is the path of a file, which is loaded once and shared. Any thread.
#pragma once

#include "cmm/Profile.h"
#include "datastorage/planes/PixelFormat.h"

#include <QObject>

#include <map>
#include <mutex>

class QScreen;

namespace Nirax::DataStorage {

class cManagerCMM_Profile : public QObject {
    Q_OBJECT

public:
    /// Holds the built-in profiles and the monitor's. The program uses the one of ManagerCMM_Profile().
    cManagerCMM_Profile();

    /// Enters a profile for good, in place of any other of that name.
    void Register(const char* name, const CMM::cProfile::ptr_t& profile);
    void Unregister(const char* name);

    /// Null for an empty or unknown name, and for a file that is no profile.
    CMM::cProfile::ptr_t Get(const QString& name) const;

    /// The name of the space's default profile; empty for a space without one.
    QString ProfileName(ColorSpace space) const;

    /// The name of a monitor's profile; null stands for the primary one.
    QString ProfileName(const QScreen* screen) const;

    /// The same for the monitor that shows a widget or a window.
    template <class Widget>
    requires requires(const Widget& widget) { widget.screen(); }
    QString ProfileName(const Widget* widget) const { return ProfileName(widget ? widget->screen() : nullptr); }

    void SetWorkingPath(const QString& path);

public slots:
    /// Forgets the files' profiles that nobody else holds.
    void Cleanup();

    /// Reads the monitor's profile again.
    void NotifyDisplayChanged();

signals:
    /// Emitted under the registry lock. The new profile is null when the entry was removed.
    void ProfileChanged(Nirax::CMM::cProfile::ptr_t rNewProfile, Nirax::CMM::cProfile::ptr_t rOldProfile);

private:
    struct sProfileCacheEntry {
        CMM::cProfile::ptr_t profile;
        bool registered = false;
    };

    void RegisterBuiltIns();
    CMM::cProfile::ptr_t LoadFile(const QString& path) const;
    void DropUnusedFiles() const;

    mutable std::map<QString, sProfileCacheEntry> m_entries;
    QString m_workingPath;
};

/// Made on first use; null once the process is exiting.
cManagerCMM_Profile* ManagerCMM_Profile();

/// Registers the monitor's profile as "*SCREEN0": the "*sRGB" object itself where the desktop names no usable one.
void RegisterScreensProfile(cManagerCMM_Profile& registry);

/// The profile that a colour space has when none is named; null for a space without one.
CMM::cProfile::ptr_t DefaultProfile(ColorSpace space);

inline CMM::cProfile::ptr_t ProfileOrDefault(const CMM::cProfile::ptr_t& profile, ColorSpace space) {
    return profile ? profile : DefaultProfile(space);
}

namespace Detail {

/// One lock guards the profile registry and the transform cache, which call each other.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockRegistries();

/// The first caller of a registry may be a worker, whose thread ends long before the registry does.
void MoveToMainThread(QObject& registry);

} // namespace Detail
} // namespace Nirax::DataStorage
