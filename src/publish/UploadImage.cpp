#include "publish/UploadImage.h"

#include "datastorage/resample/Rescale.h"
#include "fileformat/MemoryReadWrite.h"
#include "fileformat/jpeg/FileSaveOptionsJpeg.h"
#include "fileformat/png/FileSaveOptionsPNG.h"

#include <algorithm>
#include <cmath>

namespace Nirax::Publish {

using namespace DataStorage;
using namespace Document::FileFormat;

PixelPlane uploadPlane(const DataPyramid& pyramid, QSize limit, QString& error, ProgressData* progress) {
    const PixelPlane first(pyramid.level(0));
    const ISize size = first.size();
    if (limit.width() <= 0 || limit.height() <= 0 || (limit.width() >= size.width && limit.height() >= size.height))
        return first;

    // The cubic filter reads the smallest level that is still at least half as large as the limit, so that it never
    // shrinks by much more than half.
    int level = 0;
    for (ISize side = size;
         (side.width > 2 * limit.width() || side.height > 2 * limit.height()) && level + 1 < pyramid.levelCount();
         ++level)
        side = {side.width / 2, side.height / 2};
    const PixelPlane source = level == 0 ? first : PixelPlane(pyramid.level(level));

    const double scale = std::max(double(size.width) / limit.width(), double(size.height) / limit.height());
    const ISize targetSize{std::clamp(int(size.width / scale), 1, limit.width()),
                           std::clamp(int(size.height / scale), 1, limit.height())};
    PixelPlane target(first.channelSet(), first.channelType(), targetSize, first.profile());
    if (!rescaleBSpline(source, target, progress)) {
        error = QStringLiteral("The picture could not be made smaller for the upload.");
        return {};
    }
    return target;
}

QByteArray encodeUpload(const PixelPlane& plane, const QString& format,
                        const Document::shared_ptr<Document::MetaData>& metaData, QString& error,
                        ProgressData* progress) {
    FileFormatManager manager;
    MemoryDevice file;
    const SaveOptionsPtr options = manager.GetNativeSaveOptions(&file.buffer, format, plane, metaData);
    if (!options) {
        error = manager.LastError().isEmpty() ? QStringLiteral("The picture cannot be saved as %1.").arg(format)
                                              : manager.LastError();
        return {};
    }
    // The publishing value holds for this encoding only: the options store the user's own value again as they go.
    unsigned* field = nullptr;
    unsigned value = 0;
    if (auto* jpeg = dynamic_cast<FileSaveOptionsJpeg*>(&*options)) {
        field = &jpeg->quality;
        value = publishJpegQuality;
    } else if (auto* png = dynamic_cast<FileSaveOptionsPNG*>(&*options)) {
        field = &png->compression;
        value = publishPngCompression;
    }
    const unsigned users = field ? *field : 0;
    if (field)
        *field = value;
    options->OptionsToLostFeatures();
    const bool saved = manager.Save(options, progress);
    if (field)
        *field = users;
    if (!saved || file.buffer.data().isEmpty()) {
        error =
            manager.LastError().isEmpty() ? QStringLiteral("The picture could not be encoded.") : manager.LastError();
        return {};
    }
    return file.buffer.data();
}

} // namespace Nirax::Publish
