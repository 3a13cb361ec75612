#include "postfx/library/ZipData.h"

#include "fileformat/FileFormatManager.h"
#include "postfx/library/ZipLimits.h"

#include <QBuffer>
#include <QFileInfo>

#include <mutex>
#include <unzip.h>

namespace Nirax {
namespace {

using Document::FileFormat::FileFormatManager;

constexpr std::size_t nameBufferSize = 1024;
constexpr int longestForeignComment = 4096;

struct SharedRegistry {
    std::mutex mutex;
    std::unique_ptr<FileFormatManager> manager;
    int uses = 0;
};

SharedRegistry& sharedRegistry() {
    static SharedRegistry registry;
    return registry;
}

/// An archive's handle has one current entry, and its reads and the decoding of its thumbnails are serialised by one
/// mutex for all archives of the process: so a worker that loads a picture never meets another reading on a handle.
std::mutex& archiveMutex() {
    static std::mutex mutex;
    return mutex;
}

bool isPlainFile(const QString& fileName) {
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

/// Null for a name without a dot.
const char* extensionOf(const char* name) {
    const char* dot = std::strrchr(name, '.');
    return dot ? dot + 1 : nullptr;
}

} // namespace

void ZipData::Closer::operator()(void* handle) const {
    unzClose(handle);
}

bool ZipData::open(const QString& fileName) {
    if (!isPlainFile(fileName))
        return false;
    const QByteArray path = QFile::encodeName(fileName);
    Handle handle(unzOpen64(path.constData()));
    if (!handle) {
        qCritical("ZipData.open: error opening %s\n", path.constData());
        return false;
    }

    QString name = fileName; // The argument may be zipName() itself.
    clear();
    m_handle = std::move(handle);
    if (!readComment(path.constData()) || !readDirectory(path.constData())) {
        clear();
        return false;
    }
    m_zipName = std::move(name);
    return true;
}

bool ZipData::readComment(const char* path) {
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(m_handle.get(), &info) != UNZ_OK) {
        qCritical("ZipData.open: error reading global info %s\n", path);
        return false;
    }
    m_comment.resize(info.size_comment);
    if (!m_comment.empty() && unzGetGlobalComment(m_handle.get(), m_comment.data(), m_comment.size()) < 0) {
        qCritical("ZipData.open: error reading global comment %s\n", path);
        return false;
    }
    return true;
}

bool ZipData::readDirectory(const char* path) {
    int status = unzGoToFirstFile(m_handle.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(m_handle.get())) {
        std::array<char, nameBufferSize> name{};
        unz_file_info64 info{};
        status = unzGetCurrentFileInfo64(m_handle.get(), &info, name.data(), name.size(), nullptr, 0, nullptr, 0);
        if (status != UNZ_OK || info.size_filename >= name.size())
            break;
        m_entries.push_back({name.data(), info.external_fa & Zip::folderAttribute ? FolderEntry : FileEntry,
                             unzGetOffset64(m_handle.get())});
    }
    if (status != UNZ_END_OF_LIST_OF_FILE)
        qCritical("ZipBase.open: error scanning %s\n", path);
    return status == UNZ_END_OF_LIST_OF_FILE;
}

void ZipData::clear() {
    m_thumbnails.clear();
    m_handle.reset();
    m_entries.clear();
    m_comment.clear();
    m_zipName.clear();
}

QVariant ZipData::zipDataByRole(const char* name, int role) const {
    if (role == Qt::DisplayRole || role == NameRole)
        return QString::fromLatin1(name);
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    if (entry != m_entries.end())
        return zipDataByRole(int(entry - m_entries.begin()), role);
    qCritical("zipDataByRole - %s not found, code %d\n", name, UNZ_END_OF_LIST_OF_FILE);
    return {};
}

QVariant ZipData::zipDataByRole(int index, int role) const {
    const Entry& entry = m_entries.at(index);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole: return QString::fromLatin1(entry.name.c_str());
    case TypeRole: return int(entry.type);
    case ByteArrayRole: {
        const std::lock_guard lock(archiveMutex());
        return readBytes(entry);
    }
    case ImageRole: {
        const std::lock_guard lock(archiveMutex());
        unz_file_info info{};
        return locate(entry, info) ? loadQImage(entry.name.c_str(), info) : QImage();
    }
    case Qt::DecorationRole: return loadThumbnail(entry);
    default: return {};
    }
}

bool ZipData::locate(const Entry& entry, unz_file_info& info) const {
    if (unzSetOffset64(m_handle.get(), entry.position) == UNZ_OK
        && unzGetCurrentFileInfo(m_handle.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK)
        return true;
    qCritical("zipDataByRole - %s, error opening stream\n", entry.name.c_str());
    return false;
}

QByteArray ZipData::readBytes(const Entry& entry) const {
    unz_file_info info{};
    return locate(entry, info) ? loadByteArray(info, entry.name.c_str()) : QByteArray();
}

QByteArray ZipData::loadByteArray(const unz_file_info& info, const char* name) const {
    const auto fail = [&](const char* reason) {
        qCritical("zipDataByRole - %s, %s\n", name, reason);
        return QByteArray();
    };
    unzFile zip = m_handle.get();
    if (!Zip::isPlausibleEntry(info.compressed_size, info.uncompressed_size, QFileInfo(m_zipName).size())
        || unzOpenCurrentFilePassword(zip, info.flag & Zip::encryptedFlag ? password() : nullptr) != UNZ_OK)
        return fail("error opening stream");

    QByteArray bytes(qsizetype(info.uncompressed_size), Qt::Uninitialized);
    const bool complete = unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size())) == bytes.size();
    const bool intact = unzCloseCurrentFile(zip) != UNZ_CRCERROR;
    if (!complete)
        return fail("error reading stream");
    return intact ? bytes : fail("CRC error");
}

QImage ZipData::loadQImage(const char* name, const unz_file_info& info) const {
    const char* extension = extensionOf(name);
    return extension ? QImage::fromData(loadByteArray(info, name), extension) : QImage();
}

QVariant ZipData::loadThumbnail(const Entry& entry) const {
    const QString key = QString::fromLatin1(entry.name.c_str());
    if (const QPixmap* cached = m_thumbnails.object(key))
        return *cached;
    const char* extension = extensionOf(entry.name.c_str());
    if (!extension || entry.type == FolderEntry)
        return {};

    const std::lock_guard lock(archiveMutex());
    QByteArray bytes = readBytes(entry);
    QBuffer buffer(&bytes);
    QImage image;
    SharedRegistry& registry = sharedRegistry();
    if (const std::lock_guard registryLock(registry.mutex);
        !registry.manager
        || !registry.manager->LoadThumbnail(&buffer, QString::fromLatin1(extension), image, thumbnailSize))
        return {};

    const QPixmap thumbnail = QPixmap::fromImage(image);
    m_thumbnails.insert(key, new QPixmap(thumbnail));
    return thumbnail;
}

QString ZipData::zipComment(const QString& fileName) {
    const Handle handle(isPlainFile(fileName) ? unzOpen64(QFile::encodeName(fileName).constData()) : nullptr);
    if (!handle)
        return {};
    std::array<char, longestForeignComment> text;
    const int length = unzGetGlobalComment(handle.get(), text.data(), text.size());
    return length > 0 ? QString::fromUtf8(text.data(), length) : QString();
}

void ZipData::initFFMgr() {
    SharedRegistry& registry = sharedRegistry();
    const std::lock_guard lock(registry.mutex);
    if (registry.uses++ == 0)
        registry.manager = std::make_unique<FileFormatManager>();
}

void ZipData::doneFFMgr() {
    SharedRegistry& registry = sharedRegistry();
    const std::lock_guard lock(registry.mutex);
    if (registry.uses > 0 && --registry.uses == 0)
        registry.manager.reset();
}

} // namespace Nirax
