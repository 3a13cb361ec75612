#include "formatui/dialog/FileDialogState.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <string_view>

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

/// The fields of the toolkit's own layout records, as far as the last list that they hold: 'i' an int, 'b' a bool,
/// 'r' an orientation (1 or 2), 'o' a sort order (0 or 1), 'w' a handle width, 'n' the number of sections, 'L' a
/// list of ints, 'S' a list of header sections, as many as 'n' says, 'B' a bit array, 'H' a table of int pairs.
constexpr std::string_view splitterFields = "iiLbw";
constexpr std::string_view headerFields = "iiroibLLBHinbbbbbiiiiiiS";

/// The widest splitter handle taken: the dialog sets its own after a restore, and the toolkit lays out a far wider
/// one for minutes. -1 is the toolkit's default.
constexpr qint32 widestHandle = 256;

/// The detail view has five columns: a header record of more sections than this is none of its records.
constexpr quint64 mostSections = 1024;

/// Skips `count` items of `itemBytes` each, once the bytes left hold them.
bool skipItems(QDataStream& in, quint32 count, quint64 itemBytes) {
    return count <= quint64(in.device()->bytesAvailable()) / itemBytes
           && in.skipRawData(int(count * itemBytes)) == int(count * itemBytes);
}

/// Each stored section is its size, how many equal sections it stands for, and its resize mode; the toolkit makes
/// all the sections that they stand for at once.
bool sectionsFit(QDataStream& in, quint32 count, quint32 stated) {
    if (count > quint64(in.device()->bytesAvailable()) / 12)
        return false;
    quint64 sections = 0;
    for (quint32 i = 0; i < count; ++i) {
        qint32 size = 0, repeat = 0, mode = 0;
        in >> size >> repeat >> mode;
        sections += quint64(std::max(repeat, 0));
        if (sections > mostSections)
            return false;
    }
    return in.status() != QDataStream::Ok || sections == stated;
}

/// False when a count in the record says more than its bytes hold, or than the view has sections, or when an
/// orientation, a sort order or a handle width is none of its values. The toolkit makes room for what a count claims
/// before it reads a single item, and hands such values on to the view's model as they are, so such a record is never
/// handed on; a record that ends early is, since the toolkit refuses that itself.
bool isSoundRecord(const QByteArray& record, std::string_view fields) {
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_0);
    quint32 sections = 0;
    for (const char field : fields) {
        quint32 value = 0;
        if (field == 'b') {
            quint8 flag = 0;
            in >> flag;
        } else {
            in >> value;
        }
        if (in.status() != QDataStream::Ok)
            return true;
        const bool sound = field == 'r' ? value == quint32(Qt::Horizontal) || value == quint32(Qt::Vertical)
                           : field == 'o'
                               ? value == quint32(Qt::AscendingOrder) || value == quint32(Qt::DescendingOrder)
                           : field == 'w' ? qint32(value) >= -1 && qint32(value) <= widestHandle
                           : field == 'L' ? skipItems(in, value, 4)
                           : field == 'H' ? skipItems(in, value, 8)
                           : field == 'B' ? skipItems(in, quint32((quint64(value) + 7) / 8), 1)
                           : field == 'n' ? (sections = value, true)
                           : field == 'S' ? sectionsFit(in, value, sections)
                                          : true;
        if (!sound)
            return false;
    }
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
    if (in.status() != QDataStream::Ok || !isSoundRecord(state.splitter, splitterFields)
        || !isSoundRecord(state.header, headerFields))
        return std::nullopt;
    return state;
}

} // namespace Nirax::Document::FileFormat
