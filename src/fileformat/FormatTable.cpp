#include "fileformat/FormatTable.h"

#include "fileformat/bmp/FileFormatBMP.h"
#include "fileformat/hdr/FileFormatHDR.h"
#include "fileformat/jpeg/FileFormatJpeg.h"
#include "fileformat/native/FileFormatNirax.h"
#include "fileformat/png/FileFormatPNG.h"
#include "fileformat/psd/FileFormatPSD.h"
#include "fileformat/raw/UnopenedRaw.h"
#include "fileformat/raw/canon/FileFormatCr2.h"
#include "fileformat/raw/canon/FileFormatCrw.h"
#include "fileformat/raw/dng/FileFormatDng.h"
#include "fileformat/raw/kdc/FileFormatKdc.h"
#include "fileformat/raw/mos/FileFormatMos.h"
#include "fileformat/raw/raf/FileFormatRaf.h"
#include "fileformat/raw/rw2/FileFormatRw2.h"
#include "fileformat/raw/srw/FileFormatSrw.h"
#include "fileformat/tiff/FileFormatTiff.h"

namespace Nirax::Document::FileFormat {
namespace {

struct FormatRow {
    bool FormatSwitches::*family;
    std::unique_ptr<FileFormatBase> (*make)();
};

template <class Format>
constexpr FormatRow row(bool FormatSwitches::*family) {
    return {family, []() -> std::unique_ptr<FileFormatBase> { return std::make_unique<Format>(); }};
}

// The order: native; PSD, PSB; CRW, CR2, RW2, ORF, NEF, ARW, SRW, PEF, RAF, DNG, KDC, MOS; PNG, BMP, JPEG, TIFF; HDR.
constexpr FormatRow formatTable[] = {
    row<FileFormatNirax>(&FormatSwitches::native), // before all others, as its files are the program's own
    row<FileFormatPSD>(&FormatSwitches::psd),     row<FileFormatPSB>(&FormatSwitches::psd),
    row<FileFormatCRW>(&FormatSwitches::raw),     row<FileFormatCr2>(&FormatSwitches::raw),
    row<FileFormatRw2>(&FormatSwitches::raw),     row<FileFormatOrf>(&FormatSwitches::raw),
    row<FileFormatNef>(&FormatSwitches::raw),     row<FileFormatArw>(&FormatSwitches::raw),
    row<FileFormatSRW>(&FormatSwitches::raw),     row<FileFormatPef>(&FormatSwitches::raw),
    row<FileFormatRaf>(&FormatSwitches::raw),     row<FileFormatDng>(&FormatSwitches::raw),
    row<FileFormatKdc>(&FormatSwitches::raw),     row<FileFormatMos>(&FormatSwitches::raw),
    row<FileFormatPNG>(&FormatSwitches::images),  row<FileFormatBMP>(&FormatSwitches::images),
    row<FileFormatJpeg>(&FormatSwitches::images), row<FileFormatTiff>(&FormatSwitches::images),
    row<FileFormatHDR>(&FormatSwitches::hdr),
};

} // namespace

FormatList makeFormats(const FormatSwitches& switches) {
    FormatList formats;
    for (const FormatRow& format : formatTable)
        if (switches.*format.family)
            formats.push_back(format.make());
    return formats;
}

} // namespace Nirax::Document::FileFormat
