// One deflate stream over a reader and writer, in either direction: the pump of all deflate codecs, which own one each.
// It starts with the first read or write; zlib's errors are thrown as FileFormatError.
#pragma once

#include <QtGlobal>

#include <array>
#include <memory>

struct z_stream_s;

namespace Nirax::Document::FileFormat {
class BaseReadWrite;
}

namespace Nirax::Document::FileFormat::Codecs {

class ZlibStream {
public:
    static constexpr int defaultLevel = -1;

    /// A raw stream is read without zlib's header and checksum. They are always written.
    explicit ZlibStream(BaseReadWrite* io, bool raw = false, int level = defaultLevel);

    /// Finishes an open stream as best it can. Only an explicit finish() reports a failure.
    ~ZlibStream();

    /// The bytes delivered: fewer than asked where the stream ends, none after that or when the device runs dry.
    int read(uchar* bytes, int count);
    /// The same, except that the bytes delivered before the device ran dry count.
    int readAvailable(uchar* bytes, int count);

    /// The bytes that reached the device during this call.
    int write(const uchar* bytes, int count);
    /// Opens a deflate stream unless one is open. Nothing reaches the device until the first write.
    void startDeflating();

    /// Whether reading has met the stream's end, or found no more coded bytes.
    bool exhausted() const { return m_state == State::Ended || m_state == State::Dry; }

    /// Gives back what was read ahead, so that the device stands right after the coded bytes used.
    void returnUnusedInput();

    /// Ends the stream, and returns the bytes that this wrote. The next read or write starts a new one.
    int finish();

private:
    enum class State { Idle, Inflating, Dry, Ended, Deflating };

    void start(State state);
    void close();
    void refill();
    int pumpOut(int flush);
    [[noreturn]] void fail();

    BaseReadWrite* m_io;
    bool m_raw;
    int m_level;
    State m_state = State::Idle;
    std::unique_ptr<z_stream_s> m_stream;
    std::array<uchar, 4096> m_coded{};
};

} // namespace Nirax::Document::FileFormat::Codecs
