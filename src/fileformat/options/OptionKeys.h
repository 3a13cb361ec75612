// Moves the fields of a save-options record from or to the user's settings, so that a record lists its keys once for
// both ways. A field's value before loading is its default. It lives for one listing, on any thread. The store is the
// program's own application's: under another application object nothing is read and nothing is stored.
#pragma once

#include "fileformat/FormatTypes.h"

#include <QSettings>

#include <limits>

namespace Nirax::Document::FileFormat {

class OptionKeys {
public:
    enum Direction { Load, Store };

    /// The keys lie under "FileOptions/<word>/".
    OptionKeys(const char* word, Direction direction);

    bool loading() const { return m_direction == Load; }

    /// The keys "UsedAlpha", "UsedProfile", "UsedExif" and "UsedLayers" of the offered features. All default to true.
    void features(Caps& used, Caps offered);
    void flag(const char* name, bool& field);

    template <std::unsigned_integral T>
    void number(const char* name, T& field, unsigned maximum = std::numeric_limits<T>::max()) {
        bool readable = false;
        const unsigned stored = exchange(name, unsigned(field)).toUInt(&readable);
        if (readable)
            field = T(std::min(stored, maximum));
    }

private:
    QVariant exchange(const char* name, const QVariant& value);

    QSettings m_settings;
    Direction m_direction;
    bool m_open;
};

} // namespace Nirax::Document::FileFormat
