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
/// A header record that the toolkit cannot read as it writes them is read once more in its newer stream, where a bit
/// array's size ('X') takes 64 bits: every field after it is then taken from other bytes.
constexpr std::string_view headerFieldsReadAgain = "iiroibLLXHinbbbbbiiiiiiS";

/// The widest splitter handle taken: the dialog sets its own after a restore, and the toolkit lays out a far wider
/// one for minutes. -1 is the toolkit's default.
constexpr qint32 widestHandle = 256;

/// The detail view has five columns: a header record of more sections than this is none of its records.
constexpr quint64 mostSections = 1024;

/// How a reading of a record goes on where a count claims more than the bytes left.
enum class Reading {
    AsWritten, ///< The record as the toolkit writes it: such a count makes the record unsound.
    Again,     ///< The toolkit's second try: a bit array or a table that runs out ends its reading, harmlessly.
};

bool fits(QDataStream& in, quint64 count, quint64 itemBytes) {
    return count <= quint64(in.device()->bytesAvailable()) / itemBytes;
}

/// Skips `count` items of `itemBytes` each, once the bytes left hold them.
bool skipItems(QDataStream& in, quint64 count, quint64 itemBytes) {
    return fits(in, count, itemBytes) && in.skipRawData(int(count * itemBytes)) == int(count * itemBytes);
}

/// Each stored section is its size, how many equal sections it stands for, and its resize mode; the toolkit makes
/// all the sections that they stand for at once, as many as a damaged record says. A record read as written states
/// their number beforehand.
bool sectionsFit(QDataStream& in, quint32 count, std::optional<quint32> stated) {
    if (!fits(in, count, 12))
        return false;
    quint64 sections = 0;
    for (quint32 i = 0; i < count; ++i) {
        qint32 size = 0, repeat = 0, mode = 0;
        in >> size >> repeat >> mode;
        if (in.status() != QDataStream::Ok)
            return true;
        sections += quint64(std::max(repeat, 0));
        if (sections > mostSections)
            return false;
    }
    return !stated || sections == *stated;
}

/// False when a count in the record says more than its bytes hold, or than the view has sections, or when an
/// orientation, a sort order or a handle width is none of its values. The toolkit makes room for what a count claims
/// before it reads a single item, and hands such values on to the view's model as they are, so such a record is never
/// handed on; a record that ends early is, since the toolkit refuses that itself.
bool isSoundRecord(const QByteArray& record, std::string_view fields, Reading reading = Reading::AsWritten) {
    QDataStream in(record);
    in.setVersion(QDataStream::Qt_5_0);
    quint32 sections = 0;
    const bool again = reading == Reading::Again;
    for (const char field : fields) {
        quint64 value = 0;
        if (field == 'b') {
            quint8 flag = 0;
            in >> flag;
        } else if (field == 'X') {
            in >> value;
        } else {
            quint32 word = 0;
            in >> word;
            value = word;
        }
        if (in.status() != QDataStream::Ok)
            return true;
        if (again && (field == 'H' || field == 'X')
            && !fits(in, field == 'H' ? value : (value + 7) / 8, field == 'H' ? 8 : 1))
            return true;
        const bool sound =
            field == 'r'   ? value == quint32(Qt::Horizontal) || value == quint32(Qt::Vertical)
            : field == 'o' ? value == quint32(Qt::AscendingOrder) || value == quint32(Qt::DescendingOrder)
            : field == 'w' ? qint32(value) >= -1 && qint32(value) <= widestHandle
            : field == 'L' ? skipItems(in, value, 4)
            : field == 'H' ? skipItems(in, value, 8)
            : field == 'B' || field == 'X' ? skipItems(in, (value + 7) / 8, 1)
            : field == 'n'                 ? (sections = quint32(value), true)
            : field == 'S' ? sectionsFit(in, quint32(value), again ? std::nullopt : std::optional(sections))
                           : true;
        if (!sound)
            return false;
    }
    return true;
}

/// A header record that takes neither way of the toolkit's reading past what the view can hold.
bool isSoundHeader(const QByteArray& record) {
    return isSoundRecord(record, headerFields) && isSoundRecord(record, headerFieldsReadAgain, Reading::Again);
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
        || !isSoundHeader(state.header))
        return std::nullopt;
    return state;
}

} // namespace Nirax::Document::FileFormat
