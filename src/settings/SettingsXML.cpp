#include "settings/SettingsXML.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <vector>

namespace Nirax {
namespace {

constexpr QLatin1String rootElement("Nirax");
constexpr QLatin1String groupElement("group");
constexpr QLatin1String itemElement("item");
constexpr QLatin1String arrayElement("array");
constexpr QLatin1String arrayItemElement("aitem");
constexpr QLatin1String nameAttribute("name");

/// Every key repeats the names of its groups, so that a small file could else fill the memory.
constexpr qsizetype longestPath = 1024;

thread_local QString lastError;

QSettings::Format xmlFormat() {
    static const QSettings::Format format =
        QSettings::registerFormat("xml", SettingsXML::ReadXmlFile, SettingsXML::WriteXmlFile, Qt::CaseSensitive);
    return format;
}

// UTF-7 and UTF-16 can spell half of a surrogate pair, and a serialised text any character at all, but an XML file
// holds neither those halves nor most control characters: settings that held them would never be written again.
bool isXmlText(QStringView text) {
    const auto isXmlCharacter = [](char32_t c) {
        return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xd800) || (c >= 0xe000 && c < 0xfffe)
               || c >= 0x10000;
    };
    return text.isValidUtf16() && std::ranges::all_of(text.toUcs4(), isXmlCharacter);
}

class Reader {
public:
    Reader(QIODevice& device, QSettings::SettingsMap& map) : m_xml(&device), m_map(map) {}

    /// Returns the error text, empty on success.
    QString read() {
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                openElement();
            else if (token == QXmlStreamReader::EndElement)
                closeElement();
            else if (token == QXmlStreamReader::DTD && !m_xml.entityDeclarations().isEmpty())
                m_xml.raiseError("Entities Not Allowed"); // They too blow a small file up.
        }
        if (!m_xml.hasError())
            return {};
        return QStringLiteral("Error[%1]: %2 (L: %3, C: %4)")
            .arg(QString::number(m_xml.error()), m_xml.errorString(), QString::number(m_xml.lineNumber()),
                 QString::number(m_xml.columnNumber()));
    }

private:
    void openElement() {
        m_outerPathLengths.push_back(m_path.size());
        const QStringView kind = m_xml.name();
        if (kind != groupElement && kind != itemElement && kind != arrayElement && kind != arrayItemElement)
            return;

        const QXmlStreamAttributes attributes = m_xml.attributes();
        if (attributes.isEmpty())
            m_xml.raiseError("Expectied Attributes");
        else if (kind == groupElement)
            enter(attributes, "Expectied Group Name");
        else if (kind == itemElement)
            store(m_path, attributes.first());
        else if (kind == arrayElement)
            openArray(attributes);
        else
            readArrayItem(attributes);
    }

    void closeElement() {
        m_path.truncate(m_outerPathLengths.back());
        m_outerPathLengths.pop_back();
    }

    bool enter(const QXmlStreamAttributes& attributes, const char* errorWithoutName) {
        const QStringView name = attributes.value(nameAttribute);
        if (name.isEmpty())
            m_xml.raiseError(errorWithoutName);
        else if (m_path.size() + name.size() >= longestPath)
            m_xml.raiseError("Path Too Long");
        else
            m_path.append(name).append('/');
        return !m_xml.hasError();
    }

    void openArray(const QXmlStreamAttributes& attributes) {
        if (!enter(attributes, "Expectied Array Name"))
            return;
        const int size = attributes.value("size").toInt();
        if (m_expectedArrayItems > 0 || size < 1)
            m_xml.raiseError("Invalid Array Size");
        else
            m_expectedArrayItems = size;
    }

    void readArrayItem(const QXmlStreamAttributes& attributes) {
        if (m_expectedArrayItems == 0 || attributes.size() != 2) {
            m_xml.raiseError("Invalid Array item");
            return;
        }
        const QStringView index = attributes.value("idx");
        if (m_path.size() + index.size() >= longestPath) {
            m_xml.raiseError("Path Too Long");
            return;
        }
        store(m_path + index.toString() + '/', attributes[1]);
        --m_expectedArrayItems;
    }

    void store(const QString& path, const QXmlStreamAttribute& setting) {
        const QString key = path + setting.name().toString();
        const QVariant value = valueFromText(setting.value().toString());
        if (!isXmlText(key) || !isXmlText(valueToText(value)))
            m_xml.raiseError("Character Not Allowed");
        else
            m_map.insert(key, value);
    }

    QXmlStreamReader m_xml;
    QSettings::SettingsMap& m_map;
    QString m_path; ///< Empty, or ends with a slash.
    std::vector<qsizetype> m_outerPathLengths;
    int m_expectedArrayItems = 0;
};

/// Asks the parser itself, so that whatever is written reads back under the same name.
bool isAttributeName(const QString& name) {
    QXmlStreamReader probe("<a " + name + "=''/>");
    return probe.readNextStartElement() && probe.attributes().size() == 1 && probe.attributes().first().name() == name;
}

} // namespace

SettingsXML::SettingsXML(const QString& fileName) : SettingsXML(std::make_unique<QSettings>(fileName, xmlFormat())) {}

SettingsXML::SettingsXML(std::unique_ptr<QSettings> settings)
    : TSettings(settings.get()), m_owned(std::move(settings)) {}

bool SettingsXML::ReadXmlFile(QIODevice& device, QSettings::SettingsMap& map) {
    lastError = Reader(device, map).read();
    return lastError.isEmpty();
}

bool SettingsXML::WriteXmlFile(QIODevice& device, const QSettings::SettingsMap& map) {
    QXmlStreamWriter xml(&device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(rootElement);

    QStringList openGroups;
    for (const auto& [key, value] : map.asKeyValueRange()) {
        QStringList groups = key.split('/');
        const QString name = groups.takeLast();
        groups.removeAll(QString()); // A group without a name would make the file unreadable.
        if (!isAttributeName(name) || key.size() - name.size() > longestPath)
            return false;

        const auto [firstToClose, firstToOpen] = std::ranges::mismatch(openGroups, groups);
        for (auto group = firstToClose; group != openGroups.end(); ++group)
            xml.writeEndElement();
        for (auto group = firstToOpen; group != groups.end(); ++group) {
            xml.writeStartElement(groupElement);
            xml.writeAttribute(nameAttribute, *group);
        }
        xml.writeEmptyElement(itemElement);
        xml.writeAttribute(name, valueToText(value));
        openGroups = std::move(groups);
    }
    xml.writeEndDocument();
    return !xml.hasError();
}

QString SettingsXML::LastTextError() {
    return lastError;
}

} // namespace Nirax
