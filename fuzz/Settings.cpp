// Settings files in the program's XML format, or the bytes of one serialised value, which a file hides in Base64.
#include "fileformat/MemoryReadWrite.h"
#include "settings/SettingsXML.h"
#include "settings/VariantStream.h"
#include "support/Target.h"

#include <QColor>
#include <QRect>

namespace Nirax::Fuzz {

using Document::FileFormat::MemoryDevice;

QByteArrayList seeds() {
    const QVariantList values{{},
                              true,
                              -17,
                              2.5,
                              "@text",
                              QRect(1, 2, 3, 4),
                              QSize(5, 6),
                              QPoint(7, 8),
                              QVariant::fromValue(AdobeEnumerated{strToKey("Md  "), strToKey("Nrml")}),
                              QByteArray("bytes"),
                              QColor(Qt::red),
                              QStringList{"one", "two"},
                              QVariantList{1, QVariantMap{{"key", 2.5}}}};
    QByteArrayList files{R"(<Nirax><array name="list" size="1"><aitem idx="1" value="2"/></array></Nirax>)"};
    for (const QVariant& value : values) {
        MemoryDevice file;
        SettingsXML::WriteXmlFile(file.buffer, {{"outer/inner/key", value}, {"top", 1}});
        files.append(file.buffer.data());
        if (const QString text = valueToText(value); typeOfString(text) == ValueKind::Variant)
            files.append(QByteArray::fromBase64(text.section('(', 1).toLatin1()));
    }
    return files;
}

/// An empty value of each of the toolkit's types, with room to grow; and a file that once read and would not be
/// written, since UTF-7 spells half of a surrogate pair in it.
QByteArrayList samples() {
    QByteArrayList values{R"(<?xml version="1.0" encoding="UTF-7"?><Nirax><item key="+2J4-"/></Nirax>)"};
    for (int id = QMetaType::Bool; id <= QMetaType::LastGuiType; ++id)
        if (const QMetaType type(id); type.hasRegisteredDataStreamOperators())
            values.append(variantToBytes(QVariant(type)) + QByteArray(16, 0));
    return values;
}

bool attack(const QByteArray& bytes) {
    if (!bytes.startsWith('<'))
        return valueFromText("@Variant(" + bytes.toBase64() + ')').isValid();

    MemoryDevice input(bytes);
    QSettings::SettingsMap values;
    if (!SettingsXML::ReadXmlFile(input.buffer, values))
        return false;

    MemoryDevice file;
    insist(SettingsXML::WriteXmlFile(file.buffer, values), "settings that were read can be written");
    file.buffer.seek(0);
    QSettings::SettingsMap again;
    insist(SettingsXML::ReadXmlFile(file.buffer, again), "written settings can be read");
    return true;
}

} // namespace Nirax::Fuzz
