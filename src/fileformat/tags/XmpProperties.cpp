#include "fileformat/tags/XmpProperties.h"

#include "fileformat/Orientation.h"

#include <QXmlStreamReader>

namespace Nirax::Document::FileFormat {
namespace {

constexpr QLatin1StringView tiffNamespace("http://ns.adobe.com/tiff/1.0/");
constexpr QLatin1StringView orientationName("Orientation");

std::optional<quint16> orientationCode(QStringView text) {
    bool number = false;
    const uint code = text.trimmed().toUInt(&number);
    if (!number || code < Orientation::AsStored || code > Orientation::TurnCounterClockwise)
        return std::nullopt;
    return quint16(code);
}

} // namespace

std::optional<quint16> xmpOrientation(const QByteArray& packet) {
    QXmlStreamReader xml(packet);
    while (!xml.atEnd()) { // Also at an error.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.attributes().hasAttribute(tiffNamespace, orientationName))
            return orientationCode(xml.attributes().value(tiffNamespace, orientationName));
        if (xml.namespaceUri() == tiffNamespace && xml.name() == orientationName)
            return orientationCode(xml.readElementText());
    }
    return std::nullopt;
}

} // namespace Nirax::Document::FileFormat
