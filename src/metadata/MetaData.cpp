#include "metadata/MetaData.h"

#include <algorithm>
#include <optional>

namespace Nirax::Document {
namespace {

using Handle = MetaDataSection::Handle;

// Section names come from image files, and every step of a path is a level of recursion.
constexpr std::size_t maxPathLength = 4095;

std::string_view viewOf(const char* text) {
    return text ? text : "";
}

bool sameName(const QByteArray& stored, std::string_view name) {
    const QLatin1String wanted(name.data(), qsizetype(name.size()));
    return stored.size() == wanted.size() && QLatin1String(stored).compare(wanted, Qt::CaseInsensitive) == 0;
}

auto findSection(auto& sections, std::string_view name) {
    return std::ranges::find_if(sections, [&](const Handle& section) { return sameName(section->Name(), name); });
}

auto findEntry(auto& values, const char* name) {
    return std::ranges::find_if(values,
                                [wanted = viewOf(name)](const auto& entry) { return sameName(entry.name, wanted); });
}

/// Takes the first step off the path; an empty step is reported.
std::optional<std::string_view> takeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    if (step.empty()) {
        qCritical("Invalid section path '%s'\n", std::string(path).c_str());
        return std::nullopt;
    }
    path.remove_prefix(std::min(step.size() + 1, path.size()));
    return step;
}

void reportInvalidSubsection(const char* path) {
    qCritical("Invalid subsection path: '%s'\n", viewOf(path).data());
}

/// Lists the matching sections of a subtree, each before its descendants.
void collectPaths(const MetaDataSection& section, const auto& matches, std::vector<QString>& paths, bool all) {
    if (!all && !paths.empty())
        return;
    if (matches(section))
        paths.push_back(QString::fromLatin1(section.Path()));
    for (const Handle& child : section.Sections())
        collectPaths(*child, matches, paths, all);
}

} // namespace

std::string_view GetNativeSecName(const char* path) {
    constexpr std::string_view padding = " \t\n\v\f\r/";
    const std::string_view text = viewOf(path);
    const std::size_t first = text.find_first_not_of(padding);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(padding) + 1 - first);
}

MetaDataSection::MetaDataSection(const QByteArray& path) : Scriptable(QStringLiteral("MetaDataSection")), m_path(path) {
    if (const qsizetype slash = path.lastIndexOf('/'); slash >= 0)
        m_name = path.mid(slash + 1);
}

MetaDataSection* MetaDataSection::Clone() const {
    return new MetaDataSection(*this);
}

void MetaDataSection::swap(MetaDataSection& other) {
    m_path.swap(other.m_path);
    m_name.swap(other.m_name);
    m_values.swap(other.m_values);
    m_sections.swap(other.m_sections);
}

bool MetaDataSection::IsExistSection(const char* path) const {
    return bool(GetSection(path));
}

const Handle& MetaDataSection::GetSection(const char* path) const {
    const Handle* found = &Handle::null();
    const MetaDataSection* section = this;
    for (std::string_view rest = GetNativeSecName(path); !rest.empty(); section = found->get()) {
        const auto step = takeStep(rest);
        const auto child = step ? findSection(section->m_sections, *step) : section->m_sections.end();
        if (child == section->m_sections.end())
            return Handle::null();
        found = &*child;
    }
    return *found;
}

Handle& MetaDataSection::rwGetSection(const char* path) {
    const std::string_view steps = GetNativeSecName(path);
    Handle& section = steps.empty() || steps.size() > maxPathLength ? Handle::null() : openSection(steps);
    if (!section)
        reportInvalidSubsection(path);
    return section;
}

Handle& MetaDataSection::openSection(std::string_view path) {
    const auto step = takeStep(path);
    if (!step)
        return Handle::null();
    auto child = findSection(m_sections, *step);
    if (child == m_sections.end()) {
        const QByteArray name(step->data(), qsizetype(step->size()));
        child = m_sections.insert(child, makeShared<MetaDataSection>(m_path + '/' + name));
    }
    child->ExclusiveData();
    return path.empty() ? *child : child->rw()->openSection(path);
}

bool MetaDataSection::DeleteSection(const char* path) {
    const std::string_view steps = GetNativeSecName(path);
    if (steps.empty()) {
        reportInvalidSubsection(path);
        return false;
    }
    return removeSection(steps);
}

bool MetaDataSection::removeSection(std::string_view path) {
    const auto step = takeStep(path);
    const auto child = step ? findSection(m_sections, *step) : m_sections.end();
    if (child == m_sections.end())
        return false;
    if (!path.empty())
        return child->rw()->removeSection(path);
    m_sections.erase(child);
    return true;
}

void MetaDataSection::FindBySection(const char* name, std::vector<QString>& paths, bool all) const {
    paths.clear();
    const auto hasName = [&](const MetaDataSection& section) {
        return &section != this && sameName(section.Name(), name);
    };
    if (!viewOf(name).empty())
        collectPaths(*this, hasName, paths, all);
}

void MetaDataSection::FindByValueName(const char* name, std::vector<QString>& paths, bool all) const {
    paths.clear();
    const auto holdsValue = [&](const MetaDataSection& section) { return section.IsExistValue(name); };
    if (!viewOf(name).empty())
        collectPaths(*this, holdsValue, paths, all);
}

const MetaDataSection::Entry* MetaDataSection::findValue(const char* name) const {
    const auto entry = findEntry(m_values, name);
    return entry != m_values.end() ? &*entry : nullptr;
}

bool MetaDataSection::IsExistValue(const char* name) const {
    return findValue(name) != nullptr;
}

QVariant MetaDataSection::GetValue(const char* name) const {
    const Entry* entry = findValue(name);
    return entry ? entry->value : QVariant();
}

QVariant MetaDataSection::GetAttribute(const char* name) const {
    const Entry* entry = findValue(name);
    return entry ? entry->attribute : QVariant();
}

bool MetaDataSection::GetValueAndAttribute(const char* name, QVariant& value, QVariant& attribute) const {
    const Entry* entry = findValue(name);
    if (!entry)
        return false;
    value = entry->value;
    attribute = entry->attribute;
    return true;
}

QVariant* MetaDataSection::rwGetValue(const char* name) {
    const auto entry = findEntry(m_values, name);
    return entry != m_values.end() ? &entry->value : nullptr;
}

bool MetaDataSection::SetValue(const char* name, const QVariant& value, const QVariant& attribute) {
    const auto entry = findEntry(m_values, name);
    if (entry == m_values.end()) {
        m_values.push_back({name, value, attribute});
        return false;
    }
    entry->value = value;
    entry->attribute = attribute;
    return true;
}

bool MetaDataSection::DeleteValue(const char* name) {
    const auto entry = findEntry(m_values, name);
    if (entry == m_values.end())
        return false;
    m_values.erase(entry);
    return true;
}

MetaData::MetaData() : Scriptable(QStringLiteral("MetaData")), m_root(makeShared<MetaDataSection>()) {}

MetaData* MetaData::Clone() const {
    return new MetaData(*this);
}

void MetaData::swap(MetaData& other) {
    std::swap(m_root, other.m_root);
}

bool MetaData::IsExistSection(const char* path) const {
    return bool(GetSection(path));
}

const Handle& MetaData::GetSection(const char* path) const {
    return GetNativeSecName(path).empty() ? m_root : m_root->GetSection(path);
}

Handle& MetaData::rwGetSection(const char* path) {
    MetaDataSection* root = m_root.rw();
    return GetNativeSecName(path).empty() ? m_root : root->rwGetSection(path);
}

bool MetaData::DeleteSection(const char* path) {
    return !GetNativeSecName(path).empty() && m_root.rw()->DeleteSection(path);
}

void MetaData::FindBySection(const char* name, std::vector<QString>& paths, bool all) const {
    m_root->FindBySection(name, paths, all);
}

void MetaData::FindByValueName(const char* name, std::vector<QString>& paths, bool all) const {
    m_root->FindByValueName(name, paths, all);
}

QVariant MetaData::GetValue(const char* path, const char* name) const {
    const Handle& section = GetSection(path);
    return section ? section->GetValue(name) : QVariant();
}

void MetaData::SetValue(const char* path, const char* name, const QVariant& value) {
    if (Handle& section = rwGetSection(path))
        section.rw()->SetValue(name, value);
}

} // namespace Nirax::Document
