// The threads that read and write the window's picture. They borrow a registry, which nobody else uses while they run.
#pragma once

#include "fileformat/FileFormatManager.h"
#include "mainwindow/picture/OpenPicture.h"
#include "picture/Worker.h"

namespace Nirax {

class FileLoadThread : public Worker {
    Q_OBJECT

public:
    explicit FileLoadThread(const Document::FileFormat::FileFormatManager& formats) : m_formats(formats) {}
    ~FileLoadThread() override { stop(); }

    void prepare(const QString& path, double megaPixelLimit);
    LoadedPicture takePicture() { return std::exchange(m_picture, {}); }

private:
    bool work() override;

    const Document::FileFormat::FileFormatManager& m_formats;
    QString m_path;
    double m_megaPixelLimit = 0;
    LoadedPicture m_picture;
};

class FileSaveThread : public Worker {
    Q_OBJECT

public:
    explicit FileSaveThread(const Document::FileFormat::FileFormatManager& formats) : m_formats(formats) {}
    ~FileSaveThread() override { stop(); }

    /// The options hold an outline of the file's picture; the result is brought to its size and takes its place.
    void prepare(Document::FileFormat::SaveOptionsPtr options, const DataStorage::PixelPlane& result);

private:
    bool work() override;

    const Document::FileFormat::FileFormatManager& m_formats;
    Document::FileFormat::SaveOptionsPtr m_options;
    DataStorage::PixelPlane m_result;
};

} // namespace Nirax
