#include "support/Pictures.h"

#include "fileformat/FileFormatManager.h"
#include "fileformat/MemoryReadWrite.h"
#include "settings/AppSettings.h"
#include "support/Files.h"
#include "support/Planes.h"
#include "support/Target.h"

#include <QImage>

namespace Nirax::Fuzz {
namespace {

/// A few bytes can rightly stand for a large picture, which takes its time. Such a load gets as far as its allocations
/// and its first rows, and is then cancelled.
class Impatience : public ProgressData {
public:
    explicit Impatience(bool impatient) : m_stepsLeft(impatient ? 4 : std::numeric_limits<int>::max()) {}

    void addStep(int count) override {
        ProgressData::addStep(count);
        if (--m_stepsLeft <= 0)
            stopFlag = true;
    }

private:
    std::atomic<int> m_stepsLeft;
};

bool isLarge(qint64 width, qint64 height) {
    return width * height > 128 * 128;
}

struct SilentRegistry : FileFormatManager {
    SilentRegistry() : FileFormatManager(/*native*/ true, /*psd*/ true, /*raw*/ true, /*images*/ true, /*hdr*/ true) {}
};

std::vector<PixelPlane> seedPictures() {
    using enum ChannelType;
    const ISize size(19, 17);
    const auto noise = [&](ColorSpace space, bool alpha, ChannelType type) {
        return Test::seededPlane(standardChannels(space, alpha), type, size, 1);
    };
    const std::uint32_t colors[] = {0xff000000, 0xffff8000, 0x800080ff, 0xffffffff};
    const PixelPlane indexed(Test::channelOf<uchar>(size, [](int x, int y) { return (x / 5 + y) % 4; }),
                             DataStorage::PalettePtr(new DataStorage::DataPalette(colors)), {});
    return {noise(ColorSpace::RGB, false, UInt8),
            noise(ColorSpace::RGB, true, UInt8),
            noise(ColorSpace::RGB, true, UInt16),
            noise(ColorSpace::RGB, false, Float),
            noise(ColorSpace::Gray, false, UInt8),
            noise(ColorSpace::Gray, true, UInt16),
            noise(ColorSpace::CMYK, false, UInt8),
            noise(ColorSpace::Lab, false, UInt16),
            indexed};
}

/// Empty when the format refuses the picture.
QByteArray written(const char* extension, const PixelPlane& plane, const shared_ptr<MetaData>& metaData,
                   const std::function<void(FileSaveOptionsBase&)>& adjust = {}) {
    const SilentRegistry registry;
    MemoryDevice file;
    const SaveOptionsPtr options = registry.GetNativeSaveOptions(&file.buffer, extension, plane, metaData);
    if (!options)
        return {};
    if (adjust)
        adjust(*options);
    options->OptionsToLostFeatures();
    return registry.Save(options) ? file.buffer.data() : QByteArray();
}

/// What a file dialog asks of a file.
void browse(const FileFormatManager& registry, const QString& path, bool large) {
    constexpr unsigned thumbnailSize = 16;
    registry.GetThumbnailSizes(path);
    auto metaData = makeShared<MetaData>();
    registry.LoadMetaInfo(path, metaData);
    QImage thumbnail;
    Impatience progress(large);
    registry.LoadThumbnail(path, thumbnail, thumbnailSize, &progress);
}

void saveAndLoadAgain(const char* extension, const PixelPlane& plane, const shared_ptr<MetaData>& metaData) {
    const QByteArray bytes = written(extension, plane, metaData);
    if (bytes.isEmpty())
        return;
    MemoryDevice file(bytes);
    PixelPlane again;
    auto metaDataAgain = makeShared<MetaData>();
    insist(SilentRegistry().LoadPlane(&file.buffer, extension, again, metaDataAgain), "a saved file loads");
    insist(again.size() == plane.size(), "a saved file keeps its size");
}

} // namespace

shared_ptr<MetaData> seedMetaData() {
    auto metaData = makeShared<MetaData>();
    MetaData& values = *metaData.rw();
    values.SetValue("/STD", "Author", "Ada Author");
    values.SetValue("/STD", "DateTime", QDateTime(QDate(2020, 2, 29), QTime(12, 0)));
    values.SetValue("/EXIF", "FNumber", 2.8);
    values.SetValue("/EXIF", "UserComment", "A comment");
    values.SetValue("/GPS", "GPSLatitude", QVariantList{64.0, 8.0, 47.5});
    values.SetValue("/IPTC", "City", "Reykjavik");
    values.SetValue("/IPTC", "Keywords", QVariantList{"light", "lines"});
    values.SetValue("/XMP", "XMP", QByteArray("<x:xmpmeta xmlns:x='adobe:ns:meta/'/>"));
    return metaData;
}

QByteArrayList writtenPictures(const char* extension, const std::function<void(FileSaveOptionsBase&)>& adjust) {
    QByteArrayList files;
    for (const PixelPlane& plane : seedPictures()) {
        files.append(written(extension, plane, files.isEmpty() ? seedMetaData() : shared_ptr<MetaData>(), adjust));
        applicationSettings().clear(); // Else the next save would start from these options.
    }
    files.removeAll(QByteArray());
    return files;
}

bool attackPicture(const char* extension, const QByteArray& bytes) {
    const SilentRegistry registry;
    const QString path = asFile(QString("input.") + extension, bytes);
    ImageInfoStruct info;
    const bool large = !registry.GetImageInfo(path, info) || isLarge(info.width, info.height);

    // Doing everything to every input would cost most of the speed, so its contents choose.
    enum Errand { Browse, Preview, Save, Errands };
    constexpr std::array writers{"bmp", "hdr", "jpg", "png", "tif"};
    const std::size_t choice = qHash(bytes), errand = choice % Errands;
    if (errand == Browse)
        browse(registry, path, large);

    PixelPlane plane;
    auto metaData = makeShared<MetaData>();
    QImage preview;
    Impatience progress(large);
    if (!registry.LoadPlane(path, plane, metaData, errand == Preview ? &preview : nullptr, &progress))
        return false;
    insist(!plane.isEmpty(), "a loaded picture has pixels");
    if (errand == Save && !isLarge(plane.width(), plane.height()))
        saveAndLoadAgain(writers[choice % writers.size()], plane, metaData);
    return true;
}

} // namespace Nirax::Fuzz
