// The metadata of a picture: a tree of named sections, addressed by paths such as "/TMP/FileHints", each an ordered
// list of named values. Names compare without regard to case. Copies share their sections until one of them is written.
#pragma once

#include "metadata/Scriptable.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <string_view>
#include <vector>

namespace Nirax::Document {

/// The path without the white space and slashes at its ends. It views the given text, which may be null.
std::string_view GetNativeSecName(const char* path);

class MetaDataSection : public Scriptable {
    Q_OBJECT

public:
    using Handle = shared_ptr<MetaDataSection>;

    struct Entry {
        QByteArray name;
        QVariant value;
        QVariant attribute;
    };

    explicit MetaDataSection(const QByteArray& path = {});
    MetaDataSection(const MetaDataSection&) = default;
    MetaDataSection* Clone() const override;
    void swap(MetaDataSection& other);

    const QByteArray& Path() const { return m_path; }
    const QByteArray& Name() const { return m_name; }
    const std::vector<Entry>& Values() const { return m_values; }
    const std::vector<Handle>& Sections() const { return m_sections; }

    // Paths are relative to this section, whether or not they begin with a slash.
    bool IsExistSection(const char* path) const;
    const Handle& GetSection(const char* path) const;

    /// Creates what is missing. A path that is empty, too long or has an empty step gives the null handle.
    Handle& rwGetSection(const char* path);
    bool DeleteSection(const char* path);

    /// The paths of the sections below this one that have the name, depth first: all of them, or the first.
    void FindBySection(const char* name, std::vector<QString>& paths, bool all) const;

    /// Likewise for the sections, this one included, that hold a value of the name.
    void FindByValueName(const char* name, std::vector<QString>& paths, bool all) const;

    bool IsExistValue(const char* name) const;
    QVariant GetValue(const char* name) const;
    QVariant GetAttribute(const char* name) const;
    bool GetValueAndAttribute(const char* name, QVariant& value, QVariant& attribute) const;
    QVariant* rwGetValue(const char* name);

    /// True when it replaced a value, which keeps its place and the spelling of its name.
    bool SetValue(const char* name, const QVariant& value, const QVariant& attribute = {});
    bool DeleteValue(const char* name);

private:
    const Entry* findValue(const char* name) const;
    Handle& openSection(std::string_view path);
    bool removeSection(std::string_view path);

    QByteArray m_path;
    QByteArray m_name;
    std::vector<Entry> m_values;
    std::vector<Handle> m_sections;
};

/// A null path, or one of white space and slashes only, names the root section.
class MetaData : public Scriptable {
    Q_OBJECT

public:
    MetaData();
    MetaData(const MetaData&) = default;
    MetaData* Clone() const override;
    void swap(MetaData& other);

    bool IsExistSection(const char* path) const;
    const shared_ptr<MetaDataSection>& GetSection(const char* path) const;
    shared_ptr<MetaDataSection>& rwGetSection(const char* path);
    bool DeleteSection(const char* path);

    void FindBySection(const char* name, std::vector<QString>& paths, bool all) const;
    void FindByValueName(const char* name, std::vector<QString>& paths, bool all) const;

    /// Invalid when the section or the value is missing.
    QVariant GetValue(const char* path, const char* name) const;

    /// Creates the section if it is missing.
    void SetValue(const char* path, const char* name, const QVariant& value);

private:
    shared_ptr<MetaDataSection> m_root;
};

} // namespace Nirax::Document
