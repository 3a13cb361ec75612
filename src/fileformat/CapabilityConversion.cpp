// What a picture has that a format might lose, and its conversion to what the format stores.
#include "cmm/FixedPoint.h"
#include "datastorage/color/ColorTransfer.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/planes/Transparency.h"
#include "fileformat/FileFormatBase.h"

namespace Nirax::Document::FileFormat {
namespace {

using namespace DataStorage;

/// Whether the description is that of the space's built-in profile, or of a copy of it.
bool describesStandard(const QString& description, ColorSpace space) {
    switch (space) {
    case ColorSpace::Gray: return description == u"Gray D50 virtual profile";
    case ColorSpace::CMYK: return description == u"CMYK virtual profile";
    case ColorSpace::Lab: return description == u"Lab D50 identity";
    default: return description.startsWith(u"sRGB");
    }
}

Caps featuresOf(const MetaData& metaData) {
    Caps features;
    for (const shared_ptr<MetaDataSection>& section : metaData.GetSection("/")->Sections()) {
        const QByteArray& name = section->Name();
        if (name == "EXIF" || name == "IPTC" || name == "XMP" || name == "GPS")
            features |= eBaseCaps::Exif;
        else if (name == "STD" && (section->IsExistValue("Author") || section->IsExistValue("Copyright")))
            features |= eBaseCaps::Exif;
        else if (name != "STD" && name != "TEXT" && name != "TMP")
            features |= eBaseCaps::NiraxSpecific;
    }
    return features;
}

/// Copies the picture into an empty plane, whose colours are the standard ones of its space unless the profile is kept.
bool convertInto(PixelPlane& target, const PixelPlane& source, bool keepProfile) {
    const bool sameSpace = target.channelSet().colorSpace() == source.channelSet().colorSpace();
    if (const auto processing =
            sameSpace && keepProfile ? nullptr : tGetProcessingCMM(source, source.profile(), target, {})) {
        copy(target, source, processing.get(), source.rect(), {});
        copy(target, source, ChannelSet{Channel::Alpha}, source.rect(), {});
        return true;
    }
    if (!sameSpace)
        return false;
    copy(target, source, source.channelSet(ChannelFilter::ColorAndAuxiliary), source.rect(), {});
    target.setProfile(source.profile());
    target.setPalette(source.palette());
    return true;
}

/// Inks are absent from white, and Lab's two axes of colour have it in their middle.
template <class T>
T whiteOf(Channel channel) {
    if (channel >= Channel::Cyan && channel <= Channel::Black)
        return 0;
    if (channel == Channel::A || channel == Channel::B)
        return sizeof(T) == 1 ? T(CMM::LabV2Neutral >> 8) : convertSample<T>(CMM::LabV2Neutral);
    return fullScale<T>;
}

template <class T>
void tilePP_applyAlpha(DataChannel& color, const DataChannel& alpha, T white) {
    for (int index = 0; index < alpha.tileCount(); ++index) {
        T uniform{};
        if (alpha.isTileMonotone(index, &uniform) && uniform == fullScale<T>)
            continue;
        const DataChannel::TileReadOnly alphaTile(alpha, index);
        const DataChannel::TileReadWrite colorTile(color, index);
        T* samples = colorTile.samples<T>();
        std::transform(samples, samples + tileSamples, alphaTile.samples<T>(), samples,
                       [white](T sample, T opacity) { return composeOver(white, sample, opacity); });
    }
}

} // namespace

void FileFormatBase::VerificationProfile(SmartPtr<cProfile>& profile, ColorSpace space) {
    const QString* description = profile ? profile->Tag<QString>(CMM::icTagSignature::Description) : nullptr;
    if (!description || space == ColorSpace::None || space == ColorSpace::Indexed)
        return;
    if (describesStandard(*description, space) || ColorSpaceCMM2Nirax(profile->ColorSpace()) != space)
        profile = DefaultProfile(space);
}

void FileFormatBase::CollectFeatures(const PixelPlane& plane, const SmartPtr<cProfile>& profile,
                                     const shared_ptr<MetaData>& metaData, Caps& caps, LostFeatures& lost) const {
    const ColorSpace space = plane.channelSet().colorSpace();
    const ChannelType type = plane.colorChannelType();
    const bool keepsSpace = TrueColorSpace(space) == space;

    caps = metaData ? featuresOf(*metaData) : Caps();
    caps.setFlag(eBaseCaps::Alpha, hasTransparency(plane));
    caps.setFlag(eBaseCaps::Profile,
                 profile && keepsSpace && (space == ColorSpace::CMYK || profile != DefaultProfile(space)));

    lost = {};
    lost.setFlag(eLostFeatures::ColorSpace, !keepsSpace);
    lost.setFlag(eLostFeatures::BitDepth, TrueChannelType(type) != type);
    for (const eBaseCaps feature : {eBaseCaps::Alpha, eBaseCaps::Profile, eBaseCaps::Exif, eBaseCaps::NiraxSpecific})
        lost.setFlag(lossOf(feature), caps.testFlag(feature) && !BaseCaps().testFlag(feature));
}

bool FileFormatBase::ConvertDataToCaps(const SaveOptionsPtr& options) const {
    return guarded("FileFormatBase::ConvertDataToCaps", [&] {
        PixelPlane& plane = options->plane;
        const bool keepProfile = options->Keeps(eBaseCaps::Profile);
        const bool dropProfile = options->caps.testFlag(eBaseCaps::Profile) && !keepProfile;
        if (dropProfile
            || options->lost.testAnyFlags(eLostFeatures::Profile | eLostFeatures::ColorSpace
                                          | eLostFeatures::BitDepth)) {
            const ChannelSet present = plane.channelSet(ChannelFilter::ColorAndAuxiliary);
            const ChannelSet alpha{Channel::Alpha};
            PixelPlane converted((TrueChannelSet(present) - alpha) | (present & alpha),
                                 TrueChannelType(plane.colorChannelType()), plane.size());
            require(convertInto(converted, plane, keepProfile), ErrorText::UnsupportedColorSpace);
            plane.swap(converted);
        }
        if (options->lost.testFlag(eLostFeatures::Alpha))
            UniteWithWhite(plane);
    });
}

void FileFormatBase::UniteWithWhite(PixelPlane& plane) {
    const DataChannel* alpha = plane.channelReadOnly(Channel::Alpha);
    if (!alpha)
        return;
    withSampleType(plane.colorChannelType(), [&]<class T>(T) {
        const DataChannel opacity(*alpha, channelTypeOf<T>);
        for (const Channel channel : plane.channelSet(ChannelFilter::Color) - ChannelSet{Channel::Indexed})
            tilePP_applyAlpha(*plane.channelReadWrite(channel), opacity, whiteOf<T>(channel));
    });
    plane.dropChannel(Channel::Alpha);
}

} // namespace Nirax::Document::FileFormat
