#include "fileformat/raw/UnopenedRaw.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>

namespace Nirax::Document::FileFormat {

const UnopenedRawIdentity nefIdentity{
    "nef",          QT_TRANSLATE_NOOP("FileFormat", "Nikon raw format(*.nef *.nrw)"),         {"nef", "nrw"}, 0x08,
    eFileType::Nef, QT_TRANSLATE_NOOP("FileFormat", "Nikon raw files (NEF) cannot be opened")};
const UnopenedRawIdentity orfIdentity{
    "orf",          QT_TRANSLATE_NOOP("FileFormat", "Olympus raw format(*.orf)"),
    {"orf"},        0x08,
    eFileType::Orf, QT_TRANSLATE_NOOP("FileFormat", "Olympus raw files (ORF) cannot be opened")};
const UnopenedRawIdentity arwIdentity{
    "arw",          QT_TRANSLATE_NOOP("FileFormat", "Sony raw format(*.arw)"),
    {"arw"},        0x08,
    eFileType::Arw, QT_TRANSLATE_NOOP("FileFormat", "Sony raw files (ARW) cannot be opened")};
const UnopenedRawIdentity pefIdentity{
    "pef",          QT_TRANSLATE_NOOP("FileFormat", "Pentax raw format(*.pef)"),
    {"pef"},        0x00,
    eFileType::Pef, QT_TRANSLATE_NOOP("FileFormat", "Pentax raw files (PEF) cannot be opened")};

bool UnopenedRawFormat::CanLoadFile(QIODevice* device) const {
    if (const auto* file = qobject_cast<QFileDevice*>(device)) {
        const QString suffix = QFileInfo(file->fileName()).suffix();
        for (const char* extension : m_identity.extensions)
            if (suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
                return true;
    }
    return fail(ErrorText::BadFileFormat);
}

bool UnopenedRawFormat::refuse(QIODevice* device) const {
    if (!CanLoadFile(device))
        return false;
    return fail(QCoreApplication::translate("FileFormat", m_identity.refusal));
}

} // namespace Nirax::Document::FileFormat
