#include "formatui/dialog/FileDialogState.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <string_view>
#include <vector>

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
/// list of ints, 'I' a list of section numbers, 'B' a bit for each section, 'H' a table of int pairs, 'S' the list
/// of header sections.
constexpr std::string_view splitterFields = "iiLbw";
constexpr std::string_view headerFields = "iiroibIIBHinbbbbbiiiiiiS";
/// A header record that the toolkit cannot read as it writes them is read once more in its newer stream, where the
/// bit array's size ('X') takes 64 bits: every field after it is then taken from other bytes.
constexpr std::string_view headerFieldsReadAgain = "iiroibIIXHinbbbbbiiiiiiS";

/// What the toolkit's header records start with, before their version 0.
constexpr qint32 headerMarker = 0xff;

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

/// One reading of a record, field by field. The toolkit makes room for what a count claims before it reads a single
/// item, makes all the sections that a stored section stands for at once, marks sections hidden by the bits and moves
/// them by the numbers of the lists without looking whether they exist, and hands orientations and orders on to the
/// view's model as they are: a record is sound when none of that goes past what its bytes hold and what the view can
/// have.
class RecordCheck {
public:
    RecordCheck(const QByteArray& record, Reading reading) : m_in(record), m_again(reading == Reading::Again) {
        m_in.setVersion(QDataStream::Qt_5_0);
    }

    /// Nothing when the record ends before the field, where the toolkit's own reading fails; else whether it is sound.
    std::optional<bool> field(char kind) {
        quint64 value = 0;
        if (kind == 'b') {
            quint8 flag = 0;
            m_in >> flag;
        } else if (kind == 'X') {
            m_in >> value;
        } else {
            quint32 word = 0;
            m_in >> word;
            value = word;
        }
        if (m_in.status() != QDataStream::Ok)
            return std::nullopt;
        switch (kind) {
        case 'r': return value == quint32(Qt::Horizontal) || value == quint32(Qt::Vertical);
        case 'o': return value == quint32(Qt::AscendingOrder) || value == quint32(Qt::DescendingOrder);
        case 'w': return qint32(value) >= -1 && qint32(value) <= widestHandle;
        case 'L': return skipItems(value, 4);
        case 'I': return sectionNumbers(value);
        case 'B':
        case 'X':
            if (m_again && !fits((value + 7) / 8, 1))
                return std::nullopt;
            m_bits = value;
            return skipItems((value + 7) / 8, 1);
        case 'H': return sizeTable(value);
        case 'n': m_stated = quint32(value); return true;
        case 'S': return sections(quint32(value));
        default: return true;
        }
    }

private:
    bool fits(quint64 count, quint64 itemBytes) {
        return count <= quint64(m_in.device()->bytesAvailable()) / itemBytes;
    }

    /// Skips `count` items of `itemBytes` each, once the bytes left hold them.
    bool skipItems(quint64 count, quint64 itemBytes) {
        return fits(count, itemBytes) && m_in.skipRawData(int(count * itemBytes)) == int(count * itemBytes);
    }

    bool sectionNumbers(quint64 count) {
        if (!fits(count, 4))
            return false;
        if (count > 0)
            m_listSizes.push_back(count);
        for (quint64 i = 0; i < count; ++i)
            if (!note(readNumber()))
                return false;
        return true;
    }

    std::optional<bool> sizeTable(quint64 count) {
        if (m_again && !fits(count, 8))
            return std::nullopt;
        return skipItems(count, 8);
    }

    qint32 readNumber() {
        qint32 number = 0;
        m_in >> number;
        return number;
    }

    bool note(qint32 number) {
        if (number < 0 || quint64(number) >= mostSections)
            return false;
        m_largest = std::max(m_largest, quint64(number) + 1);
        return true;
    }

    /// Each stored section is its size, how many equal sections it stands for, and its resize mode. Read as written,
    /// the record states their number beforehand; the numbers, bits and lists before them keep to them.
    std::optional<bool> sections(quint32 count) {
        if (!fits(count, 12))
            return false;
        quint64 total = 0;
        for (quint32 i = 0; i < count; ++i) {
            qint32 size = 0, repeat = 0, mode = 0;
            m_in >> size >> repeat >> mode;
            if (m_in.status() != QDataStream::Ok)
                return std::nullopt;
            total += quint64(std::max(repeat, 0));
            if (total > mostSections)
                return false;
        }
        const bool listsFit = std::ranges::all_of(m_listSizes, [&](quint64 size) { return size == total; });
        return (m_again || total == m_stated) && listsFit && m_largest <= total && m_bits <= total;
    }

    QDataStream m_in;
    bool m_again;
    quint64 m_stated = 0;
    quint64 m_bits = 0;
    quint64 m_largest = 0; ///< One more than the largest section number that the record gives.
    std::vector<quint64> m_listSizes;
};

/// False when a field of the record would take the toolkit past what its bytes hold or what the view can have. Where
/// the record ends early, the toolkit stops reading the splitter's; the header's it acts on as far as it got, so a
/// header record as written must be whole. Read again, a record ends early where the toolkit gives up.
bool isSoundRecord(const QByteArray& record, std::string_view fields, Reading reading, bool whole) {
    RecordCheck check(record, reading);
    for (const char kind : fields) {
        const std::optional<bool> sound = check.field(kind);
        if (!sound)
            return !whole;
        if (!*sound)
            return false;
    }
    return true;
}

/// A header record that takes neither way of the toolkit's reading past what the view can hold.
bool isSoundHeader(const QByteArray& record) {
    // The toolkit refuses a record of another mark or version before it reads on.
    QDataStream in(record);
    qint32 marker = 0, version = -1;
    in >> marker >> version;
    if (in.status() != QDataStream::Ok || marker != headerMarker || version != 0)
        return true;
    return isSoundRecord(record, headerFields, Reading::AsWritten, true)
           && isSoundRecord(record, headerFieldsReadAgain, Reading::Again, false);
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
    if (in.status() != QDataStream::Ok || !isSoundRecord(state.splitter, splitterFields, Reading::AsWritten, false)
        || !isSoundHeader(state.header))
        return std::nullopt;
    return state;
}

} // namespace Nirax::Document::FileFormat
