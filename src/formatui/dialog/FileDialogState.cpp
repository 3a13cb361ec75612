#include "formatui/dialog/FileDialogState.h"

#include <QDataStream>
#include <QIODevice>

namespace Nirax::Document::FileFormat {
namespace {

/// Reads `count` items with `readOne`, stopping at the first the stream cannot give; each item takes at least four
/// bytes, so a count beyond what is left fails before anything is reserved.
template <typename Read>
bool readCounted(QDataStream& in, Read readOne) {
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok || count > quint64(in.device()->bytesAvailable()) / 4)
        return false;
    for (quint32 i = 0; i < count; ++i)
        if (!readOne() || in.status() != QDataStream::Ok)
            return false;
    return true;
}

} // namespace

QByteArray FileDialogState::encode() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_8);
    out << magic << version << splitter;
    QList<QUrl> valid;
    for (const QUrl& url : places)
        if (url.isValid())
            valid << url;
    out << quint32(valid.size());
    for (const QUrl& url : valid)
        out << url.toEncoded();
    out << quint32(history.size());
    for (const QString& entry : history)
        out << entry;
    out << lastFolder << header << viewMode << geometry << thumbnailSize;
    return bytes;
}

std::optional<FileDialogState> FileDialogState::decode(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return std::nullopt;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_8);
    qint32 readMagic = 0, readVersion = 0;
    in >> readMagic >> readVersion;
    if (in.status() != QDataStream::Ok || readMagic != magic || readVersion != version)
        return std::nullopt;
    FileDialogState state;
    in >> state.splitter;
    const bool lists = readCounted(in,
                                   [&] {
                                       QByteArray url;
                                       in >> url;
                                       state.places << QUrl::fromEncoded(url);
                                       return true;
                                   })
                       && readCounted(in, [&] {
                              QString entry;
                              in >> entry;
                              state.history << entry;
                              return true;
                          });
    if (!lists)
        return std::nullopt;
    in >> state.lastFolder >> state.header >> state.viewMode >> state.geometry >> state.thumbnailSize;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return state;
}

} // namespace Nirax::Document::FileFormat
