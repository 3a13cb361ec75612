// The store that parameters are saved to and restored from, whatever file lies behind it. Keys, groups and arrays mean
// what they mean to QSettings. One thread at a time.
#pragma once

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace Nirax {

class ISettings {
public:
    ISettings() = default;
    ISettings(const ISettings&) = delete;
    ISettings& operator=(const ISettings&) = delete;
    virtual ~ISettings() = default;

    virtual void clear() = 0;
    virtual void sync() = 0;
    virtual QSettings::Status status() const = 0;

    virtual void beginGroup(const QString& prefix) = 0;
    virtual void endGroup() = 0;
    virtual QString group() const = 0;

    virtual int beginReadArray(const QString& prefix) = 0;
    virtual void beginWriteArray(const QString& prefix, int size = -1) = 0;
    virtual void endArray() = 0;
    virtual void setArrayIndex(int i) = 0;

    virtual QStringList allKeys() const = 0;
    virtual QStringList childKeys() const = 0;
    virtual QStringList childGroups() const = 0;
    virtual bool isWritable() const = 0;

    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual QVariant value(const QString& key, const QVariant& defaultValue = {}) const = 0;
    virtual void remove(const QString& key) = 0;
    virtual bool contains(const QString& key) const = 0;
};

/// Forwards to a settings object, which it does not own and which must outlive it.
template <class Settings>
class TSettings : public ISettings {
public:
    explicit TSettings(Settings* settings) : m_settings(settings) {}

    void clear() override { m_settings->clear(); }
    void sync() override { m_settings->sync(); }
    QSettings::Status status() const override { return m_settings->status(); }

    void beginGroup(const QString& prefix) override { m_settings->beginGroup(prefix); }
    void endGroup() override { m_settings->endGroup(); }
    QString group() const override { return m_settings->group(); }

    int beginReadArray(const QString& prefix) override { return m_settings->beginReadArray(prefix); }
    void beginWriteArray(const QString& prefix, int size = -1) override { m_settings->beginWriteArray(prefix, size); }
    void endArray() override { m_settings->endArray(); }
    void setArrayIndex(int i) override { m_settings->setArrayIndex(i); }

    QStringList allKeys() const override { return m_settings->allKeys(); }
    QStringList childKeys() const override { return m_settings->childKeys(); }
    QStringList childGroups() const override { return m_settings->childGroups(); }
    bool isWritable() const override { return m_settings->isWritable(); }

    void setValue(const QString& key, const QVariant& value) override { m_settings->setValue(key, value); }
    QVariant value(const QString& key, const QVariant& defaultValue = {}) const override {
        return m_settings->value(key, defaultValue);
    }
    void remove(const QString& key) override { m_settings->remove(key); }
    bool contains(const QString& key) const override { return m_settings->contains(key); }

private:
    Settings* m_settings;
};

/// The path of a key inside a group, which may be empty: the way into a group of settings that are const.
inline QString keyIn(const QString& group, const QString& key) {
    return group.isEmpty() ? key : group + '/' + key;
}

/// Keeps a group of a QSettings or an ISettings open for one scope.
template <class Settings>
class SettingsGroup {
public:
    SettingsGroup(Settings& settings, const QString& prefix) : m_settings(settings) { settings.beginGroup(prefix); }
    SettingsGroup(const SettingsGroup&) = delete;
    SettingsGroup& operator=(const SettingsGroup&) = delete;
    ~SettingsGroup() { m_settings.endGroup(); }

private:
    Settings& m_settings;
};

} // namespace Nirax
