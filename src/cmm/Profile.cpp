#include "cmm/Profile.h"

#include "cmm/Colorimetry.h"
#include "cmm/Lut.h"
#include "cmm/TagEncodings.h"

#include <memory>

namespace Nirax::CMM {

namespace {

using Tag = icTagSignature;

constexpr std::uint32_t EmbeddedProfileFlag = 1;

using TagHandler = void* (*)(void* data, std::uint32_t size);

// In the order of eTagAction.
template <class T>
constexpr std::array<TagHandler, 4> HandlersOf{
    [](void* object, std::uint32_t) -> void* { return new T(*static_cast<const T*>(object)); },
    [](void* object, std::uint32_t) -> void* {
        delete static_cast<T*>(object);
        return nullptr;
    },
    [](void* io, std::uint32_t size) -> void* {
        auto object = std::make_unique<T>();
        return ReadTag(*static_cast<const sTagIO*>(io), size, *object) ? object.release() : nullptr;
    },
    [](void* data, std::uint32_t) -> void* {
        const auto& io = *static_cast<const sTagIO*>(data);
        return WriteTag(io, *static_cast<const T*>(io.object)) ? io.object : nullptr;
    },
};

// In the order of eTagGroup.
constexpr std::array TagHandlerTable{HandlersOf<QString>,     HandlersOf<sCIEXYZ>,    HandlersOf<mat33real_t>,
                                     HandlersOf<cGammaTable>, HandlersOf<cLUT>,       HandlersOf<sCIExyYTriple>,
                                     HandlersOf<QDateTime>,   HandlersOf<sUnknownTag>};

QString UnlessWebAddress(const QString& text) {
    return text.contains(QLatin1String("http"), Qt::CaseInsensitive) ? QString() : text;
}

} // namespace

icTagSignature TableTagFor(icRenderingIntent intent, eUsedDirection direction) {
    // Absolute colorimetry uses the relative table; the white point is scaled between the profiles.
    constexpr Tag tags[3][4] = {{Tag::A2B0, Tag::A2B1, Tag::A2B2, Tag::A2B1},
                                {Tag::B2A0, Tag::B2A1, Tag::B2A2, Tag::B2A1},
                                {Tag::Preview0, Tag::Preview1, Tag::Preview2, Tag::Preview1}};
    return IsValidIntent(intent) ? tags[direction][int(intent)] : Tag::None;
}

eTagGroup TagGroupOf(icTagSignature signature) {
    const auto among = [signature](auto... tags) { return ((signature == tags) || ...); };
    using enum icTagSignature;
    if (among(Copyright, Description, DeviceModel, DeviceManufacturer, ViewingConditions, Target))
        return eTagGroup::Text;
    if (among(RedColorant, GreenColorant, BlueColorant, MediaWhite, MediaBlack))
        return eTagGroup::XYZ;
    if (among(Adaptation))
        return eTagGroup::Adaptation;
    if (among(RedCurve, GreenCurve, BlueCurve, GrayCurve))
        return eTagGroup::Curve;
    if (among(A2B0, A2B1, A2B2, B2A0, B2A1, B2A2, Gamut, Preview0, Preview1, Preview2))
        return eTagGroup::LUT;
    if (among(Chromaticity))
        return eTagGroup::Chromaticity;
    return among(CalibrationTime) ? eTagGroup::Date : eTagGroup::Unknown;
}

void* cProfile::Tag2ClassAction(icTagSignature signature, eTagAction action, void* data, std::uint32_t size) {
    return TagHandlerTable[int(TagGroupOf(signature))][int(action)](data, size);
}

cProfile::cProfile() = default;

cProfile::cProfile(const cProfile& other) : RefCounted(other), m_header(other.m_header), m_id(other.ProfileID()) {
    for (const auto& [signature, object] : other.m_tags)
        m_tags[signature] = Tag2ClassAction(signature, eTagAction::Copy, object);
}

cProfile::~cProfile() {
    for (const auto& [signature, object] : m_tags)
        Tag2ClassAction(signature, eTagAction::Free, object);
}

void cProfile::swap(cProfile& other) {
    std::swap(m_header, other.m_header);
    std::swap(m_tags, other.m_tags);
    std::swap(m_id, other.m_id);
}

cProfile::ID cProfile::ProfileID() const {
    const std::lock_guard lock(m_idMutex);
    return m_id;
}

void cProfile::SetProfileID(const unsigned char* sixteenBytes) {
    std::copy_n(sixteenBytes, m_id.size(), m_id.begin());
}

void cProfile::SetTag(icTagSignature signature, void* object, bool skipMemberUpdate) {
    Tag2ClassAction(signature, eTagAction::Free, std::exchange(m_tags[signature], object));
    if (!skipMemberUpdate)
        tagChanged(signature);
}

void cProfile::tagChanged(icTagSignature signature) {
    using enum icTagSignature;
    if (signature == MediaWhite || signature == MediaBlack || signature == Adaptation)
        InitMemberTags(signature);
}

// Version 4 stores both points adapted to the illuminant; the members hold them as measured.
void cProfile::InitMemberTags(icTagSignature signature) {
    using enum icTagSignature;
    if (signature == Adaptation && !IsVersion4())
        return;
    const auto stored = [this](icTagSignature tag, const sCIEXYZ& fallback) {
        const auto* point = Tag<sCIEXYZ>(tag);
        return point ? *point : fallback;
    };
    const bool white = signature != MediaBlack;
    const bool black = signature != MediaWhite;
    if (white)
        m_header.mediaWhite = stored(MediaWhite, D50);
    if (black)
        m_header.mediaBlack = stored(MediaBlack, {});

    mat33real_t adaptation, undo;
    if (!IsVersion4() || !ChromaticAdaptationMatrix(adaptation) || !adaptation.InverseTo(undo))
        return;
    if (white)
        m_header.mediaWhite = ToXYZ(undo * ToVector(m_header.mediaWhite));
    if (black)
        m_header.mediaBlack = ToXYZ(undo * ToVector(m_header.mediaBlack));
}

QString cProfile::Text(icTagSignature signature) const {
    const auto* text = Tag<QString>(signature);
    return text ? *text : QString();
}

QString cProfile::DisplayName() const {
    const auto joined = [](const QString& a, const QString& b) { return QStringLiteral("%1 - %2").arg(a, b); };
    const QString info = Text(icTagSignature::Description);
    const QString maker = UnlessWebAddress(Text(icTagSignature::DeviceManufacturer));
    if (!info.isEmpty() && !info.startsWith(QLatin1String("Copyrig")))
        return info.contains(maker, Qt::CaseInsensitive) ? info : joined(maker, info);

    const QString model = UnlessWebAddress(Text(icTagSignature::DeviceModel));
    return maker.isEmpty() || model.size() > 30 || model.startsWith(maker.left(8)) ? model : joined(model, maker);
}

bool cProfile::GetColorants(sCIEXYZTriple& colorants) const {
    const auto* red = Tag<sCIEXYZ>(icTagSignature::RedColorant);
    const auto* green = Tag<sCIEXYZ>(icTagSignature::GreenColorant);
    const auto* blue = Tag<sCIEXYZ>(icTagSignature::BlueColorant);
    if (!red || !green || !blue)
        return false;
    colorants = {*red, *green, *blue};
    return true;
}

bool cProfile::IsIntentSupported(icRenderingIntent intent, eUsedDirection direction) const {
    if (DeviceClass() == icProfileClassSignature::Link)
        return intent == RenderingIntent();
    if (direction < UsedAsInput || direction > UsedAsProof) {
        qCritical("Unexpected direction (%d)\n", direction);
        return false;
    }
    return IsValidIntent(intent) && (HasTag(TableTagFor(intent, direction)) || IsMatrixShaper());
}

bool cProfile::IsMatrixShaper() const {
    using enum icTagSignature;
    if (ColorSpace() == icColorSpaceSignature::Gray)
        return HasTag(GrayCurve);
    constexpr std::array needed{RedColorant, GreenColorant, BlueColorant, RedCurve, GreenCurve, BlueCurve};
    return ColorSpace() == icColorSpaceSignature::RGB
           && std::ranges::all_of(needed, [this](icTagSignature tag) { return HasTag(tag); });
}

bool cProfile::ChromaticAdaptationMatrix(mat33real_t& matrix) const {
    matrix = {};
    if (const auto* stored = Tag<mat33real_t>(icTagSignature::Adaptation))
        matrix = *stored;
    else if (DeviceClass() == icProfileClassSignature::Display || HeaderFlags() & EmbeddedProfileFlag)
        AdaptationMatrix(matrix, MediaWhitePoint(), Illuminant());
    return true;
}

} // namespace Nirax::CMM
