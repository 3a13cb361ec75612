// Reads the directory and the pictures of a zip archive by itself, for the archive browser. Only stored and deflated
// entries without encryption are understood. One thread at a time.
#pragma once

#include <QFile>

#include <optional>
#include <vector>

namespace Nirax::ZipViewer {

class ArchiveReader {
public:
    struct Record {
        QString name;
        bool isFolder;
        qint64 position; ///< Of the entry's own header in the file.
    };

    /// Finds the directory, also behind foreign bytes at the start of the file.
    bool open(const QString& fileName);
    void close() { m_file.close(); }

    /// Appends the records, up to the first damaged one. True when all were read.
    bool readDirectory(std::vector<Record>& records);

    /// Both are given the position of a record, and give nothing for a damaged entry.
    std::optional<QString> nameAt(qint64 position);
    std::optional<QByteArray> contentAt(qint64 position);

private:
    /// Nothing unless the file holds all of it.
    std::optional<QByteArray> read(qint64 position, qint64 length);
    std::optional<QByteArray> headerAt(qint64 position);

    QFile m_file;
    qint64 m_bytesInFront = 0;
    qint64 m_directoryPosition = 0;
    qint64 m_directorySize = 0;
    qint64 m_entryCount = 0;
};

} // namespace Nirax::ZipViewer
