#include "fileformat/codec/DngCodecs.h"

#include "fileformat/BaseReadWrite.h"
#include "fileformat/jpeg/JpegFileStruct.h"

#include <cstring>

namespace Nirax::Document::FileFormat::Codecs {
namespace {

constexpr unsigned predictorNone = 1;
constexpr unsigned predictorHorizontal = 2;
constexpr unsigned predictorFloatingPoint = 3;
constexpr unsigned predictorHorizontalX2 = 34892;
constexpr unsigned predictorHorizontalX4 = 34893;
constexpr unsigned predictorFloatingPointX2 = 34894;
constexpr unsigned predictorFloatingPointX4 = 34895;

} // namespace

LossyJpegCodec::LossyJpegCodec(BaseReadWrite* io) : BaseCodec(io) {}

LossyJpegCodec::~LossyJpegCodec() = default;

void LossyJpegCodec::Reset() {
    m_jpeg.reset();
    m_scanlines = 0;
    auto jpeg = std::make_unique<JpegFileStruct>(m_io, unsigned(m_io->Position()));
    jpeg->ReadHeader(true, false);
    jpeg->StartDecompress();
    m_jpeg = std::move(jpeg);
}

bool LossyJpegCodec::nextScanline(uchar* row, int room) {
    if (!m_jpeg || m_scanlines >= m_jpeg->Height() || room < int(m_jpeg->ScanlineSize()))
        return false;
    m_jpeg->ReadScanlines(&row, 1);
    ++m_scanlines;
    return true;
}

int TileLossyJpegCodec::DecodeRow(uchar* row, int count) {
    if (!m_jpeg || count <= 0)
        return 0;
    int delivered = 0;
    try {
        while (delivered < count && nextScanline(row + delivered, count - delivered))
            delivered += int(m_jpeg->ScanlineSize());
        if (delivered == count)
            m_jpeg->FinishDecompress();
    } catch (const FileFormatError&) {
    }
    return delivered;
}

int StripLossyJpegCodec::DecodeRow(uchar* row, int count) {
    try {
        if (count > 0 && nextScanline(row, count) && int(m_jpeg->ScanlineSize()) == count)
            return count;
    } catch (const FileFormatError&) {
    }
    return 0;
}

int DNGPackBitsCodec::DecodeRow(uchar* row, int count) {
    int filled = 0;
    try {
        while (filled < count) {
            const auto control = qint8(m_io->GetChar());
            if (control == -128)
                continue;
            if (control >= 0) {
                const int length = std::min(control + 1, count - filled);
                for (int i = 0; i < length; ++i)
                    row[filled++] = m_io->GetChar();
            } else {
                const uchar value = m_io->GetChar();
                const int length = std::min(1 - control, count - filled);
                std::fill_n(row + filled, length, value);
                filled += length;
            }
        }
    } catch (const FileFormatError&) {
    }
    return count <= 0 ? count : filled;
}

DNGZipCodec::DNGZipCodec(BaseReadWrite* io, unsigned predictor, unsigned rowBytes, unsigned samplesPerPixel)
    : BaseCodec(io), m_rowBytes(rowBytes) {
    const unsigned pixels = predictor == predictorHorizontalX2 || predictor == predictorFloatingPointX2   ? 2
                            : predictor == predictorHorizontalX4 || predictor == predictorFloatingPointX4 ? 4
                                                                                                          : 1;
    m_stride = pixels * std::max(samplesPerPixel, 1u);
    switch (predictor) {
    case predictorNone: m_prediction = Prediction::None; break;
    case predictorHorizontal:
    case predictorHorizontalX2:
    case predictorHorizontalX4: m_prediction = Prediction::Horizontal; break;
    case predictorFloatingPoint:
    case predictorFloatingPointX2:
    case predictorFloatingPointX4: m_prediction = Prediction::FloatingPoint; break;
    default: m_prediction = Prediction::Unknown; break;
    }
}

void DNGZipCodec::Reset() {
    m_stream.reset();
}

int DNGZipCodec::Decode(uchar* bytes, int count) {
    if (!m_stream)
        m_stream.emplace(m_io);
    const int produced = m_stream->read(bytes, count);
    if (m_stream->exhausted())
        m_stream->returnUnusedInput();
    return produced;
}

void DNGZipCodec::undoHorizontal(uchar* row, unsigned length, unsigned sampleSize) const {
    // The samples are in machine order by now; each adds the one `m_stride` samples before it.
    const unsigned samples = length / sampleSize;
    const auto add = [&]<class U>(U) {
        auto* values = reinterpret_cast<U*>(row);
        for (unsigned k = m_stride; k < samples; ++k) {
            U sum;
            U left;
            std::memcpy(&sum, values + k, sizeof(U));
            std::memcpy(&left, values + k - m_stride, sizeof(U));
            sum = U(sum + left);
            std::memcpy(values + k, &sum, sizeof(U));
        }
    };
    switch (sampleSize) {
    case 1: add(quint8()); break;
    case 2: add(quint16()); break;
    case 4: add(quint32()); break;
    default:
        for (unsigned k = m_stride; k < samples; ++k) {
            uchar* sample = row + k * sampleSize;
            const uchar* left = sample - m_stride * sampleSize;
            unsigned carry = 0;
            for (unsigned b = 0; b < sampleSize; ++b) {
                carry += unsigned(sample[b]) + left[b];
                sample[b] = uchar(carry);
                carry >>= 8;
            }
        }
        break;
    }
}

void DNGZipCodec::undoFloatingPoint(uchar* row, unsigned length, unsigned sampleSize, uchar* out) const {
    for (unsigned k = m_stride; k < length; ++k)
        row[k] = uchar(row[k] + row[k - m_stride]);
    const unsigned samples = length / sampleSize;
    for (unsigned k = 0; k < samples; ++k)
        for (unsigned slice = 0; slice < sampleSize; ++slice)
            out[k * sampleSize + sampleSize - 1 - slice] = row[slice * samples + k];
}

template <class T>
int DNGZipCodec::decode(T* row, int count) {
    constexpr unsigned size = sizeof(T);
    if (count <= 0 || m_prediction == Prediction::Unknown || m_rowBytes == 0 || m_rowBytes % size != 0)
        return 0;
    const unsigned wanted = unsigned(count) * size;
    m_work.resize(wanted);
    unsigned got = 0;
    for (int produced = 1; got < wanted && produced > 0; got += unsigned(produced))
        produced = Decode(m_work.data() + got, int(wanted - got));
    // A predictor needs whole rows; the last row of a request may be shorter than the others.
    if (m_prediction != Prediction::None && got < wanted)
        got -= got % m_rowBytes;
    auto* out = reinterpret_cast<uchar*>(row);
    for (unsigned start = 0; start < got; start += m_rowBytes) {
        const unsigned length = std::min(m_rowBytes, got - start) / size * size;
        uchar* bytes = m_work.data() + start;
        if (m_prediction == Prediction::FloatingPoint) {
            undoFloatingPoint(bytes, length, size, out + start);
            continue;
        }
        convertByteOrder(reinterpret_cast<T*>(bytes), length / size, byteOrder());
        if (m_prediction == Prediction::Horizontal)
            undoHorizontal(bytes, length, size);
        std::memcpy(out + start, bytes, length);
    }
    return int(got / size);
}

int DNGZipCodec::DecodeRow(uchar* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(quint16* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(uint24* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(quint32* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(float16* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(float24* row, int count) {
    return decode(row, count);
}

int DNGZipCodec::DecodeRow(float* row, int count) {
    return decode(row, count);
}

} // namespace Nirax::Document::FileFormat::Codecs
