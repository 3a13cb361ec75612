#include "fileformat/tiff/TiffFileStruct.h"

#include "fileformat/Orientation.h"
#include "fileformat/tiff/codec/TiffCCITTCodecs.h"
#include "fileformat/tiff/codec/TiffJpegCodec.h"
#include "fileformat/tiff/codec/TiffJpegStreamCodec.h"
#include "fileformat/tiff/codec/TiffSGILogCodecs.h"
#include "fileformat/tiff/codec/TiffStreamCodecs.h"
#include "fileformat/tiff/codec/TiffThunderScanCodec.h"
#include "fileformat/tiff/codec/TiffYCbCrCodec.h"

#include <optional>

namespace Nirax::Document::FileFormat {
namespace {

/// Nothing for a directory that does not say what it holds.
std::optional<bool> isMainImage(const PContainerNode& directory, const char* prefix) {
    const QVariant kind = directory.GetDataNode("NewSubfileType").GetValue();
    if (!directory.Name().startsWith(prefix) || !kind.isValid())
        return std::nullopt;
    return (kind.toUInt() & (ImageKind::Reduced | ImageKind::Mask)) == 0;
}

PContainerNode mainDirectory(const PContainerNode& root) {
    const PContainerNode chain = root.FindContainer("/TMP");
    for (const PContainerNode& directory : chain->containers) {
        const std::optional<bool> main = isMainImage(directory, "IFD");
        if (!main)
            continue;
        if (*main)
            return directory;
        for (const PContainerNode& child : directory->containers)
            if (isMainImage(child, "SubIFD").value_or(false))
                return child;
    }
    return chain.GetSubContainer("IFD0");
}

template <class Codec>
std::shared_ptr<Codecs::BaseCodec> make(TiffFileStruct* file) {
    return std::make_shared<Codec>(file);
}

/// The tables come from the tag "JPEGTables", else from the old style's offsets, else from each chunk.
std::shared_ptr<Codecs::BaseCodec> makeJpegDecoder(TiffFileStruct* file) {
    const TiffDirectory& image = file->Directory();
    if (!image.jpegTables.isEmpty())
        return std::make_shared<Codecs::TiffJpegCodec>(file, image.jpegTables);
    if (!image.jpegQTables.empty() && !image.jpegDCTables.empty() && !image.jpegACTables.empty())
        return std::make_shared<Codecs::TiffJpegCodec>(file, image.jpegQTables, image.jpegDCTables, image.jpegACTables);
    return make<Codecs::TiffJpegCodec>(file);
}

std::shared_ptr<Codecs::BaseCodec> makeDecoder(TiffFileStruct* file) {
    using namespace Codecs;
    using namespace TiffCompression;
    const bool ycbcr = file->Directory().photometric == TiffPhotometric::YCbCr;
    const bool logL = file->Directory().photometric == TiffPhotometric::LogL;
    switch (file->Directory().compression) {
    case None: return ycbcr ? make<TiffYCbCrCodec>(file) : make<TiffCodec>(file);
    case CcittRle: return make<TiffCCITTRLECodec>(file);
    case CcittRlew: return make<TiffCCITTRLEWCodec>(file);
    case CcittT4: return make<TiffCCITT_T4Codec>(file);
    case CcittT6: return make<TiffCCITT_T6Codec>(file);
    case Lzw: return ycbcr ? make<TiffLZWYCbCrCodec>(file) : make<TiffLZWCodec>(file);
    case OldJpeg: return makeJpegDecoder(file);
    case Jpeg:
        return TiffJpegStreamCodec::takes(file->Directory()) ? make<TiffJpegStreamCodec>(file) : makeJpegDecoder(file);
    case Deflate:
    case OldDeflate: return make<TiffZipCodec>(file);
    case PackBits: return make<TiffPackBitsCodec>(file);
    case ThunderScan: return make<TiffThunderScanCodec>(file);
    case SgiLog: return logL ? make<TiffSGILogCodec>(file) : make<TiffSGILog32Codec>(file);
    case SgiLog24: return make<TiffSGILog24Codec>(file);
    default: return file->GetCodec();
    }
}

} // namespace

TiffFileStruct::TiffFileStruct(QIODevice* device, quint16 byteOrder) : TagsFileStruct(device, byteOrder) {
    require(device, QT_TRANSLATE_NOOP("FileFormat", "Can not create TiffFileStruct!"));
}

bool TiffFileStruct::ReadMetaData(PContainerNode root) {
    if (!TagsFileStruct::ReadMetaData(root) || !SetDirectory(mainDirectory(root), Orientation::AsStored))
        return false;
    StartAtChunk(0);
    return true;
}

void TiffFileStruct::SetCodec() {
    SetCodec(makeDecoder(this));
}

void TiffFileStruct::StartAtChunk(unsigned index) {
    nextChunk = index;
    rowsInStrip = rowsPerStrip;
}

bool TiffFileStruct::startChunk() {
    if (nextChunk >= chunkOffsets.size() || !Seek(chunkOffsets[nextChunk++]))
        return false;
    GetCodec()->Reset();
    return true;
}

bool TiffFileStruct::startRow() {
    if (rowsInStrip != rowsPerStrip) {
        ++rowsInStrip;
        return true;
    }
    rowsInStrip = 1;
    return startChunk();
}

} // namespace Nirax::Document::FileFormat
