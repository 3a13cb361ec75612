// One named set of parameter values, each a text under a four-character key, and its one-line text form. A plain value.
#pragma once

#include "settings/FourCharCode.h"

#include <QList>
#include <QString>

namespace Nirax {

struct BasePreset {
    struct KeyAndValue {
        KeyAndValue(FourCharCode code, QString text) : key(code), value(std::move(text)) {}
        KeyAndValue(FourCharCode code, const char* text) : KeyAndValue(code, QString::fromUtf8(text)) {}
        KeyAndValue(FourCharCode code, int number) : KeyAndValue(code, QString::number(number)) {}
        KeyAndValue(FourCharCode code, unsigned number) : KeyAndValue(code, QString::number(number)) {}
        KeyAndValue(FourCharCode code, bool flag) : KeyAndValue(code, flag ? 1 : 0) {}
        bool operator==(const KeyAndValue&) const = default;

        FourCharCode key;
        QString value;
    };

    static constexpr char currentVer[] = "1.1";

    explicit BasePreset(int presetId = 0) : id(presetId) {}
    BasePreset(QString presetName, int presetId) : name(std::move(presetName)), id(presetId) {}

    /// The first entry with the key, or the fallback when there is none. A text that is no number reads as 0.
    int get(FourCharCode key, int fallback) const;
    unsigned get(FourCharCode key, unsigned fallback) const;
    bool get(FourCharCode key, bool fallback) const;
    QString get(FourCharCode key, const QString& fallback) const;
    QString get(FourCharCode key, const char* fallback) const;

    /// Replaces the first entry with the key, or appends one.
    void set(FourCharCode key, int value) { store({key, value}); }
    void set(FourCharCode key, unsigned value) { store({key, value}); }
    void set(FourCharCode key, bool value) { store({key, value}); }
    void set(FourCharCode key, const QString& value) { store({key, value}); }
    void set(FourCharCode key, const char* value) { store({key, value}); }

    /// The text form escapes nothing: a name or value that holds one of its separators does not read back.
    static bool canBeSaved(const QString& nameOrValue);
    void saveTo(QString& text) const;

    /// Reads the current or the older text form. After a bad entry, what came before it stays.
    bool loadFrom(const QString& text);

    QString name = QStringLiteral("Default");
    QString version = currentVer;
    int id;
    QList<KeyAndValue> entries;

private:
    const QString* find(FourCharCode key) const;
    void store(KeyAndValue entry);
};

} // namespace Nirax
