// The layout of the own file dialog that carries over between uses and runs, as the byte array stored in the
// settings.
#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Nirax::Document::FileFormat {

struct FileDialogState {
    static constexpr qint32 magic = 190;
    static constexpr qint32 version = 3;

    QByteArray splitter;
    QList<QUrl> places; ///< Invalid ones are not written.
    QStringList history;
    QString lastFolder;
    QByteArray header;
    qint32 viewMode = 2;
    QByteArray geometry;
    qint32 thumbnailSize = 0;

    QByteArray encode() const;
    /// Nothing for an empty array, another magic or version, or a record cut short or damaged: a count that the bytes
    /// do not hold is never trusted, in this record or in the toolkit's records of the splitter and the header.
    static std::optional<FileDialogState> decode(const QByteArray& bytes);
};

} // namespace Nirax::Document::FileFormat
