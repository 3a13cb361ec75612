#include "mainwindow/presets/PresetFile.h"

#include "fileformat/ReplacementFile.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Nirax {
namespace {

constexpr QLatin1String listTag("presets");
constexpr QLatin1String presetTag("preset");
constexpr QLatin1String valueTag("value");
constexpr QLatin1String versionAttribute("version");
constexpr QLatin1String nameAttribute("name");
constexpr QLatin1String keyAttribute("key");

// Each preset costs a thumbnail, and a search among all the others.
constexpr qsizetype mostPresets = 500;
constexpr qint64 largestFile = 8 << 20;

bool isSpelledKey(const QString& text) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern("[A-Za-z][ -~]{3}"));
    return form.match(text).hasMatch();
}

/// Its four characters where they can be read, else its number.
QString keyText(FourCharCode key) {
    const QString spelled = QString::fromStdString(unpackCode(key));
    return isSpelledKey(spelled) ? spelled : QString::number(key);
}

std::optional<FourCharCode> keyOf(const QString& text) {
    if (isSpelledKey(text))
        return packCode(text.toStdString());
    bool isNumber = false;
    const FourCharCode key = text.toUInt(&isNumber);
    return isNumber ? std::optional(key) : std::nullopt;
}

/// Moves to the next child of that name, past any others.
bool findChild(QXmlStreamReader& xml, QLatin1String tag) {
    while (xml.readNextStartElement()) {
        if (xml.name() == tag)
            return true;
        xml.skipCurrentElement();
    }
    return false;
}

BasePreset readPreset(QXmlStreamReader& xml) {
    BasePreset preset(xml.attributes().value(nameAttribute).toString().simplified(), 0);
    while (findChild(xml, valueTag)) {
        if (const auto key = keyOf(xml.attributes().value(keyAttribute).toString()))
            preset.entries.emplaceBack(*key, xml.readElementText());
        else
            xml.raiseError(PresetFile::tr("A value has no valid key."));
    }
    if (const QString flaw = PresetFile::flawOf(preset); !flaw.isEmpty() && !xml.hasError())
        xml.raiseError(flaw);
    return preset;
}

/// Stops at a document type too, whose entities could blow a small file up.
bool findList(QXmlStreamReader& xml) {
    while (!xml.atEnd() && !xml.isStartElement() && !xml.isDTD())
        xml.readNext();
    return xml.isStartElement() && xml.name() == listTag;
}

std::optional<QList<BasePreset>> readList(const QByteArray& bytes, QString& error) {
    QXmlStreamReader xml(bytes);
    if (bytes.size() > largestFile || !findList(xml)) {
        error = PresetFile::tr("This is not a preset file.");
        return std::nullopt;
    }
    QList<BasePreset> presets;
    while (findChild(xml, presetTag))
        presets.append(readPreset(xml));
    while (!xml.atEnd())
        xml.readNext();

    if (xml.hasError())
        error = PresetFile::tr("Line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    else if (presets.isEmpty())
        error = PresetFile::tr("The file holds no presets.");
    else if (presets.size() > mostPresets)
        error = PresetFile::tr("The file holds more than %1 presets.").arg(mostPresets);
    else
        return presets;
    return std::nullopt;
}

bool writeList(QIODevice* device, const QList<BasePreset>& presets) {
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(listTag);
    xml.writeAttribute(versionAttribute, BasePreset::currentVer);
    for (const BasePreset& preset : presets) {
        xml.writeStartElement(presetTag);
        xml.writeAttribute(nameAttribute, preset.name);
        for (const auto& [key, value] : preset.entries) {
            xml.writeStartElement(valueTag);
            xml.writeAttribute(keyAttribute, keyText(key));
            xml.writeCharacters(value);
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return !xml.hasError();
}

} // namespace

std::optional<QList<BasePreset>> PresetFile::read(const QString& path, QString& error) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return readList(file.read(std::min(file.size(), largestFile) + 1), error);
    error = file.errorString();
    return std::nullopt;
}

bool PresetFile::write(const QString& path, const QList<BasePreset>& presets, QString& error) {
    Document::FileFormat::ReplacementFile file(path);
    if (file.open() && writeList(file.device(), presets) && file.commit())
        return true;
    error = file.error().isEmpty() ? tr("The file could not be written.") : file.error();
    return false;
}

QString PresetFile::flawOf(const BasePreset& preset) {
    // A file in another encoding can give half of a surrogate pair, which no file or setting in UTF-8 can hold.
    const auto isWhole = [](const QString& text) { return QStringView(text).isValidUtf16(); };
    if (!isWhole(preset.name) || !std::ranges::all_of(preset.entries, isWhole, &BasePreset::KeyAndValue::value))
        return tr("A text in a preset holds a broken character.");
    if (preset.name.isEmpty())
        return tr("A preset needs a name.");
    if (!BasePreset::canBeSaved(preset.name))
        return tr("The name of a preset cannot contain \"{;}\" or \"{=}\".");
    if (!std::ranges::all_of(preset.entries, &BasePreset::canBeSaved, &BasePreset::KeyAndValue::value))
        return tr("A text in a preset cannot contain \"{;}\" or \"{=}\".");
    return {};
}

} // namespace Nirax
