#include "fileformat/FileFormatBase.h"

#include "settings/AppSettings.h"
#include "settings/AppVars.h"

namespace Nirax::Document::FileFormat {
namespace {

/// Every raw reader leaves the camera's maker, model and exposure in its development record. Where the file gave them
/// in no standard section as well (a CIFF heap gives none), no writer takes them over: the save loses them whatever
/// the user keeps, and its options say so.
void noteCameraDataThatNoWriterKeeps(FileSaveOptionsBase& options, const MetaData& metaData) {
    const auto named = [&](const char* key) { return !metaData.GetValue("/TMP/FILTER_Raw", key).toString().isEmpty(); };
    if (options.caps.testFlag(eBaseCaps::Exif) || !(named("Make") || named("Model")))
        return;
    options.caps |= eBaseCaps::Exif;
    options.unstorable |= eBaseCaps::Exif;
    options.lost |= eLostFeatures::Exif;
}

} // namespace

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
                                               bool native) const {
    Caps caps;
    LostFeatures lost;
    CollectFeatures(plane, plane.profile(), metaData, caps, lost);
    const auto create = native ? &FileFormatBase::CreateNativeSaveOptions : &FileFormatBase::CreateSaveOptions;
    SaveOptionsPtr options =
        (this->*create)(plane.channelSet().colorSpace(), plane.colorChannelType(), plane.size(), caps, lost);
    if (options && metaData)
        noteCameraDataThatNoWriterKeeps(*options, *metaData);
    return options;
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
    m_lastWarning.clear();
}

QString FileFormatBase::LastWarning() const {
    const std::lock_guard lock(m_errorLock);
    return m_lastWarning;
}

bool FileFormatBase::fail(const QString& text) const {
    const std::lock_guard lock(m_errorLock);
    m_lastError = text;
    return false;
}

void FileFormatBase::warn(const QString& text) const {
    const std::lock_guard lock(m_errorLock);
    if (text.isEmpty() || m_lastWarning.split(u'\n').contains(text))
        return;
    m_lastWarning += (m_lastWarning.isEmpty() ? QString() : QStringLiteral("\n")) + text;
}

bool FileFormatBase::runGuarded(const char* operation, const std::function<bool()>& body) const {
    try {
        return body();
    } catch (const FileFormatError& error) {
        fail(error.message());
        if (operation)
            qCritical("%s() : exception caught %s\n", operation, error.message().toLocal8Bit().constData());
    } catch (...) {
        fail(ErrorText::UnknownException);
        if (operation)
            qCritical("%s() : exception caught\n", operation);
    }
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
    // Only the program's own application holds the user's store; under any other the default stands.
    constexpr int fallback = 72;
    if (!ownApplicationRunning())
        return fallback;
    const int stored = applicationSettings().value("Units/ScreenResolution", fallback).toInt();
    // A resolution of zero or less would be written into headers as nonsense.
    return stored > 0 ? stored : fallback;
}

} // namespace Nirax::Document::FileFormat
