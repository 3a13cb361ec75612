#include "fileformat/FileFormatError.h"

#include <QCoreApplication>

namespace Nirax::Document::FileFormat {

QString errorText(ErrorText text) {
    switch (text) {
    case ErrorText::BadFileFormat: return QCoreApplication::translate("FileFormat", "Bad File Format");
    case ErrorText::CanNotOpenFile: return QCoreApplication::translate("FileFormat", "Can not open file");
    case ErrorText::DamagedFile: return QCoreApplication::translate("FileFormat", "Damaged file!");
    case ErrorText::PartOfPictureMissing:
        return QCoreApplication::translate("FileFormat", "The file is damaged, and part of the picture is missing.");
    case ErrorText::ReadError: return QCoreApplication::translate("FileFormat", "Read error!");
    case ErrorText::WriteError: return QCoreApplication::translate("FileFormat", "Write error!");
    case ErrorText::SeekError: return QCoreApplication::translate("FileFormat", "Seek error!");
    case ErrorText::Canceled: return QCoreApplication::translate("FileFormat", "Canceled by user");
    case ErrorText::UnsupportedColorSpace: return QCoreApplication::translate("FileFormat", "Unsupported color space!");
    case ErrorText::BadTiffTag: return QCoreApplication::translate("FileFormat", "Bad TIFF tag!");
    case ErrorText::UnknownException: break;
    }
    return QCoreApplication::translate("FileFormat", "Unknown exception");
}

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw FileFormatError(QCoreApplication::translate("FileFormat", otherwise));
}

} // namespace Nirax::Document::FileFormat
