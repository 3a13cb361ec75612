// The exception of all readers and writers, and the texts that they share. It never leaves a format's operation, which
// stores the message as its error text. Any thread.
#pragma once

#include <QString>

#include <exception>

namespace Nirax::Document::FileFormat {

enum class ErrorText {
    BadFileFormat, ///< The file is not of this format: the registry tries the next one.
    CanNotOpenFile,
    DamagedFile,
    PartOfPictureMissing, ///< A warning: the file is damaged, and the picture read has a part missing.
    ReadError,
    WriteError,
    SeekError,
    Canceled,
    UnsupportedColorSpace,
    BadTiffTag,
    EmptyFile,
    NotAPicture, ///< No format of the registry takes the file as its own.
    UnknownException,
};

/// The text in the interface language. The registry compares these, so nobody else translates them.
QString errorText(ErrorText text);

class FileFormatError : public std::exception {
public:
    explicit FileFormatError(ErrorText text) : FileFormatError(errorText(text)) {}
    explicit FileFormatError(const QString& message) : m_message(message.toUtf8()) {}

    QString message() const { return QString::fromUtf8(m_message); }
    const char* what() const noexcept override { return m_message.constData(); }

private:
    QByteArray m_message;
};

/// Throws unless the condition holds.
inline void require(bool condition, ErrorText otherwise) {
    if (!condition) [[unlikely]]
        throw FileFormatError(otherwise);
}

/// The same for a text that only one format has, marked with QT_TRANSLATE_NOOP("FileFormat", ...).
void require(bool condition, const char* otherwise);

/// Whose numbering a compression code follows: the few codes that camera raw files use differ from TIFF's.
enum class CompressionCodes { Tiff, CameraRaw };

/// Why a picture stored with a compression that no reader here decodes cannot be read, naming the compression where
/// it is known.
QString unreadableCompression(quint32 code, CompressionCodes codes = CompressionCodes::Tiff);
/// Throws that text.
[[noreturn]] void refuseCompression(quint32 code, CompressionCodes codes = CompressionCodes::Tiff);

} // namespace Nirax::Document::FileFormat
