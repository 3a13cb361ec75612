// A small format for testing the registry: its extension as a signature, the size, and 8-bit RGB rows.
#pragma once

#include "datastorage/transfer/Transfer.h"
#include "fileformat/BaseReadWrite.h"
#include "fileformat/FileFormatManager.h"
#include "fileformat/ProgressHelper.h"
#include "fileformat/SizeGuard.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"

namespace Nirax::Test {

using namespace Document;
using namespace Document::FileFormat;

class ToyFormat : public FileFormatBase {
public:
    ToyFormat(const char* extension, const char* filter, Caps caps, unsigned maxSide = 1000)
        : m_extension(extension), m_filter(filter), m_caps(caps), m_maxSide(maxSide) {}

    const char* Extension() const override { return m_extension; }
    const char* SupportedExtensions() const override { return m_filter; }
    bool CanLoadFile(QIODevice* device) const override { return device->read(m_extension.size()) == m_extension; }
    Caps BaseCaps() const override { return m_caps; }
    unsigned MaxImageDimension() const override { return m_maxSide; }
    eFileType FileFormatType() const override { return eFileType::Jpeg; }

    ColorSpace TrueColorSpace(ColorSpace) const override { return ColorSpace::RGB; }
    ChannelType TrueChannelType(ChannelType) const override { return ChannelType::UInt8; }
    ChannelSet TrueChannelSet(const ChannelSet&) const override { return rgb; }

    bool LoadPlane(QIODevice* device, PixelPlane& plane, SmartPtr<cProfile>&, shared_ptr<MetaData>&, QImage*,
                   ProgressData*) const override {
        return guarded([&] {
            require(CanLoadFile(device), ErrorText::BadFileFormat);
            BaseReadWrite file(device, bigEndian);
            const quint16 width = file.ReadWord();
            PixelPlane loaded(rgb, ChannelType::UInt8, checkedImageSize(width, file.ReadWord()));
            const QByteArray pixels = file.ReadAll();
            require(pixels.size() == loaded.size().area() * 3, ErrorText::ReadError);
            setData(loaded, loaded.rect(), pixels.data(), width * 3, loaded.pixelFormat());
            plane.swap(loaded);
        });
    }

    bool LoadMetaInfo(QIODevice* device, shared_ptr<MetaData>&) const override { return CanLoadFile(device); }

    SaveOptionsPtr CreateNativeSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                           LostFeatures lost) const override {
        return makeSmart<FileSaveOptionsJpeg>(this, space, type, caps, lost);
    }

    SaveOptionsPtr CreateSaveOptions(ColorSpace space, ChannelType type, const ISize&, Caps caps,
                                     LostFeatures lost) const override {
        return makeSmart<FileSaveOptionsJpeg>(this, space, type, caps, lost);
    }

    bool Save(const SaveOptionsPtr& options, ProgressData* progress) const override {
        return guarded([&] {
            const PixelPlane& plane = options->plane;
            BaseReadWrite file(options->device, bigEndian);
            file.Write(m_extension);
            file.WriteWord(quint16(plane.width()));
            file.WriteWord(quint16(plane.height()));
            QByteArray row(plane.width() * 3, 0);
            for (int y = 0; y < plane.height(); ++y) {
                getData(plane, {0, y, plane.width(), y + 1}, row.data(), 0, {rgb, ChannelType::UInt8});
                file.Write(row);
                ProgressHelper(progress).NextStep();
            }
        });
    }

    static constexpr ChannelSet rgb{Channel::Red, Channel::Green, Channel::Blue};

private:
    QByteArray m_extension;
    const char* m_filter;
    Caps m_caps;
    unsigned m_maxSide;
};

/// "cam" only loads, "one" stores nothing but pixels, and "two" keeps profiles but takes only small pictures.
inline FormatList toyFormats() {
    FormatList formats;
    formats.push_back(std::make_unique<ToyFormat>("cam", "Camera(*.cam)", Caps()));
    formats.push_back(std::make_unique<ToyFormat>("one", "First (*.one *.uno)", eBaseCaps::Save));
    formats.push_back(std::make_unique<ToyFormat>("two", "Second (*.two)", eBaseCaps::Save | eBaseCaps::Profile, 100));
    return formats;
}

} // namespace Nirax::Test
