#include "fileformat/tiff/codec/JpegHeader.h"

#include "fileformat/MemoryReadWrite.h"

#include <numeric>

namespace Nirax::Document::FileFormat::Codecs::JpegCoding {
namespace {

constexpr int maxFactor = 4;
constexpr int maxSymbols = 256;
constexpr int largestDcSize = 16;
constexpr int largestHuffmanTable = HuffmanNode::longestCode + maxSymbols;

void requireSound(bool condition) {
    require(condition, ErrorText::DamagedFile);
}

int readWord(BaseReadWrite& stream) {
    const int high = stream.GetChar();
    return high << 8 | stream.GetChar();
}

bool skipStartOfImage(BaseReadWrite& stream) {
    if (readWord(stream) == (markerPrefix << 8 | SOI))
        return true;
    stream.Skip(-2);
    return false;
}

/// Nothing where something else stands.
std::optional<uchar> readMarker(BaseReadWrite& stream) {
    uchar byte = stream.GetChar();
    if (byte != markerPrefix)
        return std::nullopt;
    while (byte == markerPrefix)
        byte = stream.GetChar();
    return byte;
}

QByteArray readSegmentData(BaseReadWrite& stream) {
    const int length = readWord(stream) - 2;
    const QByteArray data = stream.Read(length);
    requireSound(data.size() == length);
    return data;
}

QByteArray bytesAt(BaseReadWrite& file, quint64 offset, int atMost) {
    QByteArray bytes(atMost, 0);
    bytes.truncate(file.ReadBuffer(reinterpret_cast<uchar*>(bytes.data()), atMost, offset));
    return bytes;
}

} // namespace

/// The data of a segment, which nothing can read beyond.
class Header::Segment {
public:
    explicit Segment(QByteArray data) : m_data(std::move(data)) {}

    const QByteArray& data() const { return m_data; }
    bool atEnd() const { return m_next == m_data.size(); }
    qsizetype consumed() const { return m_next; }

    const uchar* take(int count) {
        requireSound(count <= m_data.size() - m_next);
        return reinterpret_cast<const uchar*>(m_data.constData()) + std::exchange(m_next, m_next + count);
    }
    int byte() { return *take(1); }
    int word() { return qFromBigEndian<quint16>(take(2)); }

    /// The high and the low half of a byte.
    std::pair<int, int> nibbles() {
        const int both = byte();
        return {both >> 4, both & 0xF};
    }

private:
    QByteArray m_data;
    qsizetype m_next = 0;
};

Header::Header(const TiffDirectory& image)
    : blocksInMcu(image.ycbcrSubsamplingH, image.ycbcrSubsamplingV), rows(std::numeric_limits<int>::max()),
      m_width(int(image.chunkWidth())), m_bits(int(image.bitsPerSample)),
      m_photometricIsRgb(image.photometric == TiffPhotometric::Rgb) {
    const quint32 count = image.samplesInChunk();
    requireSound((m_bits == 8 || m_bits == 12) && (count == 1 || count == 3 || count == 4));
    requireSound(image.photometric != TiffPhotometric::YCbCr || count == 3);
    components.resize(count);
    if (count == 1)
        blocksInMcu = {1, 1};
}

bool Header::ReadTables(BaseReadWrite& stream) {
    if (stream.BytesLeft() <= 2 || !skipStartOfImage(stream))
        return false;
    while (stream.BytesLeft() > 0) {
        const std::optional<uchar> marker = readMarker(stream);
        if (!marker || marker == EOI)
            return marker.has_value();
        Segment segment(readSegmentData(stream));
        // One too short to hold a code ends the tables; those read before it stay.
        if (marker == DHT && segment.data().size() <= 1 + HuffmanNode::longestCode)
            return false;
        readTables(*marker, segment);
    }
    return false;
}

void Header::ReadDQTable(BaseReadWrite& file, int i, quint64& offset) {
    readOldStyleTable(file, i, offset, &Selectors::quantisation,
                      [this](Segment& table, int number) { readQuantisationTable(table, false, number); });
}

void Header::ReadDCTable(BaseReadWrite& file, int i, quint64& offset) {
    readOldStyleTable(file, i, offset, &Selectors::dc,
                      [this](Segment& table, int number) { readHuffmanTable(table, false, number); });
}

void Header::ReadACTable(BaseReadWrite& file, int i, quint64& offset) {
    readOldStyleTable(file, i, offset, &Selectors::ac,
                      [this](Segment& table, int number) { readHuffmanTable(table, true, number); });
}

/// Component i takes table i of each list.
template <class Read>
void Header::readOldStyleTable(BaseReadWrite& file, int i, quint64& offset, int Selectors::*selector, Read read) {
    requireSound(i >= 0 && i < maxComponents);
    Segment table(bytesAt(file, offset, largestHuffmanTable));
    read(table, i);
    offset += quint64(table.consumed());
    if (i < std::ssize(components))
        components[std::size_t(i)].*selector = i;
}

void Header::ReadJpegHeader(BaseReadWrite& file) {
    restartInterval = 0;
    m_jfif = false;
    m_transform.reset();
    m_identifiers.clear();
    if (!skipStartOfImage(file))
        return;

    for (;;) {
        const uchar marker = readMarker(file).value_or(EOI);
        requireSound(marker != EOI);
        Segment segment(readSegmentData(file));
        switch (marker) {
        case SOS: return readScan(segment);
        case SOF0:
        case SOF1: readFrame(segment); break;
        case DHT:
        case DQT: readTables(marker, segment); break;
        case DRI: restartInterval = segment.word(); break;
        default:
            requireSound(marker < SOF0 || marker > SOF15); // Progressive, lossless or arithmetic.
            readApplicationData(marker, segment.data());
        }
    }
}

void Header::readTables(uchar marker, Segment& segment) {
    while ((marker == DHT || marker == DQT) && !segment.atEnd()) {
        const auto [kind, number] = segment.nibbles();
        if (marker == DHT)
            readHuffmanTable(segment, kind % 2 != 0, number);
        else
            readQuantisationTable(segment, kind % 2 != 0, number);
    }
}

void Header::readHuffmanTable(Segment& segment, bool ac, int number) {
    const uchar* counts = segment.take(HuffmanNode::longestCode);
    const int total = std::accumulate(counts, counts + HuffmanNode::longestCode, 0);
    requireSound(total <= maxSymbols);
    const uchar* symbols = segment.take(total);
    requireSound(ac || std::all_of(symbols, symbols + total, [](uchar size) { return size <= largestDcSize; }));
    (ac ? acTables : dcTables)[number].BuildTree(counts, symbols);
}

void Header::readQuantisationTable(Segment& segment, bool wide, int number) {
    for (quint16& step : quantisationTables[number])
        step = quint16(wide ? segment.word() : segment.byte());
}

void Header::readFrame(Segment& segment) {
    requireSound(segment.byte() == m_bits);
    rows = segment.word();
    requireSound(rows > 0 && segment.word() == m_width && segment.byte() == std::ssize(components));

    m_identifiers.clear();
    for (int i = 0; i < std::ssize(components); ++i) {
        m_identifiers += char(segment.byte());
        const auto [across, down] = segment.nibbles();
        requireSound(across >= 1 && across <= maxFactor && down >= 1 && down <= maxFactor);
        components[i].quantisation = segment.byte();
        if (i > 0)
            requireSound(ISize(across, down) == (Mcu::isChroma(i) ? ISize(1, 1) : blocksInMcu));
        else if (components.size() > 1) // A lone component comes block by block, whatever its factors.
            blocksInMcu = {across, down};
    }
}

/// There is one scan, with all components in the order of the frame.
void Header::readScan(Segment& segment) {
    requireSound(segment.byte() == std::ssize(components));
    for (Selectors& component : components) {
        segment.byte(); // The identifier.
        std::tie(component.dc, component.ac) = segment.nibbles();
    }
}

void Header::readApplicationData(uchar marker, const QByteArray& data) {
    constexpr int jfifLength = 14, app14Length = 12;
    if (marker == APP0 && data.size() >= jfifLength && data.startsWith("JFIF"))
        m_jfif = true;
    if (marker == APP14 && data.size() >= app14Length)
        m_transform = uchar(data[app14Length - 1]);
}

bool Header::isTransformed() const {
    if (components.size() != 3)
        return components.size() == 4 && m_transform == ToYCCK && m_identifiers != "CMYK";
    if (m_jfif || m_transform == ToYCbCr)
        return true;
    if (m_transform ? m_transform == Untransformed : m_identifiers == "RGB")
        return false;
    return !m_photometricIsRgb;
}

} // namespace Nirax::Document::FileFormat::Codecs::JpegCoding
