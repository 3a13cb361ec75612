// One zlib stream deflated in independent pieces on all cores, for writers whose data come in long runs. Each piece but
// the first is primed with the last 32 KB before it, so the ratio stays that of one stream; each ends on a byte
// boundary with a sync flush, so the pieces join as they are. The stream belongs to the writer's thread.
#pragma once

#include <QtGlobal>

#include <span>
#include <vector>

namespace Nirax::Document::FileFormat {
class BaseReadWrite;
}

namespace Nirax::Document::FileFormat::Codecs {

class PieceDeflater {
public:
    /// The level is zlib's, -1 for its default.
    PieceDeflater(BaseReadWrite* io, int level);

    /// Deflates the pieces, which follow the bytes given before, at once, and writes them in turn. Returns the bytes
    /// written. A zlib failure throws FileFormatError, and so does a stop or failure of the work.
    qint64 write(std::span<const std::vector<uchar>> pieces);

    /// Ends the stream with a final block and the checksum of all pieces.
    qint64 finish();

    /// The raw deflate of `bytes` that a decoder primed with `dictionary` reads; it ends with a sync flush, or, if
    /// `last`, with the final block.
    static std::vector<uchar> deflatePiece(std::span<const uchar> dictionary, std::span<const uchar> bytes, bool last,
                                           int level);

private:
    /// The zlib header, which carries no dictionary of its own.
    qint64 writeHeader();

    /// The last 32 KB of what came before piece `index`.
    std::vector<uchar> dictionaryBefore(std::span<const std::vector<uchar>> pieces, std::size_t index) const;

    BaseReadWrite* m_io;
    int m_level;
    bool m_started = false;
    quint32 m_adler;
    std::vector<uchar> m_tail; ///< The last 32 KB of the pieces written so far.
};

} // namespace Nirax::Document::FileFormat::Codecs
