#include "formatui/dialog/FileIconProvider.h"

#include "fileformat/FileFormatManager.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>

namespace Nirax::Document::FileFormat {
namespace {

enum Tag { ThumbnailTag = 1 };

struct Request {
    QStringList paths;
    int size = 0;
};

} // namespace

const QPixmap* FileIconEngine::best(const QSize& size) const {
    const auto& pixmaps = m_properties->pixmaps;
    if (pixmaps.empty())
        return nullptr;
    const auto covering = pixmaps.lower_bound(std::max(size.width(), size.height()));
    return covering != pixmaps.end() ? &covering->second : &pixmaps.rbegin()->second;
}

namespace {

/// Below this many pixels an icon is a plain type icon, without a thumbnail or a frame.
constexpr int smallestFramed = 96;

/// Grey and white squares of two pixels, seen through the transparent parts of a thumbnail.
const QBrush& checkerboard() {
    static const QBrush brush = [] {
        QImage squares(4, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                squares.setPixelColor(x, y, (x < 2) == (y < 2) ? QColor(Qt::lightGray) : QColor(Qt::white));
        return QBrush(squares);
    }();
    return brush;
}

/// `size` centred in `rect`, halves rounded toward zero.
QRect centred(const QRect& rect, const QSize& size) {
    return {rect.left() + (rect.width() - size.width()) / 2, rect.top() + (rect.height() - size.height()) / 2,
            size.width(), size.height()};
}

} // namespace

void FileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    const int side = std::max(rect.width(), rect.height());
    const QPixmap type = m_properties->icon.pixmap(rect.size(), ratio, mode, state);
    if (side < smallestFramed) {
        painter->drawPixmap(rect, type);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap* thumbnail = best(rect.size() * ratio);
    if (thumbnail && !thumbnail->isNull()) {
        // A thumbnail smaller than the cell keeps its own size; a larger one is fitted into it.
        QSize shown = (QSizeF(thumbnail->size()) / ratio).toSize();
        if (shown.width() > side || shown.height() > side)
            shown.scale(side, side, Qt::KeepAspectRatio);
        const QRect target = centred(rect, shown);
        painter->fillRect(target, checkerboard());
        painter->drawPixmap(target, *thumbnail);
    } else {
        const QSize own = type.deviceIndependentSize().toSize();
        painter->drawPixmap(std::max(own.width(), own.height()) < side ? centred(rect, own) : rect, type);
    }
    painter->setPen(QColor(Qt::lightGray));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QPixmap FileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    const QPixmap* thumbnail = best(size);
    if (!thumbnail)
        return m_properties->icon.pixmap(size, mode, state);
    return thumbnail->scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

FileIconProvider::FileIconProvider(std::unique_ptr<FileFormatManager> formats, QObject* parent)
    : QObject(parent), m_formats(formats ? std::move(formats) : std::make_unique<FileFormatManager>()) {
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), true, QThread::LowPriority);
}

FileIconProvider::~FileIconProvider() {
    progress.stopFlag = true;
    {
        QMutexLocker lock(JobMutex());
        m_pending.clear();
    }
    StopJobContext();
}

QIcon FileIconProvider::icon(const QFileInfo& info) const {
    const QIcon type = QFileIconProvider::icon(info);
    if (!info.isFile())
        return type;
    PIconPropertyes& properties = m_icons[info.absoluteFilePath()];
    if (!properties)
        properties = std::make_shared<IconPropertyes>(IconPropertyes{type, {}});
    return QIcon(new FileIconEngine(properties));
}

void FileIconProvider::OnGetPaths(const QStringList& paths, int size) {
    Request request{{}, std::clamp(size, 1, FileDialogMaxThumbnailSize)};
    for (const QString& path : paths) {
        const QFileInfo info(path);
        // Only regular files are opened: a pipe or a device would block the worker.
        if (!info.isFile())
            continue;
        const QString absolute = info.absoluteFilePath();
        if (m_tried[absolute].insert(request.size).second)
            request.paths << absolute;
    }
    if (!request.paths.isEmpty())
        FillJobData(&request);
}

void FileIconProvider::OnChangePath(const QString& folder) {
    const QString shown = QDir::cleanPath(folder);
    const auto elsewhere = [&](const Job& job) { return QFileInfo(job.path).absolutePath() != shown; };
    QMutexLocker lock(JobMutex());
    for (const Job& job : m_pending)
        if (elsewhere(job))
            m_tried[job.path].erase(job.size);
    std::erase_if(m_pending, elsewhere);
    if (JobInProcessing() && !m_current.path.isEmpty() && elsewhere(m_current)) {
        m_tried[m_current.path].erase(m_current.size);
        progress.stopFlag = true;
    }
}

void FileIconProvider::DoFillJobData(const void* data) {
    const auto& request = *static_cast<const Request*>(data);
    // What is on screen now goes before everything asked for earlier, in its own order.
    for (auto it = request.paths.rbegin(); it != request.paths.rend(); ++it)
        m_pending.push_front(Job{*it, request.size});
}

bool FileIconProvider::PrepareJobData() {
    if (m_pending.empty())
        return false;
    m_current = m_pending.front();
    m_pending.pop_front();
    return true;
}

void FileIconProvider::EvalJob() {
    Result result{m_current.path, m_current.size, {}};
    const QFileInfo info(result.path);
    if (!info.isFile())
        return;
    if (!m_formats->LoadThumbnail(result.path, result.image, unsigned(result.size), &progress))
        return;
    if (std::max(result.image.width(), result.image.height()) > result.size)
        result.image = result.image.scaled(result.size, result.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    SendSignalToGUI(ThumbnailTag, &result);
}

void FileIconProvider::SignalFromWorkThread(int tag, const void* data) {
    if (tag != ThumbnailTag)
        return;
    const auto& result = *static_cast<const Result*>(data);
    if (result.image.isNull())
        return;
    PIconPropertyes& properties = m_icons[result.path];
    if (!properties)
        properties =
            std::make_shared<IconPropertyes>(IconPropertyes{QFileIconProvider::icon(QFileInfo(result.path)), {}});
    properties->pixmaps[result.size] = QPixmap::fromImage(result.image);
    emit UpdateThumbnail(result.path);
}

} // namespace Nirax::Document::FileFormat
