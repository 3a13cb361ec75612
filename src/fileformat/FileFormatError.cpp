#include "fileformat/FileFormatError.h"

#include <QCoreApplication>

#include <utility>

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
    case ErrorText::EmptyFile: return QCoreApplication::translate("FileFormat", "The file is empty.");
    case ErrorText::NotAPicture: return QCoreApplication::translate("FileFormat", "Not a picture");
    case ErrorText::UnknownException: break;
    }
    return QCoreApplication::translate("FileFormat", "Unknown exception");
}

void require(bool condition, const char* otherwise) {
    if (!condition)
        throw FileFormatError(QCoreApplication::translate("FileFormat", otherwise));
}

namespace {

/// The names of the compressions that files are known to use and that no reader here decodes.
constexpr std::pair<quint32, const char*> compressionNames[] = {
    {2, "CCITT modified Huffman"},
    {3, "CCITT Group 3"},
    {4, "CCITT Group 4"},
    {5, "LZW"},
    {6, "old-style JPEG"},
    {7, "JPEG"},
    {8, "Deflate"},
    {9, "JBIG"},
    {10, "JBIG colour"},
    {32766, "NeXT"},
    {32809, "ThunderScan"},
    {32895, "IT8 CT w/padding"},
    {32896, "IT8 Linework RLE"},
    {32897, "IT8 Monochrome picture"},
    {32898, "IT8 Binary line art"},
    {32908, "PixarFilm"},
    {32909, "PixarLog"},
    {32946, "old-style Deflate"},
    {32947, "Kodak DCS"},
    {34661, "ISO JBIG"},
    {34676, "SGI LogLuv"},
    {34677, "SGI LogLuv 24"},
    {34712, "JPEG 2000"},
    {34887, "LERC"},
    {34925, "LZMA"},
    {50000, "ZSTD"},
    {50001, "WebP"},
    {50002, "JPEG XL"},
    {52546, "JPEG XL"},
};

/// Where camera raw files give a code another meaning.
constexpr std::pair<quint32, const char*> cameraCompressionNames[] = {
    {9, "VC-5"},
};

} // namespace

QString unreadableCompression(quint32 code, CompressionCodes codes) {
    const auto find = [code](const auto& table) -> const char* {
        for (const auto& [known, name] : table)
            if (known == code)
                return name;
        return nullptr;
    };
    const char* name = codes == CompressionCodes::CameraRaw ? find(cameraCompressionNames) : nullptr;
    if (!name)
        name = find(compressionNames);
    if (!name)
        return QCoreApplication::translate("FileFormat",
                                           "The picture is stored with a compression that cannot be read (number %1).")
            .arg(code);
    return QCoreApplication::translate("FileFormat", "The picture is stored with %1 compression, which cannot be read.")
        .arg(QString::fromLatin1(name));
}

void refuseCompression(quint32 code, CompressionCodes codes) {
    throw FileFormatError(unreadableCompression(code, codes));
}

} // namespace Nirax::Document::FileFormat
