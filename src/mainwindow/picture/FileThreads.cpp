#include "mainwindow/picture/FileThreads.h"

#include "picture/WorkingImage.h"

namespace Nirax {
using namespace Document::FileFormat;

namespace {

/// The share of a job that goes to the file; the rest goes to rescaling.
constexpr double fileShare = 0.8;

} // namespace

void FileLoadThread::prepare(const QString& path, double megaPixelLimit) {
    m_path = path;
    m_megaPixelLimit = megaPixelLimit;
}

bool FileLoadThread::work() {
    LoadedPicture picture{m_path, {}, {}, Document::makeShared<Document::MetaData>(), {}};
    progress().nextStep(fileShare);
    if (!m_formats.LoadPlane(m_path, picture.plane, picture.metaData, nullptr, &progress()))
        return fail(m_formats.LastError());
    picture.warning = m_formats.LastWarning();

    picture.fileSize = picture.plane.size();
    progress().nextStep(1 - fileShare);
    if (!toWorkingImage(picture.plane, m_megaPixelLimit, &progress()))
        return fail(errorText(ErrorText::UnsupportedColorSpace));
    m_picture = std::move(picture);
    return true;
}

void FileSaveThread::prepare(SaveOptionsPtr options, const PixelPlane& result) {
    m_options = std::move(options);
    m_result = result;
}

bool FileSaveThread::work() {
    SaveOptionsPtr options = std::exchange(m_options, {});
    PixelPlane plane = std::exchange(m_result, {});
    progress().nextStep(1 - fileShare);
    if (!toFileImage(plane, options->plane.size(), &progress()))
        return fail(errorText(ErrorText::WriteError));

    options->plane = plane;
    progress().nextStep(fileShare);
    return m_formats.Save(options, &progress()) || fail(m_formats.LastError());
}

} // namespace Nirax
