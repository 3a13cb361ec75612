#include "fileformat/ReplacementFile.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace Nirax::Document::FileFormat {
namespace {

constexpr int maxAttempts = 1000;

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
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
