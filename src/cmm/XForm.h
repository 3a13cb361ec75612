// A colour transform from one profile to another, evaluated one working pixel at a time. The constructor builds it
// completely and keeps nothing of the profiles; afterwards it may serve several threads at once.
#pragma once

#include "cmm/ColorFormat.h"
#include "cmm/Conversion.h"
#include "cmm/Lut.h"
#include "cmm/MatrixShaper.h"
#include "cmm/Profile.h"

namespace Nirax::CMM {

enum eXForm_Flags {
    XForm_GamutCheck = 0x001,   // colours that the proofing device misses become the alarm colour
    XForm_SoftProofing = 0x002, // colours look as the proofing device renders them
    XForm_BlackPointCompensation = 0x004,
    XForm_PreserveBlack = 0x008, // from CMYK to CMYK, black ink stays black ink
    XForm_MatrixInput = 0x010,   // ignore the input profile's tables
    XForm_MatrixOutput = 0x020,  // ignore the output profile's tables
    XForm_NoPrecalc = 0x040,     // run every stage for every pixel, build no device link
    XForm_HighResPrecalc = 0x080,
    XForm_LowResPrecalc = 0x100,
    XForm_NoWhiteFix = 0x200,
    XForm_NoPrelinearization = 0x400,
    XForm_GuessDeviceClass = 0x800, // for cProfile::CreateDeviceLink
};
using XFormFlags = QFlags<eXForm_Flags>;
Q_DECLARE_OPERATORS_FOR_FLAGS(XFormFlags)

/// Grid points per axis of a precalculated table with inputs in `space`.
int GridPointsFor(icColorSpaceSignature space, XFormFlags flags);

class cXForm : public RefCounted<MultiThreadedLocks> {
public:
    using ptr_t = SmartPtr<cXForm>;

    enum ePreserveStrategy : int {
        PreserveBlackOnly = 0,    // pure black stays pure
        PreserveBlackChannel = 1, // every colour keeps its black, and the other inks are solved again
    };

    cXForm() = default;
    /// A transform that cannot be built logs why and is not valid. `output` is null for a device link.
    cXForm(const cProfile* input, unsigned inputFormat, const cProfile* output, unsigned outputFormat,
           icRenderingIntent intent, XFormFlags flags = {}, const cProfile* proof = nullptr,
           icRenderingIntent proofIntent = icRenderingIntent::AbsoluteColorimetric);

    /// Exchanges everything but the reference counts.
    void swap(cXForm& other);

    bool IsValid() const { return m_routine; }
    unsigned InputFormat() const { return m_inputFormat; }
    unsigned OutputFormat() const { return m_outputFormat; }
    icColorSpaceSignature InputColorSpace() const { return m_inputSpace; }
    icColorSpaceSignature OutputColorSpace() const { return m_outputSpace; }
    icRenderingIntent Intent() const { return m_intent; }
    icRenderingIntent ProofIntent() const { return m_proofIntent; }
    XFormFlags Flags() const { return m_flags; }
    const cLUT& DeviceLink() const { return m_deviceLink; }

    /// Converts the colour slots of one working pixel; may write four slots however few colours the output has.
    /// For a valid transform; `in` and `out` are different arrays.
    void Eval(const std::uint16_t* in, std::uint16_t* out) const { (this->*m_routine)(in, out); }

    /// The device link that Eval interpolates tetrahedrally from three inputs and nothing else, for a loop over pixels
    /// that does the same itself; null when Eval does more or otherwise.
    const cLUT* TetrahedralDeviceLink() const {
        return m_routine == &cXForm::DoPrecalcTetra16 ? &m_deviceLink : nullptr;
    }

    /// Samples the whole transform, without its gamut alarm, into `lut`; leaves it unusable where it cannot.
    void PrecalculateDeviceLink(cLUT& lut, XFormFlags flags) const;

    /// Process-wide settings. The alarm colour has 8-bit components.
    static void SetAlarmCodes(int red, int green, int blue);
    static void GetAlarmCodes(int& red, int& green, int& blue);
    static void GetAlarmCodes(unsigned& argb);
    /// For QColor, which this library does not link.
    template <class Color>
    static void GetAlarmCodes(Color& color) {
        unsigned argb = 0;
        GetAlarmCodes(argb);
        color.setRgba(argb);
    }
    /// Both return the previous value. A negative state only asks.
    static float SetAdaptationState(float state);
    static ePreserveStrategy SetCMYKPreservationStrategy(ePreserveStrategy strategy);

private:
    using Routine = void (cXForm::*)(const std::uint16_t* in, std::uint16_t* out) const;

    /// The profiles and the tags chosen from them, while the transform is built.
    struct sSetup {
        const cProfile& input;
        const cProfile& output;
        const cProfile* proof;
        const cProfile& lab;
        icTagSignature inputTag = icTagSignature::None;
        icTagSignature outputTag = icTagSignature::None;
    };

    bool AcceptProfiles(const cProfile& input, const cProfile* output);
    void CreateDeviceLinkTransform(const cProfile& link, const cProfile* output, const cProfile* proof);
    void CreateProof(sSetup& setup);
    void CreatePreview(sSetup& setup);
    void ChooseTags(sSetup& setup) const;
    bool ChooseStages(const sSetup& setup);
    bool ChooseInputStage(const sSetup& setup);
    bool ChooseOutputStage(const sSetup& setup);
    void ChooseConversions(const sSetup& setup);
    void Precalculate(const sSetup& setup);
    bool PinWhiteNode(const cProfile* proof);
    void SetPrecalculatedTransform();

    void BuildKToneCurve(cGammaTable& curve, const sSetup& setup, int samples) const;
    void PrecalculateBlackPreservingDeviceLink(cLUT& lut, const sSetup& setup) const;
    static ePreserveStrategy CMYKPreservationStrategy();

    void DoNormal(const std::uint16_t* in, std::uint16_t* out) const;
    void DoMatrixShaper(const std::uint16_t* in, std::uint16_t* out) const;
    void DoPrecalc(const std::uint16_t* in, std::uint16_t* out) const;
    void DoPrecalc3Inputs(const std::uint16_t* in, std::uint16_t* out) const;
    void DoPrecalcTetra16(const std::uint16_t* in, std::uint16_t* out) const;
    void DoPrecalGamutCheck(const std::uint16_t* in, std::uint16_t* out) const;
    void LUTtoPCS(const std::uint16_t* in, std::uint16_t* out) const;
    void ShaperMatrixToPCS(const std::uint16_t* in, std::uint16_t* out) const;
    void PCStoLUT(const std::uint16_t* in, std::uint16_t* out) const;
    void PCStoShaperMatrix(const std::uint16_t* in, std::uint16_t* out) const;
    void WriteWhite(std::uint16_t* out) const;
    void WriteAlarm(std::uint16_t* out) const;

    XFormFlags m_flags;
    unsigned m_inputFormat = 0;
    unsigned m_outputFormat = 0;
    icRenderingIntent m_intent = icRenderingIntent::Default;
    icRenderingIntent m_proofIntent = icRenderingIntent::Default;
    icColorSpaceSignature m_inputSpace = icColorSpaceSignature::None;
    icColorSpaceSignature m_outputSpace = icColorSpaceSignature::None;
    float m_adaptationState = SetAdaptationState(-1);
    Routine m_routine = nullptr;

    /// The stages of DoNormal, in their order.
    Routine m_toPCS = nullptr;
    cLUT m_inputLUT;
    cMatrixShaper m_inputShaper;
    cConversion::eMode m_inputPCS = cConversion::eMode::XYZ;
    cConversion m_inputConversion;
    cConversion::eMode m_proofPCS = cConversion::eMode::Lab;
    cLUT m_pcsGamut;
    cLUT m_preview;
    cConversion m_proofConversion;
    cConversion::eMode m_outputPCS = cConversion::eMode::XYZ;
    Routine m_fromPCS = nullptr;
    cLUT m_outputLUT;
    cMatrixShaper m_outputShaper;

    /// What replaces them.
    cMatrixShaper m_joinedShaper;
    cLUT m_deviceLink;
    cLUT m_deviceGamut;
};

} // namespace Nirax::CMM

Q_DECLARE_METATYPE(Nirax::CMM::cXForm::ptr_t)
