#include "fileformat/ReplacementFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int maxAttempts = 1000;

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

/// The file at the end of a chain of links, which need not exist yet; nothing when the chain goes round. A relative
/// link counts from its own folder.
std::optional<QString> linkedFile(const QString& path) {
    constexpr int mostLinks = 40; // As many as the system follows.
    std::filesystem::path file = QFile::encodeName(path).toStdString();
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            break;
        if (links == mostLinks)
            return std::nullopt;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            break;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return QFile::decodeName(QByteArray::fromStdString(file.native()));
}

} // namespace

ReplacementFile::~ReplacementFile() {
    if (!m_pending)
        return;
    // QFile::remove() gives up when closing fails, as it does on a full disk.
    m_file.close();
    QFile::remove(m_file.fileName());
}

bool ReplacementFile::fail(const QString& error) {
    m_error = error;
    return false;
}

bool ReplacementFile::open() {
    // Replacing a link would leave what it names with the old contents.
    const std::optional<QString> target = linkedFile(m_target);
    if (!target)
        return fail(qt_error_string(ELOOP));
    m_target = *target;
    for (int attempt = 0; attempt < maxAttempts && !m_pending; ++attempt) {
        m_file.setFileName(m_target + (attempt > 0 ? '.' + QString::number(attempt) : QString()) + ".tmp");
        m_pending = m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly);
        if (!m_pending && !isTaken(m_file.fileName()))
            break;
    }
    if (!m_pending)
        return fail(m_file.errorString());
    // A private picture stays private. Some file systems have no permissions, which is no reason to fail.
    if (const QFileInfo old(m_target); old.isFile())
        QFile::setPermissions(m_file.fileName(), old.permissions());
    return true;
}

bool ReplacementFile::commit() {
    // QFile has no text of its own for a write that was only cut short.
    errno = EIO;
    if (!m_file.flush())
        return fail(qt_error_string());
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(qt_error_string());
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        return fail(m_file.errorString());
    // QFile::rename() would refuse to replace.
    const QByteArray from = QFile::encodeName(m_file.fileName());
    const QByteArray to = QFile::encodeName(m_target);
    if (std::rename(from.constData(), to.constData()) != 0)
        return fail(qt_error_string());
    m_pending = false;
    return true;
}

} // namespace Nirax::Document::FileFormat
