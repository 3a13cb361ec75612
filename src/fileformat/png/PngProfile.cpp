// The colour profile of a PNG file: embedded, named, or given as chromaticities.
#include "cmm/GammaTable.h"
#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/codec/ZlibStream.h"
#include "fileformat/png/PngFileStruct.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr char deflateMethod = 0;
constexpr qsizetype largestProfile = 64 << 20;

float fractionAt(const Chunk& chunk, int index) {
    return float(chunk.field<quint32>(4 * index) / 100000.0);
}

/// A keyword has 1 to 79 printable Latin-1 characters, and no spaces at its ends or in a row.
QByteArray keywordFor(const cProfile& profile) {
    constexpr qsizetype longest = 79;
    QString name = profile.Text(CMM::icTagSignature::Description);
    std::ranges::replace_if(
        name, [](QChar letter) { return !letter.isPrint(); }, QChar(' '));
    name = name.simplified().left(longest).trimmed();
    return name.isEmpty() ? "P" : name.toLatin1();
}

} // namespace

QByteArray inflated(const QByteArray& coded, bool raw) {
    MemoryReadWrite source(bigEndian, coded);
    Codecs::ZlibStream stream(&source, raw);
    QByteArray bytes;
    std::array<uchar, 4096> block;
    try {
        while (!stream.exhausted() && bytes.size() <= largestProfile)
            bytes.append(reinterpret_cast<const char*>(block.data()), stream.read(block.data(), int(block.size())));
    } catch (const FileFormatError&) {
        bytes.clear();
    }
    return bytes;
}

SmartPtr<cProfile> PngFileStruct::ReadProfile() {
    if (has(ChunkType::iCCP))
        return profileOfPicture(readEmbeddedProfile(), m_colorSpace);
    if (has(ChunkType::sRGB))
        return readStandardProfile();
    return profileOfPicture(has(ChunkType::cHRM) ? readChromaticities() : nullptr, m_colorSpace);
}

SmartPtr<cProfile> PngFileStruct::readEmbeddedProfile() {
    // The method is told before the checksum.
    const Chunk chunk = Chunk::read(*this, ChunkType::iCCP, m_index.at(ChunkType::iCCP));
    const qsizetype nameEnd = chunk.data.indexOf('\0');
    require(nameEnd >= 0, ErrorText::DamagedFile);
    require(chunk.field<char>(nameEnd + 1) == deflateMethod,
            QT_TRANSLATE_NOOP("FileFormat", "Unknown profile compression method!"));
    Chunk::requireCrc(chunk.intact);
    const QByteArray bytes = inflated(chunk.data.sliced(nameEnd + 2), has(ChunkType::CgBI));
    require(bytes.size() <= largestProfile, ErrorText::DamagedFile);
    return profileFromBytes(bytes);
}

SmartPtr<cProfile> PngFileStruct::readStandardProfile() {
    const SmartPtr<cProfile> shared = DataStorage::DefaultProfile(m_colorSpace);
    if (m_colorSpace != ColorSpace::RGB)
        return shared;
    // A byte beyond the four intents would go into the header of every profile that the picture embeds later.
    const auto intent = CMM::icRenderingIntent(criticalChunk(ChunkType::sRGB).field<uchar>(0));
    if (!IsValidIntent(intent))
        return shared;
    // The picture's own copy, also for the shared profile's intent, so that a save counts it as the file's.
    const auto own = makeSmart<cProfile>(*shared);
    own->SetRenderingIntent(intent);
    return own;
}

SmartPtr<cProfile> PngFileStruct::readChromaticities() {
    const Chunk chunk = criticalChunk(ChunkType::cHRM);
    Chromaticities stated{};
    for (int i = 0; i < std::ssize(stated.values); ++i) // The chunk begins with white.
        stated.values[std::size_t(i)] = fractionAt(chunk, (i + 2) % int(stated.values.size()));

    CMM::sCIExyY daylight;
    daylight.SetWhitePointFromTemp(CMM::D65Kelvin);
    if (stated.isNear({{0.64f, 0.33f, 0.30f, 0.60f, 0.15f, 0.06f, daylight.x, daylight.y}}))
        return {};
    if (!has(ChunkType::gAMA))
        return stated.profile();
    const float encodingGamma = fractionAt(criticalChunk(ChunkType::gAMA), 0);
    require(encodingGamma > 0, ErrorText::DamagedFile);
    return stated.profile(CMM::cGammaTable().Build(Chromaticities::curveSamples, -CMM::Curve_Gamma, &encodingGamma));
}

void PngFileStruct::WriteProfile(const cProfile& profile) {
    const QByteArray bytes = profileBytes(profile);
    if (bytes.isEmpty())
        return;
    MemoryReadWrite data(bigEndian);
    data.Write(keywordFor(profile).append('\0').append(deflateMethod));
    Codecs::ZlibStream stream(&data);
    stream.write(reinterpret_cast<const uchar*>(bytes.constData()), int(bytes.size()));
    stream.finish();
    Chunk::write(*this, ChunkType::iCCP, data.Bytes());
}

} // namespace Nirax::Document::FileFormat
