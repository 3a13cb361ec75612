#include "fileformat/codec/PieceDeflater.h"

#include "base/Parallel.h"
#include "fileformat/BaseReadWrite.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr std::size_t windowBytes = 32 * 1024;
constexpr int rawWindowBits = -MAX_WBITS;
constexpr int memoryLevel = 8;

/// The two-bit compression level of the header, as zlib writes it.
int levelFlags(int level) {
    if (level == Z_DEFAULT_COMPRESSION)
        level = 6;
    return level < 2 ? 0 : level < 6 ? 1 : level == 6 ? 2 : 3;
}

void requireZlib(bool ok, const z_stream& stream) {
    if (!ok)
        throw FileFormatError(stream.msg ? QString::fromLatin1(stream.msg) : errorText(ErrorText::WriteError));
}

} // namespace

PieceDeflater::PieceDeflater(BaseReadWrite* io, int level)
    : m_io(io), m_level(level), m_adler(adler32(0, nullptr, 0)) {}

std::vector<uchar> PieceDeflater::deflatePiece(std::span<const uchar> dictionary, std::span<const uchar> bytes,
                                               bool last, int level) {
    z_stream stream{};
    requireZlib(deflateInit2(&stream, level, Z_DEFLATED, rawWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) == Z_OK,
                stream);
    const auto end = qScopeGuard([&] { deflateEnd(&stream); });
    if (!dictionary.empty())
        requireZlib(deflateSetDictionary(&stream, dictionary.data(), uInt(dictionary.size())) == Z_OK, stream);

    // A sync flush adds at most a few bytes of its own, and each block a few more.
    std::vector<uchar> coded(deflateBound(&stream, uLong(bytes.size())) + 16);
    stream.next_in = bytes.data();
    stream.avail_in = uInt(bytes.size());
    stream.next_out = coded.data();
    stream.avail_out = uInt(coded.size());
    const int flush = last ? Z_FINISH : Z_SYNC_FLUSH;
    int result = Z_OK;
    while ((result = deflate(&stream, flush)) == Z_OK && stream.avail_out == 0) {
        const std::size_t used = coded.size();
        coded.resize(2 * used);
        stream.next_out = coded.data() + used;
        stream.avail_out = uInt(coded.size() - used);
    }
    requireZlib(result == (last ? Z_STREAM_END : Z_OK) && stream.avail_in == 0, stream);
    coded.resize(stream.total_out);
    return coded;
}

qint64 PieceDeflater::writeHeader() {
    m_started = true;
    // CMF: deflate with a window of 32 KB. FLG: the level, and check bits that make the pair a multiple of 31.
    int header = (Z_DEFLATED | (MAX_WBITS - 8) << 4) << 8 | levelFlags(m_level) << 6;
    header += 31 - header % 31;
    const uchar bytes[] = {uchar(header >> 8), uchar(header)};
    return m_io->WriteBuffer(bytes, 2);
}

std::vector<uchar> PieceDeflater::dictionaryBefore(std::span<const std::vector<uchar>> pieces,
                                                   std::size_t index) const {
    std::vector<uchar> dictionary;
    std::size_t wanted = windowBytes;
    for (std::size_t i = index; i-- > 0 && wanted > 0;) {
        const std::size_t taken = std::min(wanted, pieces[i].size());
        dictionary.insert(dictionary.begin(), pieces[i].end() - std::ptrdiff_t(taken), pieces[i].end());
        wanted -= taken;
    }
    const std::size_t fromTail = std::min(wanted, m_tail.size());
    dictionary.insert(dictionary.begin(), m_tail.end() - std::ptrdiff_t(fromTail), m_tail.end());
    return dictionary;
}

qint64 PieceDeflater::write(std::span<const std::vector<uchar>> pieces) {
    qint64 written = m_started ? 0 : writeHeader();
    std::vector<std::vector<uchar>> coded(pieces.size());
    std::vector<uLong> checksums(pieces.size());
    parallelFor(int(pieces.size()), [&](int i) {
        const std::vector<uchar>& piece = pieces[std::size_t(i)];
        coded[std::size_t(i)] = deflatePiece(dictionaryBefore(pieces, std::size_t(i)), piece, false, m_level);
        checksums[std::size_t(i)] = adler32(adler32(0, nullptr, 0), piece.data(), uInt(piece.size()));
    });
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        written += m_io->WriteBuffer(coded[i].data(), std::ssize(coded[i]));
        m_adler = quint32(adler32_combine(m_adler, checksums[i], z_off_t(pieces[i].size())));
    }
    m_tail = dictionaryBefore(pieces, pieces.size());
    return written;
}

qint64 PieceDeflater::finish() {
    qint64 written = m_started ? 0 : writeHeader();
    const std::vector<uchar> end = deflatePiece(m_tail, {}, true, m_level);
    written += m_io->WriteBuffer(end.data(), std::ssize(end));
    const uchar checksum[] = {uchar(m_adler >> 24), uchar(m_adler >> 16), uchar(m_adler >> 8), uchar(m_adler)};
    return written + m_io->WriteBuffer(checksum, 4);
}

} // namespace Nirax::Document::FileFormat::Codecs
