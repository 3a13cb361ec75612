// The list of presets: the built-in ones, which never change, and then the user's own, which are written to the
// settings at every change. Names are unique, whatever their case. The window owns it; GUI thread.
#pragma once

#include "settings/BasePreset.h"

#include <QObject>

namespace Nirax {

/// A preset's name as the user reads it: the built-in ones in the interface language, the user's own as they are. No
/// own preset can take a built-in one's name, so the name alone says which it is.
QString shownName(const QString& name);

class PresetStore : public QObject {
    Q_OBJECT

public:
    explicit PresetStore(QObject* parent = nullptr);

    /// An id stands for one set of values: a preset that is saved again gets a new one.
    const QList<BasePreset>& presets() const { return m_presets; }
    QList<BasePreset> ownPresets() const { return m_presets.sliced(m_builtInCount); }

    /// -1 when there is none.
    int indexOf(const QString& name) const;
    bool isOwn(int index) const { return index >= m_builtInCount; }

    /// The name itself, or with the first number behind it that makes it new.
    QString unusedName(const QString& name) const;

    /// Why save() would refuse the preset; empty when it would not.
    QString objectionTo(const BasePreset& preset) const;

    /// Adds the preset, or replaces the user's own of that name.
    bool save(BasePreset preset);

    /// A built-in preset stays.
    void remove(int index);

    /// Leaves only the built-in presets.
    void reset();

    /// Adds those that are not there yet, and tells how many they were. Nothing is replaced: other values under a known
    /// name get an unusedName().
    int merge(const QList<BasePreset>& presets);

signals:
    void changed();

private:
    void append(BasePreset preset);
    void commit();

    QList<BasePreset> m_presets;
    int m_builtInCount = 0;
    int m_lastId = 0;
};

} // namespace Nirax
