// What a transform does for each pixel, and the settings that all transforms share. XFormSetup.cpp builds one.
#include "cmm/XForm.h"

#include <atomic>

namespace Nirax::CMM {

namespace {

using PCSValue = std::array<std::uint16_t, 3>;

constexpr PCSValue Saturated{MaxWord, MaxWord, MaxWord};
constexpr std::uint16_t DefaultAlarm = 0x8FFF;

std::atomic<std::uint16_t> alarmCodes[3] = {DefaultAlarm, DefaultAlarm, DefaultAlarm};
std::atomic<float> adaptationState = 0;
std::atomic<cXForm::ePreserveStrategy> preserveStrategy = cXForm::PreserveBlackOnly;

// False where the result overflows in all three values, which counts as white.
bool Convert(const cConversion& conversion, PCSValue& pcs) {
    if (!conversion.HasEvaluator())
        return true;
    conversion.Eval(pcs.data(), pcs.data());
    return pcs != Saturated;
}

bool IsOutOfGamut(const cLUT& gamut, const std::uint16_t* color) {
    std::uint16_t excess = 0;
    if (gamut.IsValid())
        gamut.Eval(color, &excess);
    return excess != 0;
}

} // namespace

void cXForm::swap(cXForm& other) {
    std::swap(*this, other);
}

void cXForm::SetAlarmCodes(int red, int green, int blue) {
    alarmCodes[0] = ByteToWord(std::uint8_t(red));
    alarmCodes[1] = ByteToWord(std::uint8_t(green));
    alarmCodes[2] = ByteToWord(std::uint8_t(blue));
}

void cXForm::GetAlarmCodes(int& red, int& green, int& blue) {
    red = WordToByte(alarmCodes[0]);
    green = WordToByte(alarmCodes[1]);
    blue = WordToByte(alarmCodes[2]);
}

void cXForm::GetAlarmCodes(unsigned& argb) {
    argb = 0xFF;
    for (const auto& code : alarmCodes)
        argb = argb << 8 | WordToByte(code);
}

float cXForm::SetAdaptationState(float state) {
    return state >= 0 ? adaptationState.exchange(state) : adaptationState.load();
}

cXForm::ePreserveStrategy cXForm::SetCMYKPreservationStrategy(ePreserveStrategy strategy) {
    return preserveStrategy.exchange(strategy);
}

cXForm::ePreserveStrategy cXForm::CMYKPreservationStrategy() {
    return preserveStrategy;
}

void cXForm::WriteWhite(std::uint16_t* out) const {
    static constexpr WorkingPixel noInk{};
    const std::uint16_t* white = noInk.data();
    WhiteAndBlackOf(m_outputSpace, &white, nullptr);
    std::copy_n(white, ChannelsOf(m_outputSpace), out);
}

void cXForm::WriteAlarm(std::uint16_t* out) const {
    std::fill_n(out, std::max(ChannelsOf(m_outputSpace), 4), 0);
    std::ranges::copy(alarmCodes, out);
}

void cXForm::DoNormal(const std::uint16_t* in, std::uint16_t* out) const {
    PCSValue pcs;
    (this->*m_toPCS)(in, pcs.data());
    if (!Convert(m_inputConversion, pcs))
        return WriteWhite(out);
    if (IsOutOfGamut(m_pcsGamut, pcs.data()))
        return WriteAlarm(out);
    if (m_preview.IsValid())
        m_preview.Eval(PCSValue(pcs).data(), pcs.data());
    if (!Convert(m_proofConversion, pcs))
        return WriteWhite(out);
    (this->*m_fromPCS)(pcs.data(), out);
}

void cXForm::LUTtoPCS(const std::uint16_t* in, std::uint16_t* out) const {
    m_inputLUT.Eval(in, out);
}

void cXForm::ShaperMatrixToPCS(const std::uint16_t* in, std::uint16_t* out) const {
    m_inputShaper.Eval(in, out);
}

void cXForm::PCStoLUT(const std::uint16_t* in, std::uint16_t* out) const {
    m_outputLUT.Eval(in, out);
}

void cXForm::PCStoShaperMatrix(const std::uint16_t* in, std::uint16_t* out) const {
    m_outputShaper.Eval(in, out);
}

void cXForm::DoMatrixShaper(const std::uint16_t* in, std::uint16_t* out) const {
    m_joinedShaper.Eval(in, out);
}

void cXForm::DoPrecalc(const std::uint16_t* in, std::uint16_t* out) const {
    m_deviceLink.Eval(in, out);
}

void cXForm::DoPrecalc3Inputs(const std::uint16_t* in, std::uint16_t* out) const {
    m_deviceLink.GridInterpolator().Eval3Inputs(in, out, m_deviceLink.Grid().data());
}

void cXForm::DoPrecalcTetra16(const std::uint16_t* in, std::uint16_t* out) const {
    m_deviceLink.GridInterpolator().EvalTetrahedral16(in, out, m_deviceLink.Grid().data());
}

void cXForm::DoPrecalGamutCheck(const std::uint16_t* in, std::uint16_t* out) const {
    if (IsOutOfGamut(m_deviceGamut, in))
        WriteAlarm(out);
    else
        DoPrecalc(in, out);
}

} // namespace Nirax::CMM
