// The registry's formats, and the choice among them.
#include "fileformat/FileFormatManager.h"

#include "settings/AppVars.h"

namespace Nirax::Document::FileFormat {
namespace {

QStringList extensionsOf(const FileFormatBase& format) {
    QStringList extensions;
    for (const QString& pattern : patternsOf(format).split(' '))
        if (pattern.startsWith(u"*."))
            extensions.append(pattern.mid(2));
    return extensions;
}

bool sameExtension(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool serves(const FileFormatBase& format, FileFormatManager::eAction action, unsigned size = 0) {
    return action == FileFormatManager::eAction::Open || format.CanSave(size);
}

} // namespace

QString patternsOf(const FileFormatBase& format) {
    const QString filter = QString::fromUtf8(format.SupportedExtensions());
    const qsizetype open = filter.indexOf('(');
    const qsizetype close = filter.indexOf(')', open);
    return open >= 0 && close >= 0 ? filter.mid(open + 1, close - open - 1) : QString();
}

FileFormatManager::FileFormatManager(QObject* parent)
    : FileFormatManager(enabledNirax(), enabledPSD(), enabledRAW(), enabledImages(), enabledHDR(), parent) {}

FileFormatManager::FileFormatManager(bool native, bool psd, bool raw, bool images, bool hdr, QObject* parent)
    : FileFormatManager(makeFormats({native, psd, raw, images, hdr}), parent) {}

FileFormatManager::FileFormatManager(FormatList formats, QObject* parent)
    : QObject(parent), m_formats(std::move(formats)) {
    for (const auto& format : m_formats)
        for (const QString& extension : extensionsOf(*format))
            m_extensions.push_back({extension, format.get()});
}

void FileFormatManager::SetDemosaicMode(eDemosaicMode mode) {
    for (const auto& format : m_formats)
        format->SetDemosaicMode(mode);
}

void FileFormatManager::SetLoadingCapabilities(LoadCapabilities capabilities) {
    for (const auto& format : m_formats)
        format->SetLoadingCapabilities(capabilities);
}

const FileFormatBase* FileFormatManager::GetCodec(const QString& extension, eAction action, unsigned size,
                                                  bool strict) const {
    const FileFormatBase* first = nullptr;
    const FileFormatBase* match = nullptr;
    for (const CodecInfo& entry : m_extensions) {
        if (!serves(*entry.format, action, size))
            continue;
        if (!first)
            first = entry.format;
        if (sameExtension(entry.extension, extension))
            match = entry.format;
    }
    if (!match)
        return strict ? nullptr : first;
    promote(match);
    return match;
}

void FileFormatManager::promote(const FileFormatBase* format) const {
    std::iter_swap(m_extensions.begin(), std::ranges::find(m_extensions, format, &CodecInfo::format));
    std::iter_swap(m_formats.begin(), std::ranges::find(m_formats, format, &FormatList::value_type::get));
}

bool FileFormatManager::IsSupportedExtension(const QString& extension, eAction action) const {
    const auto entry = std::ranges::find_if(
        m_extensions, [&](const CodecInfo& info) { return sameExtension(info.extension, extension); });
    return entry != m_extensions.end() && serves(*entry->format, action);
}

QStringList FileFormatManager::SupportedExtensions(eAction action) const {
    QStringList list;
    for (const auto& format : m_formats)
        if (const QString patterns = patternsOf(*format); !patterns.isEmpty() && serves(*format, action))
            list.append(patterns);
    return list;
}

std::map<eFileType, QString> FileFormatManager::GetFileTypesMap() const {
    std::map<eFileType, QString> types;
    for (const auto& format : m_formats)
        types[format->FileFormatType()] = extensionsOf(*format).join(',');
    return types;
}

bool FileFormatManager::fail(const QString& text) const {
    m_lastError = text;
    return false;
}

} // namespace Nirax::Document::FileFormat
