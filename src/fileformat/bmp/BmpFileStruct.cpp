// The headers, the palette and the profile.
#include "fileformat/bmp/BmpFileStruct.h"

#include "datastorage/color/ProfileRegistry.h"
#include "fileformat/EmbeddedProfile.h"
#include "fileformat/SizeGuard.h"

namespace Nirax::Document::FileFormat {
namespace {

constexpr std::size_t mostColors = 256;

} // namespace

BmpFileStruct::BmpFileStruct(QIODevice* device) : BaseReadWrite(device, littleEndian) {
    device->seek(0);
}

void BmpFileStruct::GetFileHeader() {
    require(Seek(bmpSignature.size()), ErrorText::ReadError);
    header.fileSize = ReadLong();
    ReadLong(); // Reserved.
    header.pixelOffset = ReadLong();
}

void BmpFileStruct::GetInfoHeader() {
    require(Seek(BmpHeader::infoPosition), ErrorText::ReadError);
    header.infoSize = ReadLong();
    const bool core = header.infoSize == BmpHeader::Core;
    require(core || header.infoSize >= BmpHeader::Shortest, ErrorText::DamagedFile);
    require(Holds(BmpHeader::infoPosition, header.infoSize), ErrorText::ReadError);

    const auto side = [&]() -> qint64 { return core ? ReadWord() : ReadValue<qint32>(); };
    const qint64 width = side(), height = side();
    header.size = checkedImageSize(width, std::abs(height));
    header.topDown = height < 0;
    ReadWord(); // The number of planes.
    header.bitsPerPixel = ReadWord();
    if (header.infoSize >= BmpHeader::Plain) {
        header.compression = BmpHeader::Compression(ReadLong());
        ReadLong(); // The bytes of all rows.
        header.xPerMetre = ReadLong();
        header.yPerMetre = ReadLong();
        header.colorsUsed = ReadLong();
    }
    GetPalette();
}

void BmpFileStruct::GetPalette() {
    m_grayPalette = false;
    if (header.bitsPerPixel > 8)
        return;
    const bool core = header.infoSize == BmpHeader::Core;
    const quint64 start = quint64(BmpHeader::infoPosition) + header.infoSize, entryBytes = core ? 3 : 4;
    quint64 count = header.colorsUsed != 0 ? header.colorsUsed : 1u << header.bitsPerPixel;
    if (core && header.pixelOffset > start) // Its palette tells its length only by where the rows begin.
        count = std::min(count, (header.pixelOffset - start) / entryBytes);
    require(Holds(start, count * entryBytes) && Seek(qint64(start)), ErrorText::ReadError);

    // Indices reach only the first entries; those beyond still decide whether the palette is grey.
    m_palette.clear();
    m_grayPalette = count >= mostColors;
    for (quint64 i = 0; i < count; ++i) {
        const Private::RGBQUAD entry{GetChar(), GetChar(), GetChar(), core ? uchar(0) : GetChar()};
        m_grayPalette = m_grayPalette && entry.blue == entry.green && entry.green == entry.red;
        if (i < mostColors)
            m_palette.push_back(entry);
    }
}

bool BmpFileStruct::IsGray() const {
    return m_grayPalette;
}

Resolution BmpFileStruct::GetResolution() const {
    if (header.xPerMetre == 0 || header.yPerMetre == 0)
        return {};
    return {header.xPerMetre / 100.0, header.yPerMetre / 100.0, Resolution::Centimetre};
}

bool BmpFileStruct::LoadICCProfile(SmartPtr<cProfile>& profile) {
    constexpr quint32 srgb = CMM::Signature("sRGB"), embedded = CMM::Signature("MBED");
    quint64 spaceField = 70, profileFields = 126;
    if (header.infoSize < BmpHeader::WithProfile)
        return false;
    try {
        const quint32 type = ReadLong(spaceField);
        if (type == srgb) {
            profile = DataStorage::DefaultProfile(ColorSpace::RGB);
            return true;
        }
        if (type != embedded)
            return false;
        const quint64 start = quint64(BmpHeader::infoPosition) + ReadLong(profileFields);
        const quint32 length = ReadLong(profileFields);
        const QByteArray bytes = Holds(start, length) && Seek(qint64(start)) ? Read(length) : QByteArray();
        profile = makeSmart<cProfile>();
        return !bytes.isEmpty()
               && profile->Load(reinterpret_cast<const uchar*>(bytes.constData()), std::size_t(bytes.size()));
    } catch (...) {
        return false;
    }
}

SmartPtr<cProfile> BmpFileStruct::PictureProfile() {
    // One of another colour space cannot describe the pixels.
    SmartPtr<cProfile> profile;
    return LoadICCProfile(profile) ? profileOfSpace(profile, GetColorSpace())
                                   : DataStorage::DefaultProfile(GetColorSpace());
}

SmartPtr<cProfile> BmpFileStruct::ThumbnailProfile() {
    return profileOfPicture(PictureProfile(), GetColorSpace());
}

void BmpFileStruct::WriteHeader() {
    constexpr quint32 reserved = 0, notStated = 0;
    constexpr quint16 planes = 1;
    // Blue, green, red and alpha lie in the bytes of a pixel in turn. The colours are sRGB's; endpoints and gammas
    // only count for a calibrated space.
    constexpr quint32 colorMasks[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    constexpr quint32 srgb = CMM::Signature("sRGB");
    constexpr int endpointAndGammaLongs = 12;
    const bool alpha = header.bitsPerPixel == 32;
    const auto compression = alpha ? BmpHeader::Compression::BitFields : header.compression;

    require(Seek(0), ErrorText::WriteError);
    Write(bmpSignature);
    for (const quint32 field :
         {header.fileSize, reserved, header.pixelOffset, quint32(alpha ? BmpHeader::WithColorSpace : BmpHeader::Plain)})
        WriteLong(field);
    WriteValue<qint32>(header.size.width);
    WriteValue<qint32>(header.topDown ? -header.size.height : header.size.height);
    WriteWord(planes);
    WriteWord(quint16(header.bitsPerPixel));
    for (const quint32 field :
         {quint32(compression), notStated, header.xPerMetre, header.yPerMetre, header.colorsUsed, notStated})
        WriteLong(field);
    if (!alpha)
        return;
    for (const quint32 mask : colorMasks)
        WriteLong(mask);
    WriteLong(srgb);
    for (int i = 0; i < endpointAndGammaLongs; ++i)
        WriteLong(notStated);
}

} // namespace Nirax::Document::FileFormat
