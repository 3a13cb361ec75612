#include "fileformat/codec/ZlibStream.h"

#include "fileformat/BaseReadWrite.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace Nirax::Document::FileFormat::Codecs {

ZlibStream::ZlibStream(BaseReadWrite* io, bool raw, int level)
    : m_io(io), m_raw(raw), m_level(level), m_stream(std::make_unique<z_stream>()) {}

ZlibStream::~ZlibStream() {
    try {
        finish();
    } catch (const std::exception& error) {
        qWarning("An unfinished deflate stream was lost: %s", error.what());
    }
}

void ZlibStream::start(State state) {
    finish();
    *m_stream = {};
    const int result = state == State::Deflating ? deflateInit(m_stream.get(), m_level)
                                                 : inflateInit2(m_stream.get(), m_raw ? -MAX_WBITS : MAX_WBITS);
    if (result != Z_OK)
        fail();
    m_state = state;
}

void ZlibStream::close() {
    if (m_state == State::Deflating)
        deflateEnd(m_stream.get());
    else if (m_state != State::Idle)
        inflateEnd(m_stream.get());
    m_state = State::Idle;
}

void ZlibStream::fail() {
    // An empty text would tell the registry that the file is of another format.
    const ErrorText fallback = m_state == State::Deflating ? ErrorText::WriteError : ErrorText::ReadError;
    const QString message = m_stream->msg ? QString::fromLatin1(m_stream->msg) : errorText(fallback);
    close();
    throw FileFormatError(message);
}

void ZlibStream::refill() {
    const qint64 count = m_io->ReadBuffer(m_coded.data(), std::ssize(m_coded));
    if (count < 0)
        fail();
    m_stream->next_in = m_coded.data();
    m_stream->avail_in = uInt(count);
}

int ZlibStream::read(uchar* bytes, int count) {
    const int delivered = readAvailable(bytes, count);
    return m_state == State::Dry ? 0 : delivered;
}

int ZlibStream::readAvailable(uchar* bytes, int count) {
    if (m_state == State::Ended || count <= 0)
        return 0;
    if (m_state == State::Idle || m_state == State::Deflating)
        start(State::Inflating);
    m_state = State::Inflating;
    m_stream->next_out = bytes;
    m_stream->avail_out = uInt(count);
    while (m_stream->avail_out > 0 && m_state == State::Inflating) {
        if (m_stream->avail_in == 0)
            refill();
        const int result = inflate(m_stream.get(), Z_SYNC_FLUSH);
        if (result == Z_STREAM_END)
            m_state = State::Ended;
        else if (result == Z_BUF_ERROR)
            m_state = State::Dry;
        else if (result != Z_OK)
            fail();
    }
    return count - int(m_stream->avail_out);
}

void ZlibStream::returnUnusedInput() {
    if (m_state == State::Idle || m_state == State::Deflating)
        return;
    while (m_stream->avail_in > 0)
        m_io->ungetChar(m_stream->next_in[--m_stream->avail_in]);
}

int ZlibStream::pumpOut(int flush) {
    int written = 0;
    int result = Z_OK;
    do {
        m_stream->next_out = m_coded.data();
        m_stream->avail_out = uInt(m_coded.size());
        // A write that zlib can make no progress with, as one of no bytes after others, fails with Z_BUF_ERROR.
        result = deflate(m_stream.get(), flush);
        if (result != Z_OK && result != Z_STREAM_END)
            fail();
        if (const qint64 produced = std::ssize(m_coded) - m_stream->avail_out; produced > 0)
            written += int(m_io->WriteBuffer(m_coded.data(), produced));
    } while (m_stream->avail_out == 0 && result != Z_STREAM_END);
    return written;
}

void ZlibStream::startDeflating() {
    if (m_state != State::Deflating)
        start(State::Deflating);
}

int ZlibStream::write(const uchar* bytes, int count) {
    startDeflating();
    m_stream->next_in = bytes;
    m_stream->avail_in = uInt(count);
    return pumpOut(Z_NO_FLUSH);
}

int ZlibStream::finish() {
    const auto closer = qScopeGuard([this] { close(); });
    m_stream->avail_in = 0;
    return m_state == State::Deflating ? pumpOut(Z_FINISH) : 0;
}

} // namespace Nirax::Document::FileFormat::Codecs
