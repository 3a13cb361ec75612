// The engine's own conversion object, for the short-lived transforms with which it measures profiles.
#pragma once

#include "cmm/PixelAdapters.h"
#include "cmm/Processing.h"

namespace Nirax::CMM {

namespace Detail {

/// Float Lab is real L*a*b*, and integer Lab is the version 2 encoding unchanged. Pixel storage codes both differently.
struct sLabCoding {
    using Plain = sPlainCoding;

    template <class T>
    static std::uint16_t Unpack(T sample, int channel) {
        if constexpr (std::is_same_v<T, float>)
            return channel == 0 ? ExactLightnessToWord(sample) : ExactOpponentToWord(sample);
        else
            return sPlainCoding::Unpack(sample);
    }

    template <class T>
    static T Pack(std::uint16_t word, int channel) {
        if constexpr (std::is_same_v<T, float>)
            return channel == 0 ? WordToLightness(word) : WordToOpponent(word);
        else
            return sPlainCoding::Pack<T>(word);
    }
};

using sInputConv = tConverter<sLabCoding>;
using sOutputConv = tConverter<sLabCoding>;

} // namespace Detail

/// Borrows its transform, which must outlive it.
class cInternalProcessing : public cProcessing {
public:
    explicit cInternalProcessing(const cXForm& xform);
    explicit cInternalProcessing(cXForm&&) = delete;

    void Do(const void* in, void* out, int pixels) const override;

private:
    tDynamicProcessor<Detail::sInputConv, Detail::sOutputConv> m_processor;
};

} // namespace Nirax::CMM
