// The keys, defaults and ranges of what the options dialog sets and the window reads. Any thread.
#pragma once

#include "settings/AppSettings.h"

#include <algorithm>

namespace Nirax::Preferences {

struct Switch {
    const char* key;
    bool fallback;

    bool value() const { return applicationSettings().value(key, fallback).toBool(); }
    void store(bool on) const { applicationSettings().setValue(key, on); }
};

struct Number {
    const char* key;
    int fallback;
    int minimum;
    int maximum;
    int step = 1;

    int value() const { return std::clamp(applicationSettings().value(key, fallback).toInt(), minimum, maximum); }
    void store(int number) const { applicationSettings().setValue(key, number); }
};

/// One of the values 0 to `last`; any other stored number means the fallback.
template <class Enum>
struct Choice {
    const char* key;
    Enum fallback;
    Enum last;

    Enum value() const {
        const int stored = applicationSettings().value(key, int(fallback)).toInt();
        return stored >= 0 && stored <= int(last) ? Enum(stored) : fallback;
    }
    void store(Enum choice) const { applicationSettings().setValue(key, int(choice)); }
};

enum class HintsMode { UnderSettings, UnderImage, Hidden };

inline constexpr Number previewRectSize{"PreviewRectSize", 600, 200, 1000, 50};
inline constexpr Number maxMegaPixels{"MaxMegaPixels", 10, 1, 20};
inline constexpr Number recentCount{"recentCount", 10, 5, 30, 5};
inline constexpr Switch openAtFullScale{"InitZoom", false};
inline constexpr Switch lockTopBar{"Topbar/LockPanel", true};
inline constexpr Choice<HintsMode> hintsMode{"HintsMode", HintsMode::UnderSettings, HintsMode::Hidden};

} // namespace Nirax::Preferences
