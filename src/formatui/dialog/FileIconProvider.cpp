#include "formatui/dialog/FileIconProvider.h"

#include "formatui/dialog/NiraxFileDialog.h"

#include "fileformat/FileFormatManager.h"

#include <QDir>
#include <QMutexLocker>
#include <QPainter>

#include <algorithm>
#include <array>

namespace Nirax::Document::FileFormat {
namespace {

enum Code { BrokenOff = 0, Thumbnail = 1 };

/// What `icon` hands to the worker's side: the file and the properties its new icon shows.
struct NewIcon {
    QString path;
    PIconPropertyes properties;
};

/// A file whose thumbnails keep arriving at sizes it does not list is given up after this many.
constexpr int maxMisses = 3;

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

/// The pending list's order: the current folder's files, then those lacking the requested size, then those on screen.
struct Greater {
    int requested;
    QString folder;

    bool operator()(const PDataContainer& a, const PDataContainer& b) const {
        const auto keys = [this](const PDataContainer& c) {
            return std::array{c.Path() == folder, !c.hasPixmap(requested), c.Visible()};
        };
        const auto ka = keys(a), kb = keys(b);
        for (size_t i = 0; i < ka.size(); ++i)
            if (ka[i] != kb[i])
                return ka[i];
        return false;
    }
};

} // namespace

PDataContainer::PDataContainer(const QString& path) : m_data(std::make_shared<DataContainer>()) {
    m_data->info = QFileInfo(path);
    m_data->filePath = m_data->info.absoluteFilePath();
    m_data->folder = m_data->info.absolutePath();
}

bool PDataContainer::IsFull() const {
    const auto& sizes = m_data->sizes;
    return !sizes.empty() && std::ranges::all_of(sizes, [](const auto& size) { return size.second; });
}

bool PDataContainer::hasPixmap(int size) const {
    const auto found = m_data->sizes.find(size);
    return found != m_data->sizes.end() && found->second;
}

void FileIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const qreal ratio = painter->device()->devicePixelRatioF();
    const int side = std::max(rect.width(), rect.height());
    const auto type = [&] { return m_properties->icon.pixmap(rect.size(), ratio, mode, state); };
    if (side < smallestFramed) {
        painter->drawPixmap(rect, type());
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // The first thumbnail that reaches the cell's pixels, else the largest one.
    const int pixels = int(side * ratio);
    const QPixmap* thumbnail = nullptr;
    for (const auto& [length, pixmap] : m_properties->pixmaps) {
        if (pixmap.isNull())
            continue;
        thumbnail = &pixmap;
        if (length >= pixels)
            break;
    }
    if (thumbnail) {
        // A thumbnail smaller than the cell keeps its own size; a larger one is fitted into it.
        QSize shown = (QSizeF(thumbnail->size()) / ratio).toSize();
        if (shown.width() > side || shown.height() > side)
            shown.scale(side, side, Qt::KeepAspectRatio);
        const QRect target = centred(rect, shown);
        painter->fillRect(target, checkerboard());
        painter->drawPixmap(target, *thumbnail);
    } else {
        // The type icon is drawn only where no thumbnail has arrived.
        const QPixmap shown = type();
        const QSize own = shown.deviceIndependentSize().toSize();
        const bool smaller = std::max(own.width(), own.height()) < side || !m_properties->pixmaps.empty();
        painter->drawPixmap(smaller ? centred(rect, own) : rect, shown);
    }
    painter->setPen(QColor(Qt::lightGray));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QPixmap FileIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return m_properties->icon.pixmap(size, mode, state);
}

FileIconProvider::FileIconProvider(std::unique_ptr<FileFormatManager> formats, QObject* parent)
    : QObject(parent), m_formats(formats ? std::move(formats) : std::make_unique<FileFormatManager>()) {
    InitJobContext(this, SLOT(SignalFromWorkThread(int, const void*)), false, QThread::LowPriority);
}

FileIconProvider::FileIconProvider(NiraxFileDialog* dialog) : FileIconProvider() {
    m_dialog = dialog;
}

FileIconProvider::~FileIconProvider() {
    SetEnableJobContext(false);
    {
        QMutexLocker lock(JobMutex());
        m_current = PDataContainer();
        m_pending.clear();
    }
    StopJobContext();
    m_icons.clear();
}

QIcon FileIconProvider::icon(const QFileInfo& info) const {
    auto properties = std::make_shared<IconPropertyes>(IconPropertyes{QFileIconProvider::icon(info), {}});
    // Only regular files are read: a pipe or a device would block the worker.
    if (info.isFile()) {
        const NewIcon added{info.absoluteFilePath(), properties};
        const_cast<FileIconProvider*>(this)->FillJobData(&added);
    }
    return QIcon(new FileIconEngine(std::move(properties)));
}

void FileIconProvider::DoFillJobData(const void* data) {
    const auto& added = *static_cast<const NewIcon*>(data);
    m_icons[added.path] = added.properties;
    m_pending.emplace_back(added.path);
}

void FileIconProvider::OnGetPaths(const QStringList& paths) {
    if (!m_dialog)
        return OnGetPaths(paths, m_requestedSize);
    const int pixels = int(m_dialog->ThumbnailSize() * m_dialog->devicePixelRatioF());
    OnGetPaths(paths, std::min(pixels, FileDialogMaxThumbnailSize));
}

void FileIconProvider::OnGetPaths(const QStringList& paths, int size) {
    ClearVisible();
    m_requestedSize = size;
    QStringList complete;
    {
        QMutexLocker lock(JobMutex());
        for (const QString& path : paths)
            MoveToBegin(path, complete);
    }
    for (const QString& path : complete)
        emit UpdateThumbnail(path);
    m_resort = 1;
    SetEnableJobContext(true);
}

void FileIconProvider::ClearVisible() {
    QMutexLocker lock(JobMutex());
    for (PDataContainer& container : m_pending)
        container.SetVisible(false);
}

void FileIconProvider::MoveToBegin(const QString& path, QStringList& complete) {
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        const auto icon = m_icons.find(it->FilePath());
        if (icon != m_icons.end() && icon->second.use_count() == 1) {
            // No icon shows this file any more: its work is given up.
            m_icons.erase(icon);
            m_pending.erase(it);
            return;
        }
        if (it->FilePath() != path)
            continue;
        PDataContainer container = *it;
        m_pending.erase(it);
        container.SetVisible(true);
        if (container.IsFull()) {
            m_icons.erase(path);
            complete << path;
        } else {
            m_pending.push_front(container);
        }
        return;
    }
}

void FileIconProvider::OnChangePath(const QString& folder) {
    QMutexLocker lock(JobMutex());
    m_currentFolder = QDir::cleanPath(folder);
    if (!m_jobPath.isEmpty() && QFileInfo(m_jobPath).absolutePath() != m_currentFolder)
        progress.stopFlag = true;
}

void FileIconProvider::SetEnableJobContext(bool enable) {
    if (m_reentry)
        return;
    m_reentry = true;
    progress.stopFlag = !enable;
    WorkJobContext::SetEnableJobContext(enable);
    m_reentry = false;
}

bool FileIconProvider::PrepareJobData() {
    if (m_resort.exchange(0) > 0 && m_pending.size() >= 2)
        m_pending.sort(Greater{m_requestedSize.load(), m_currentFolder});
    m_jobPath.clear();
    if (m_pending.empty())
        return false;
    m_current = m_pending.front();
    m_pending.pop_front();
    m_jobPath = QString(m_current.FilePath().constData(), m_current.FilePath().size());
    return true;
}

void FileIconProvider::GetSizes(PDataContainer& container) const {
    for (const ISize& size : m_formats->GetThumbnailSizes(container.FilePath())) {
        const int longer = std::max(size.width, size.height);
        if (longer >= FileDialogMaxThumbnailSize) {
            container.AddSize(FileDialogMaxThumbnailSize);
            break;
        }
        container.AddSize(longer);
    }
}

void FileIconProvider::EvalJob() {
    const QString path = m_jobPath;
    if (m_log)
        m_log(path);
    // Reading the sizes opens and parses the file: done here, outside the job mutex, so that a slow file holds up
    // neither painting nor listing. The container is the worker's alone until the job ends.
    if (m_current.Sizes().empty())
        GetSizes(m_current);
    // The first size that covers the request, unless it is loaded; else the smallest one still missing.
    const auto& sizes = m_current.Sizes();
    auto chosen = sizes.lower_bound(m_requestedSize);
    if (chosen == sizes.end() || chosen->second)
        chosen = std::ranges::find_if(sizes, [](const auto& size) { return !size.second; });
    if (chosen != sizes.end()) {
        const int size = chosen->first;
        QImage image;
        if (m_formats->LoadThumbnail(path, image, unsigned(size), &progress) && !image.isNull()) {
            SendSignalToGUI(Thumbnail, &image);
        } else if (progress.stopFlag) {
            SendSignalToGUI(BrokenOff, nullptr);
        }
    }
    m_current = PDataContainer();
}

void FileIconProvider::SignalFromWorkThread(int code, const void* data) {
    // The worker waits for this slot, so the pending list and the job are the GUI thread's here.
    if (code == Thumbnail) {
        if (m_icons.contains(m_jobPath)) {
            const bool matched = AddPixmap(m_current, QPixmap::fromImage(*static_cast<const QImage*>(data)));
            emit UpdateThumbnail(m_jobPath);
            if (m_current.IsFull())
                m_icons.erase(m_jobPath);
            else if (matched || ++m_current->misses < maxMisses)
                m_pending.push_back(m_current);
        }
    } else {
        m_pending.push_back(m_current);
    }
    m_jobPath.clear();
}

bool FileIconProvider::AddPixmap(PDataContainer& container, const QPixmap& pixmap) {
    const int longer = std::max(pixmap.width(), pixmap.height());
    auto& sizes = container.Sizes();
    for (const int size : {longer, longer + 1, longer - 1}) {
        const auto found = sizes.find(size);
        if (found == sizes.end())
            continue;
        m_icons.at(container.FilePath())->pixmaps[size] = pixmap.copy();
        found->second = true;
        return true;
    }
    return false;
}

} // namespace Nirax::Document::FileFormat
