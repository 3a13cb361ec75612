#include "fileformat/hdr/HdrFileStruct.h"

#include "fileformat/FileFormatBase.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/hdr/HdrCodecs.h"
#include "fileformat/hdr/ToneMapping.h"
#include "fileformat/tags/TagText.h"

#include <algorithm>
#include <cmath>

namespace Nirax::Document::FileFormat {
namespace {

/// The way from scanline to scanline, and the way along one. X points right and Y up.
struct Axes {
    const char* across;
    const char* along;
    unsigned short orientation;
};

constexpr Axes axisPairs[] = {
    {"-Y", "+X", Orientation::AsStored},   {"-Y", "-X", Orientation::MirrorLeftRight},
    {"+Y", "-X", Orientation::Turn180},    {"+Y", "+X", Orientation::MirrorTopBottom},
    {"+X", "-Y", Orientation::Transpose},  {"-X", "-Y", Orientation::TurnClockwise},
    {"-X", "+Y", Orientation::Transverse}, {"+X", "+Y", Orientation::TurnCounterClockwise},
};

PixelFormat colorFormat() {
    return PixelFormat(standardChannels(ColorSpace::RGB, false), ChannelType::Float);
}

uchar* bytesOf(std::vector<Rgbe>& scanline) {
    return reinterpret_cast<uchar*>(scanline.data());
}

} // namespace

QByteArray HdrFileStruct::ReadLine() {
    QByteArray line;
    for (uchar byte = GetChar(); byte != '\n'; byte = GetChar())
        line.append(char(byte));
    return line;
}

void HdrFileStruct::ReadFileHeader(PContainerNode root) {
    constexpr int mostVariables = 1024; // Each is compared with all before it.
    require(Seek(hdrSignature.size()), ErrorText::ReadError);
    PContainerNode variables = root.GetOrCreateContainer("IFD0");
    for (QByteArray line = ReadLine(); !line.isEmpty(); line = ReadLine())
        if (const PDataNode node = parseLine(line); !node.IsEmpty() && variables.DataNodeCount() < mostVariables)
            variables.AddNode(node);
}

PDataNode HdrFileStruct::parseLine(const QByteArray& line) {
    const qsizetype sign = line.indexOf('=');
    if (sign < 0)
        return {"Comment", line};
    const QByteArray key = line.first(sign);
    const QString value = localText(line.sliced(sign + 1));
    if (key == "EXPOSURE")
        return {"Exposure", value.toDouble()};
    return key == "PRIMARIES" ? parsePrimaries(value) : PDataNode(key, value);
}

PDataNode HdrFileStruct::parsePrimaries(const QString& text) {
    // Eight numbers or more, each of them a number; the first eight are the primaries and the white.
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (!std::ranges::all_of(parts, [](const QString& part) {
            bool isNumber = false;
            part.toFloat(&isNumber);
            return isNumber;
        }))
        return {};
    Chromaticities stated{};
    PDataNode node;
    node.SetName("Primaries");
    for (float& value : stated.values) {
        bool isNumber = false;
        value = parts.value(node.ValueCount()).toFloat(&isNumber);
        if (!isNumber)
            return {};
        node.AddValue(value);
    }
    m_primaries = stated;
    return node;
}

// Each value matches when the whole thousandths of its difference from the standard, taken in double, lie in -2..2.
bool HdrFileStruct::hasStandardPrimaries() const {
    return std::ranges::equal(m_primaries.values, standardValues, [](float value, double standard) {
        const double thousandths = std::trunc((double(value) - standard) * 1000);
        return thousandths >= -2 && thousandths <= 2;
    });
}

void HdrFileStruct::ReadResolutionString() {
    const QByteArrayList tokens = ReadLine().split(' ');
    const auto axes = std::ranges::find_if(
        axisPairs, [&](const Axes& pair) { return tokens.value(0) == pair.across && tokens.value(2) == pair.along; });
    require(axes != std::end(axisPairs), ErrorText::ReadError);
    m_orientation = axes->orientation;
    m_raster = checkedImageSize(tokens.value(3).toInt(), tokens.value(1).toInt(), ErrorText::ReadError);
}

void HdrFileStruct::SetCodec() {
    auto position = quint64(Position());
    if (BytesLeft() == qint64(m_raster.width) * m_raster.height * qint64(sizeof(Rgbe)))
        ReleaseCodec();
    else if (ReadWord(position) == Codecs::NewRleCodec::marker)
        BaseReadWrite::SetCodec(std::make_shared<Codecs::NewRleCodec>(this));
    else
        BaseReadWrite::SetCodec(std::make_shared<Codecs::OldRleCodec>(this));
}

void HdrFileStruct::decode(DecodeTargets::Requests requests, ProgressData* progress) {
    requireBackedByFile({m_raster.width, m_raster.height, sizeof(Rgbe)}, BytesLeft(), Expansion::runLength,
                        ErrorText::ReadError);
    SetCodec();
    DecodeTargets targets(requests, m_raster, colorFormat());
    RadianceHistogram histogram;
    std::vector<Rgbe> scanline(std::size_t(m_raster.width));
    const auto bytes = unsigned(scanline.size() * sizeof(Rgbe));

    // The finest target takes every factor-th scanline; those between are decoded only to be passed over, and count
    // neither as steps nor when they are short.
    const int factor = targets.front().factor;
    CountedSteps steps(progress, targets.front().size.height);
    // The rows read before a failure or a stop stay, as read.
    keepingWrittenRows(
        [&] {
            for (int y = 0; y < targets.rowsNeeded(); ++y) {
                const bool taken = y % factor == 0;
                require(ReadDecoded(bytesOf(scanline), bytes) == int(bytes) || !taken, ErrorText::ReadError);
                for (DecodeTargets::Target& target : targets) {
                    if (y % target.factor != 0)
                        continue;
                    uchar* out = target.rows.row(y / target.factor);
                    for (std::size_t x = 0; x < scanline.size(); x += target.factor, out += sizeof(Rgbe::Color)) {
                        storeUnaligned(out, scanline[x].color());
                        if (&target == &targets.front())
                            histogram.add(scanline[x]);
                    }
                }
                if (taken)
                    steps.NextStep();
            }
        },
        [&] { targets.keepWritten(); });
    targets.finish();

    const std::optional<TonePoints> points = histogram.tonePoints();
    for (DecodeTargets::Target& target : targets) {
        if (points)
            Correction(target.rows.plane(), *points);
        Rotate(target.rows.plane(), m_orientation);
    }
}

void HdrFileStruct::WriteHeader(const ISize& size) {
    Write(hdrSignature);
    Write(QByteArray("SOFTWARE=" + NiraxSoftware() + "\nFORMAT=32-bit_rle_rgbe\n\n"));
    Write(QStringLiteral("-Y %1 +X %2\n").arg(size.height).arg(size.width).toLatin1());
}

void HdrFileStruct::WriteImage(const PixelPlane& plane, ProgressData* progress) {
    BaseReadWrite::SetCodec(std::make_shared<Codecs::NewRleCodec>(this));
    RowReader rows(plane, colorFormat());
    std::vector<Rgbe> scanline(std::size_t(plane.width()));

    CountedSteps steps(progress, plane.height());
    for (int y = 0; y < plane.height(); ++y) {
        const uchar* row = rows.row(y);
        for (std::size_t x = 0; x < scanline.size(); ++x)
            scanline[x] = Rgbe::of(loadUnaligned<Rgbe::Color>(row + x * sizeof(Rgbe::Color)));
        WriteEncoded(bytesOf(scanline), unsigned(scanline.size() * sizeof(Rgbe)));
        steps.NextStep();
    }
}

} // namespace Nirax::Document::FileFormat
