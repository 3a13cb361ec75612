// An ICC profile in memory: its header and its tags. Filled by loading or by a builder, then shared read-only
// between threads. Caches compare profiles by object identity, so pass the pointer on and do not copy.
#pragma once

#include "base/RefCounted.h"
#include "cmm/Coordinates.h"
#include "cmm/IccTypes.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

#include <array>
#include <map>
#include <mutex>

class QBuffer;
class QDataStream;

namespace Nirax::CMM {

class cGammaTable;
class cLUT;
class cXForm;
struct icHeader;
struct mat33real_t;
struct sUnknownTag;

enum eUsedDirection : int { UsedAsInput = 0, UsedAsOutput = 1, UsedAsProof = 2 };

/// The table tag that serves a valid intent in a direction.
icTagSignature TableTagFor(icRenderingIntent intent, eUsedDirection direction);

/// A tag's signature fixes its group, and the group the class of its object.
enum class eTagGroup { Text, XYZ, Adaptation, Curve, LUT, Chromaticity, Date, Unknown };
enum class eTagAction { Copy, Free, Read, Write };

eTagGroup TagGroupOf(icTagSignature signature);

template <class T>
constexpr eTagGroup TagGroupOfClass() {
    if constexpr (std::is_same_v<T, QString>)
        return eTagGroup::Text;
    else if constexpr (std::is_same_v<T, sCIEXYZ>)
        return eTagGroup::XYZ;
    else if constexpr (std::is_same_v<T, mat33real_t>)
        return eTagGroup::Adaptation;
    else if constexpr (std::is_same_v<T, cGammaTable>)
        return eTagGroup::Curve;
    else if constexpr (std::is_same_v<T, cLUT>)
        return eTagGroup::LUT;
    else if constexpr (std::is_same_v<T, sCIExyYTriple>)
        return eTagGroup::Chromaticity;
    else if constexpr (std::is_same_v<T, QDateTime>)
        return eTagGroup::Date;
    else {
        static_assert(std::is_same_v<T, sUnknownTag>, "not the class of a tag");
        return eTagGroup::Unknown;
    }
}

class cProfile : public RefCounted<MultiThreadedLocks> {
public:
    using ptr_t = SmartPtr<cProfile>;
    using ID = std::array<unsigned char, 16>;

    cProfile();
    cProfile(const cProfile& other);
    cProfile& operator=(const cProfile&) = delete;
    ~cProfile() override;

    void swap(cProfile& other);

    /// The builders return null on failure. Their pointer arguments may be null; `curves` is one for each channel.
    static ptr_t Create_sRGB();
    static ptr_t Create_CMYK();
    static ptr_t CreateRGB(const sCIExyY* white, const sCIExyYTriple* primaries, const cGammaTable* curves);
    static ptr_t CreateGray(const sCIExyY* white, const cGammaTable* curve);
    static ptr_t CreateXYZ();
    static ptr_t CreateLab(const sCIExyY* white);
    static ptr_t CreateLab_V4(const sCIExyY* white);
    static ptr_t CreateNULL();
    static ptr_t CreateLinearizationDeviceLink(icColorSpaceSignature space, const cGammaTable* curves);
    static ptr_t CreateInkLimitingDeviceLink(icColorSpaceSignature space, float limitPercent);
    static ptr_t CreateAbstractBCHSW(float brightness, float contrast, float hue, float saturation,
                                     int sourceTemperature, int targetTemperature);
    /// Freezes a transform; `flags` are eXForm_Flags. The profiles are those that the transform joins; everything
    /// comes from the transform itself.
    static ptr_t CreateDeviceLink(const cProfile& input, const cProfile* output, const cXForm& transform, int flags);

    /// Into a new profile, which the caller discards on failure. A stream is big-endian, and its device holds the
    /// profile from position 0.
    bool Load(const QString& path);
    bool Load(const unsigned char* data, std::size_t length);
    bool Load(QDataStream& stream, const QString& sourceName);

    bool Save(const QString& path) const;
    /// Opens the buffer, and leaves it open on success.
    bool Save(QBuffer& buffer) const;
    /// The device must be empty, seekable and readable.
    bool Save(QDataStream& stream) const;

    icProfileClassSignature DeviceClass() const { return m_header.deviceClass; }
    icColorSpaceSignature ColorSpace() const { return m_header.colorSpace; }
    icColorSpaceSignature PCS() const { return m_header.pcs; }
    icRenderingIntent RenderingIntent() const { return m_header.intent; }
    const sCIEXYZ& Illuminant() const { return m_header.illuminant; }
    const sCIEXYZ& MediaWhitePoint() const { return m_header.mediaWhite; }
    const sCIEXYZ& MediaBlackPoint() const { return m_header.mediaBlack; }
    std::uint32_t FormatVersion() const { return m_header.version; }
    bool IsVersion4() const { return m_header.version >= ProfileVersion4; }
    std::uint32_t HeaderFlags() const { return m_header.flags; }
    std::uint32_t DeviceAttributes() const { return m_header.attributes; }
    std::uint32_t CMMType() const { return m_header.cmm; }
    icPlatformSignature Platform() const { return m_header.platform; }
    std::uint32_t Manufacturer() const { return m_header.manufacturer; }
    std::uint32_t Model() const { return m_header.model; }
    std::uint32_t Creator() const { return m_header.creator; }
    const QDateTime& Created() const { return m_header.created; }
    ID ProfileID() const;

    void SetDeviceClass(icProfileClassSignature value) { m_header.deviceClass = value; }
    void SetColorSpace(icColorSpaceSignature value) { m_header.colorSpace = value; }
    void SetPCS(icColorSpaceSignature value) { m_header.pcs = value; }
    void SetRenderingIntent(icRenderingIntent value) { m_header.intent = value; }
    void SetIlluminant(const sCIEXYZ& value) { m_header.illuminant = value; }
    void SetFormatVersion(std::uint32_t value) { m_header.version = value; }
    void SetHeaderFlags(std::uint32_t value) { m_header.flags = value; }
    void SetDeviceAttributes(std::uint32_t value) { m_header.attributes = value; }
    void SetCMM(std::uint32_t value) { m_header.cmm = value; }
    void SetPlatform(icPlatformSignature value) { m_header.platform = value; }
    void SetManufacturer(std::uint32_t value) { m_header.manufacturer = value; }
    void SetModel(std::uint32_t value) { m_header.model = value; }
    void SetCreator(std::uint32_t value) { m_header.creator = value; }
    void SetCreated(const QDateTime& value) { m_header.created = value; }
    void SetProfileID(const unsigned char* sixteenBytes);

    bool HasTag(icTagSignature signature) const { return m_tags.contains(signature); }
    const std::map<icTagSignature, void*>& Tags() const { return m_tags; }

    /// Null where the tag is missing, or T is not its class.
    template <class T>
    const T* Tag(icTagSignature signature) const {
        const auto found = m_tags.find(signature);
        const bool matches = found != m_tags.end() && TagGroupOf(signature) == TagGroupOfClass<T>();
        return matches ? static_cast<const T*>(found->second) : nullptr;
    }

    /// A tag that is there takes the value into its own object, so that what Tag() gave a caller shows the new one.
    template <class T>
    void SetTag(icTagSignature signature, const T& value) {
        Q_ASSERT(TagGroupOf(signature) == TagGroupOfClass<T>());
        const auto found = m_tags.find(signature);
        if (found == m_tags.end()) {
            SetTag(signature, new T(value), false);
            return;
        }
        T copy(value);
        std::swap(*static_cast<T*>(found->second), copy);
        tagChanged(signature);
    }

    /// Takes over an object of the signature's class.
    void SetTag(icTagSignature signature, void* object, bool skipMemberUpdate);

    /// Runs one action of the signature's group. `data` is the object to copy or free, or the sTagIO to read or write
    /// with; `size` is that of the tag to read.
    static void* Tag2ClassAction(icTagSignature signature, eTagAction action, void* data, std::uint32_t size = 0);

    /// Derives the media white and black points again after `signature` changed; None stands for every tag.
    void InitMemberTags(icTagSignature signature);

    /// Empty where the tag is missing.
    QString Text(icTagSignature signature) const;
    QString TakeCopyright() const { return Text(icTagSignature::Copyright); }
    QString DisplayName() const;

    bool GetColorants(sCIEXYZTriple& colorants) const;
    bool IsIntentSupported(icRenderingIntent intent, eUsedDirection direction) const;
    bool IsMatrixShaper() const;
    bool ChromaticAdaptationMatrix(mat33real_t& matrix) const;

private:
    /// The white and black points follow a change of the tags they come from.
    void tagChanged(icTagSignature signature);

    static constexpr std::uint32_t OwnSignature = Signature("NIRX");

    struct sHeader {
        icProfileClassSignature deviceClass = icProfileClassSignature::None;
        icColorSpaceSignature colorSpace = icColorSpaceSignature::RGB;
        icColorSpaceSignature pcs = icColorSpaceSignature::XYZ;
        icRenderingIntent intent = icRenderingIntent::Perceptual;
        sCIEXYZ illuminant = D50;
        sCIEXYZ mediaWhite = D50;
        sCIEXYZ mediaBlack;
        std::uint32_t version = ProfileVersion2_3;
        std::uint32_t flags = 0;
        std::uint32_t attributes = 0;
        std::uint32_t cmm = OwnSignature;
        icPlatformSignature platform = icPlatformSignature::Default;
        std::uint32_t manufacturer = OwnSignature;
        std::uint32_t model = 0;
        std::uint32_t creator = OwnSignature;
        QDateTime created = QDateTime::currentDateTime();
    };

    void TakeHeader(const icHeader& header);
    icHeader MakeHeader() const;
    bool LoadTags(QDataStream& stream, std::uint32_t profileSize);
    bool SaveTags(QDataStream& stream) const;
    bool SaveProfileID(QDataStream& stream, std::uint32_t profileSize) const;

    sHeader m_header;
    std::map<icTagSignature, void*> m_tags;

    /// Saving a version 4 profile renews the identifier, and several threads may save one profile.
    mutable std::mutex m_idMutex;
    mutable ID m_id{};
};

} // namespace Nirax::CMM

Q_DECLARE_METATYPE(Nirax::CMM::cProfile::ptr_t)
