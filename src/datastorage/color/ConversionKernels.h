// The storage's conversion objects: a run-time processor for any two layouts, and compiled kernels for the common ones.
// They only arrange samples around the transform's evaluation. Immutable; GetXFormProcessing() chooses among them.
#pragma once

#include "cmm/PixelAdapters.h"
#include "cmm/Processing.h"

namespace Nirax::DataStorage {
namespace Detail {

/// Planes hold Lab over each type's whole range, as ICC version 4 does; the working pixel holds version 2.
struct sLabCoding {
    using Plain = CMM::sScaledPlainCoding;

    template <class T>
    static std::uint16_t Unpack(T sample, int) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return std::uint16_t(sample * 256);
        else if constexpr (std::is_same_v<T, float>)
            return CMM::RoundToWord(sample * CMM::LabV2Max);
        else
            return CMM::LabV4ToV2(sample);
    }

    template <class T>
    static T Pack(std::uint16_t word, int) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return std::uint8_t(std::min((word + 127) / 256, 255));
        else if constexpr (std::is_same_v<T, float>)
            return word <= CMM::LabV2Max ? word * (1.0f / CMM::LabV2Max) : 1.0f;
        else
            return CMM::LabV2ToV4(word);
    }
};

using sInputConv = CMM::tConverter<sLabCoding>;
using sOutputConv = CMM::tConverter<sLabCoding>;

} // namespace Detail

class cDefCMMProcessing final : public CMM::cProcessing {
public:
    explicit cDefCMMProcessing(const CMM::cXForm::ptr_t& xform) : cProcessing(xform), m_processor(*xform) {}

    void Do(const void* in, void* out, int pixels) const override { m_processor._Do(in, out, pixels, &XForm()); }

private:
    CMM::tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv> m_processor;
};

/// Kernels exist for Gray, RGB, CMYK and Lab in their standard order, with or without alpha, between integer samples
/// and between float samples. Null for any other pair of words.
CMM::cProcessing::ptr_t MakeCompiledProcessing(const CMM::cXForm::ptr_t& xform);

} // namespace Nirax::DataStorage
