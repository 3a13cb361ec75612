#include "fileformat/codec/NiraxCodecs.h"

#include "fileformat/BaseReadWrite.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr int tileSide = 64;
constexpr int blockSide = 16;
constexpr int blocksAcross = tileSide / blockSide;

using Table = std::array<std::array<float, blockSide>, blockSide>;

/// The orthonormal 16-point basis: entry [k][i] for frequency k at position i.
const Table& basis() {
    static const Table table = [] {
        Table t{};
        for (int k = 0; k < blockSide; ++k)
            for (int i = 0; i < blockSide; ++i) {
                const double scale = k == 0 ? 0.25 : 0.3535533905932738;
                t[k][i] = float(scale * std::cos(double((2 * i + 1) * k) * M_PI * 0.03125));
            }
        return t;
    }();
    return table;
}

/// The coefficient positions (v, u) of a block in stored order: all low diagonals, then all high ones.
struct Order {
    std::array<std::pair<int, int>, blockSide * blockSide> positions;
    int lowCount = 0;
};

const Order& storedOrder() {
    static const Order order = [] {
        Order o;
        int next = 0;
        for (int d = 0; d < blockSide; ++d)
            for (int v = d; v >= 0; --v)
                o.positions[next++] = {v, d - v};
        o.lowCount = next;
        for (int d = blockSide; d <= 2 * (blockSide - 1); ++d)
            for (int v = blockSide - 1; v >= d - (blockSide - 1); --v)
                o.positions[next++] = {v, d - v};
        return o;
    }();
    return order;
}

/// Where the coefficients of block `block` begin in each of the two groups.
int groupStart(int group, int block) {
    const int low = storedOrder().lowCount;
    const int high = blockSide * blockSide - low;
    return group == 0 ? block * low : blocksAcross * blocksAcross * low + block * high;
}

int valueIndex(int block, int y, int x) {
    const int by = block / blocksAcross, bx = block % blocksAcross;
    return (by * blockSide + y) * tileSide + bx * blockSide + x;
}

/// Where a block's first transform pass keeps its value for frequency or column `column` of row `row`.
std::size_t passIndex(int column, int row) {
    return std::size_t(column) * blockSide + std::size_t(row);
}

template <class T>
float centred(T sample) {
    if constexpr (std::is_same_v<T, uchar>)
        return float(sample) - 128;
    else if constexpr (std::is_same_v<T, quint16>)
        return float(sample) / 257.0f - 128;
    else if constexpr (std::is_same_v<T, float>)
        return sample * 255 - 128;
    else
        return float(sample * 255 - 128);
}

template <class T>
T restored(float w) {
    if constexpr (std::is_same_v<T, uchar>)
        return T(std::clamp(int(w + 128), 0, 255));
    else if constexpr (std::is_same_v<T, quint16>)
        return T(std::clamp(int((w + 128) * 257), 0, 65535));
    else
        return T(std::clamp((w + 128) / 255.0f, 0.0f, 1.0f));
}

} // namespace

int NiraxZipCodec::deflateBytes(const uchar* bytes, int count) {
    const int written = m_stream.write(bytes, count);
    return written + m_stream.finish();
}

int NiraxZipCodec::inflateBytes(uchar* bytes, int count) {
    const int read = m_stream.readAvailable(bytes, count);
    m_stream.returnUnusedInput();
    m_stream.finish();
    return read;
}

int NiraxZipCodec::DecodeRow(uchar* row, int count) {
    return inflateBytes(row, count);
}

int NiraxZipCodec::EncodeRow(const uchar* row, int count) {
    return deflateBytes(row, count);
}

template <class T>
int NiraxZipPredCodec::decodeTile(T* row, int count) {
    if (count != NiraxLossyCodec::tileSamples)
        return decodePlain(row, count);
    m_tile.resize(1 + sizeof(T) * std::size_t(count));
    const int bytes = inflateBytes(m_tile.data(), int(m_tile.size()));
    if (bytes <= 1)
        return 0;
    const int elements = (bytes - 1) / int(sizeof(T));
    std::memcpy(row, m_tile.data() + 1, std::size_t(elements) * sizeof(T));
    convertByteOrder(row, std::size_t(elements), byteOrder());
    return elements;
}

template <class T>
int NiraxZipPredCodec::encodeTile(const T* row, int count) {
    if (count != NiraxLossyCodec::tileSamples)
        return encodePlain(row, count);
    m_tile.assign(1 + sizeof(T) * std::size_t(count), 0);
    std::memcpy(m_tile.data() + 1, row, sizeof(T) * std::size_t(count));
    convertByteOrder(reinterpret_cast<T*>(m_tile.data() + 1), std::size_t(count), byteOrder());
    return deflateBytes(m_tile.data(), int(m_tile.size()));
}

int NiraxLossyCodec::Quantiser(int v, int u) {
    const int s = v + u;
    if (s <= 6)
        return 16 + 4 * s;
    return std::min(45 + 5 * (s - 7), 100);
}

void NiraxLossyCodec::forward() {
    const Table& c = basis();
    std::array<float, blockSide * blockSide> pass;
    for (int block = 0; block < blocksAcross * blocksAcross; ++block) {
        for (int y = 0; y < blockSide; ++y)
            for (int u = 0; u < blockSide; ++u) {
                float sum = 0;
                for (int x = 0; x < blockSide; ++x)
                    sum += m_values[std::size_t(valueIndex(block, y, x))] * c[u][x];
                pass[passIndex(u, y)] = sum;
            }
        for (int v = 0; v < blockSide; ++v)
            for (int u = 0; u < blockSide; ++u) {
                float sum = 0;
                for (int y = 0; y < blockSide; ++y)
                    sum += pass[passIndex(u, y)] * c[v][y];
                m_work[std::size_t(valueIndex(block, v, u))] = sum / float(Quantiser(v, u));
            }
    }
}

void NiraxLossyCodec::inverse() {
    const Table& c = basis();
    std::array<float, blockSide * blockSide> pass;
    for (int block = 0; block < blocksAcross * blocksAcross; ++block) {
        for (int v = 0; v < blockSide; ++v)
            for (int x = 0; x < blockSide; ++x) {
                float sum = 0;
                for (int u = 0; u < blockSide; ++u)
                    sum += m_work[std::size_t(valueIndex(block, v, u))] * c[u][x];
                pass[passIndex(x, v)] = sum;
            }
        for (int y = 0; y < blockSide; ++y)
            for (int x = 0; x < blockSide; ++x) {
                float sum = 0;
                for (int v = 0; v < blockSide; ++v)
                    sum += pass[passIndex(x, v)] * c[v][y];
                m_values[std::size_t(valueIndex(block, y, x))] = sum;
            }
    }
}

template <class T>
int NiraxLossyCodec::encodeTile(const T* row, int count) {
    if (count != tileSamples)
        return encodePlain(row, count);
    for (int i = 0; i < tileSamples; ++i)
        m_values[std::size_t(i)] = centred(row[i]);
    forward();
    const Order& order = storedOrder();
    for (int block = 0; block < blocksAcross * blocksAcross; ++block)
        for (int n = 0; n < blockSide * blockSide; ++n) {
            const auto [v, u] = order.positions[std::size_t(n)];
            const float f = m_work[std::size_t(valueIndex(block, v, u))];
            // Samples outside their nominal range would carry past a byte: they are held at its ends.
            const float rounded = std::trunc(f >= 0 ? f + 0.5f : f - 0.5f);
            const int group = n < order.lowCount ? 0 : 1;
            const int slot = groupStart(group, block) + (group == 0 ? n : n - order.lowCount);
            m_coefficients[std::size_t(slot)] = qint8(std::clamp(rounded, -128.0f, 127.0f));
        }
    return deflateBytes(reinterpret_cast<const uchar*>(m_coefficients.data()), tileSamples);
}

template <class T>
int NiraxLossyCodec::decodeTile(T* row, int count) {
    if (count != tileSamples)
        return decodePlain(row, count);
    m_coefficients.fill(0);
    inflateBytes(reinterpret_cast<uchar*>(m_coefficients.data()), tileSamples);
    const Order& order = storedOrder();
    for (int block = 0; block < blocksAcross * blocksAcross; ++block)
        for (int n = 0; n < blockSide * blockSide; ++n) {
            const auto [v, u] = order.positions[std::size_t(n)];
            const int group = n < order.lowCount ? 0 : 1;
            const int slot = groupStart(group, block) + (group == 0 ? n : n - order.lowCount);
            m_work[std::size_t(valueIndex(block, v, u))] =
                float(m_coefficients[std::size_t(slot)]) * float(Quantiser(v, u));
        }
    inverse();
    for (int i = 0; i < tileSamples; ++i)
        row[i] = restored<T>(m_values[std::size_t(i)]);
    return tileSamples;
}

// NOLINTBEGIN(bugprone-macro-parentheses): T names a type, which takes no parentheses.
#define NIRAX_TILE_CODECS(T)                                                                                           \
    template int NiraxZipPredCodec::decodeTile<T>(T*, int);                                                            \
    template int NiraxZipPredCodec::encodeTile<T>(const T*, int);                                                      \
    template int NiraxLossyCodec::decodeTile<T>(T*, int);                                                              \
    template int NiraxLossyCodec::encodeTile<T>(const T*, int);
NIRAX_TILE_CODECS(uchar)
NIRAX_TILE_CODECS(quint16)
NIRAX_TILE_CODECS(float)
// NOLINTEND(bugprone-macro-parentheses)
NIRAX_TILE_CODECS(double)
#undef NIRAX_TILE_CODECS

} // namespace Nirax::Document::FileFormat::Codecs
