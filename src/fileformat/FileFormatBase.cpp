#include "fileformat/FileFormatBase.h"

#include "settings/AppSettings.h"
#include "settings/AppVars.h"

namespace Nirax::Document::FileFormat {

bool FileFormatBase::GetImageInfo(QIODevice*, ImageInfoStruct&) const {
    return false;
}

std::list<ISize> FileFormatBase::GetThumbnailSizes(QIODevice*) const {
    return {};
}

bool FileFormatBase::LoadThumbnail(QIODevice*, QImage&, unsigned, ProgressData*) const {
    return fail(ErrorText::BadFileFormat);
}

bool FileFormatBase::LoadMask(QIODevice*, SharedPtr<DataChannel>&) const {
    return false;
}

bool FileFormatBase::LoadRawData(QIODevice*, PixelPlane&, SmartPtr<cProfile>&, shared_ptr<MetaData>&,
                                 ProgressData*) const {
    return false;
}

SaveOptionsPtr FileFormatBase::MakeSaveOptions(const PixelPlane& plane, const shared_ptr<MetaData>& metaData,
                                               bool withPanel) const {
    Caps caps;
    LostFeatures lost;
    CollectFeatures(plane, plane.profile(), metaData, caps, lost);
    const auto create = withPanel ? &FileFormatBase::CreateSaveOptions : &FileFormatBase::CreateNativeSaveOptions;
    return (this->*create)(plane.channelSet().colorSpace(), plane.colorChannelType(), plane.size(), caps, lost);
}

void FileFormatBase::FinalizeSaveOptions(SaveOptionsPtr& options, const PixelPlane& plane, const SmartPtr<cProfile>&,
                                         const shared_ptr<MetaData>& metaData) const {
    options->plane = plane;
    options->metaData = metaData;
}

QString FileFormatBase::LastError() const {
    const std::lock_guard lock(m_errorLock);
    return m_lastError;
}

void FileFormatBase::ClearLastError() const {
    const std::lock_guard lock(m_errorLock);
    m_lastError.clear();
}

bool FileFormatBase::fail(const QString& text) const {
    const std::lock_guard lock(m_errorLock);
    m_lastError = text;
    return false;
}

bool FileFormatBase::guarded(const char* operation, const std::function<void()>& body) const {
    try {
        body();
        return true;
    } catch (const FileFormatError& error) {
        fail(error.message());
    } catch (...) {
        fail(ErrorText::UnknownException);
    }
    if (const QString text = LastError(); operation && text != errorText(ErrorText::BadFileFormat))
        qCritical("%s() : exception caught %s\n", operation, qUtf8Printable(text));
    return false;
}

void CheckMonotone(DataChannel& channel) {
    for (int tile = 0; tile < channel.tileCount(); ++tile)
        channel.isTileMonotone(tile);
}

void CheckMonotone(PixelPlane& plane) {
    for (const Channel channel : plane.channelSet())
        CheckMonotone(*plane.channelReadWrite(channel));
}

const QByteArray& NiraxSoftware() {
    static const QByteArray software = (AppVars::applicationName() + ' ' + AppVars::applicationVersion()).toLatin1();
    return software;
}

int screenResolution() {
    constexpr int fallback = 72;
    const int stored = applicationSettings().value("Units/ScreenResolution").toInt();
    return stored > 0 ? stored : fallback;
}

} // namespace Nirax::Document::FileFormat
