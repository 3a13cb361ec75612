// Moves pixels between packed buffers and working pixels, and runs them through a transform.
//
// Buffers differ in how they hold Lab, so everything here takes a LabCoding: a class with
//     template <class T> static std::uint16_t Unpack(T sample, int channel);
//     template <class T> static T Pack(std::uint16_t word, int channel);
// for the channels 0 to 2 of a Lab pixel, with T one of std::uint8_t, std::uint16_t and float, and
//     using Plain = ...;
// the coding of every other sample: sPlainCoding, or a class with its Unpack and Pack.
#pragma once

#include "cmm/XForm.h"

#include <QtGlobal>

namespace Nirax::CMM {

/// The coding of every sample but Lab colours: the type's whole range is 0..65535.
struct sPlainCoding {
    template <class T>
    static std::uint16_t Unpack(T sample) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return ByteToWord(sample);
        else if constexpr (std::is_same_v<T, float>)
            return ExactUnitToWord(sample);
        else
            return sample;
    }

    template <class T>
    static T Pack(std::uint16_t word) {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return WordToByte(word);
        else if constexpr (std::is_same_v<T, float>)
            return float(word) / 65535.0f; // the quotient itself: a product with 1/65535 misses it by an ulp
        else
            return word;
    }
};

/// The coding of the conversions of pictures, in single precision: a float is unpacked as its product with 65535 plus a
/// half, truncated, which takes a value within its last bit below a half step up, and packed as the word times the
/// float nearest to 1/65535, which may be an ulp off the quotient.
struct sScaledPlainCoding : sPlainCoding {
    template <class T>
    static std::uint16_t Unpack(T sample) {
        if constexpr (std::is_same_v<T, float>)
            return RoundToWord(sample * 65535.0f);
        else
            return sPlainCoding::Unpack(sample);
    }

    template <class T>
    static T Pack(std::uint16_t word) {
        if constexpr (std::is_same_v<T, float>)
            return float(word) * WordToUnit;
        else
            return sPlainCoding::Pack<T>(word);
    }
};

/// A layout is a format word's order bits and at most one of these.
inline constexpr unsigned Layout_OneChannel = 0x100000; // unpacking repeats the colour in slots 0 to 2
inline constexpr unsigned Layout_Lab = 0x200000;

constexpr unsigned LayoutOf(cColorFormat format) {
    if (format.ColorSpace() == eColorSpace::Lab)
        return format.Order() | Layout_Lab;
    return format.Order() | (format.ColorChannels() == 1 ? Layout_OneChannel : 0);
}

/// Both functions move one pixel of `samples` samples and return the position behind it.
template <class T, class LabCoding, unsigned Layout>
struct tAdapter {
    static const void* Unpack(const void* source, std::uint16_t* working, int samples) {
        const T* stored = static_cast<const T*>(source);
        constexpr int repeats = Layout & Layout_OneChannel ? 2 : 0;
        for (int i = 0; i < samples; ++i) {
            const T sample = stored[StoredIndex(i, samples)];
            working[i + repeats] = IsLab(i) ? LabCoding::Unpack(sample, i) : Plain::Unpack(sample);
        }
        std::fill_n(working, repeats, working[repeats]);
        return stored + samples;
    }

    static void* Pack(const std::uint16_t* working, void* destination, int samples) {
        T* stored = static_cast<T*>(destination);
        for (int i = 0; i < samples; ++i)
            stored[StoredIndex(i, samples)] =
                IsLab(i) ? LabCoding::template Pack<T>(working[i], i) : Plain::template Pack<T>(working[i]);
        return stored + samples;
    }

private:
    using Plain = typename LabCoding::Plain;

    static constexpr bool IsLab(int forward) { return Layout & Layout_Lab && forward < 3; }

    static constexpr int StoredIndex(int forward, int samples) {
        if constexpr (Layout & cColorFormat::SwapFirstBit)
            forward = forward + 1 == samples ? 0 : forward + 1;
        return Layout & cColorFormat::ReverseBit ? samples - 1 - forward : forward;
    }
};

/// A format word with the adapter chosen for it; a word with an unknown sample code gets none.
template <class LabCoding>
class tConverter : public cColorFormat {
public:
    explicit tConverter(unsigned word) : cColorFormat(word) {
        switch (SampleCode()) {
        case eSampleCode::Float: Choose<float>(); break;
        case eSampleCode::UInt8: Choose<std::uint8_t>(); break;
        case eSampleCode::UInt16: Choose<std::uint16_t>(); break;
        default: qCritical("Unsupported bytes size: %d\n", int(SampleCode()));
        }
    }

    bool IsValid() const { return m_unpack; }
    const void* Unpack(const void* source, std::uint16_t* working) const {
        return m_unpack(source, working, Channels());
    }
    void* Pack(const std::uint16_t* working, void* destination) const {
        return m_pack(working, destination, Channels());
    }

private:
    template <class T>
    void Choose() {
        ChooseOrder<T, 0>();
        ChooseOrder<T, Layout_OneChannel>();
        ChooseOrder<T, Layout_Lab>();
    }

    template <class T, unsigned Kind>
    void ChooseOrder() {
        TakeIfMatching<T, Kind>();
        TakeIfMatching<T, Kind | ReverseBit>();
        TakeIfMatching<T, Kind | SwapFirstBit>();
        TakeIfMatching<T, Kind | OrderBits>();
    }

    template <class T, unsigned Layout>
    void TakeIfMatching() {
        if (LayoutOf(*this) != Layout)
            return;
        m_unpack = &tAdapter<T, LabCoding, Layout>::Unpack;
        m_pack = &tAdapter<T, LabCoding, Layout & ~Layout_OneChannel>::Pack;
    }

    const void* (*m_unpack)(const void*, std::uint16_t*, int) = nullptr;
    void* (*m_pack)(const std::uint16_t*, void*, int) = nullptr;
};

/// The conversion loop for layouts chosen at run time. Extra channels travel in order; those that the input lacks come
/// out at full value.
template <class InputConv, class OutputConv>
class tDynamicProcessor {
public:
    explicit tDynamicProcessor(const cXForm& xform) : m_input(xform.InputFormat()), m_output(xform.OutputFormat()) {}

    /// Whether both words have adapters and fit a working pixel.
    bool CanRun() const {
        return m_input.IsValid() && m_output.IsValid() && m_output.Channels() <= MaxChannels
               && FirstExtraSlot() + std::max(m_input.ExtraChannels(), m_output.ExtraChannels()) <= MaxChannels;
    }

    /// Does nothing where the words or the transform cannot run.
    void _Do(const void* source, void* destination, int pixels, const cXForm* xform) const {
        if (!CanRun() || !xform->IsValid())
            return;
        WorkingPixel in{};
        WorkingPixel out{};
        const int extras = m_output.ExtraChannels();
        std::uint16_t* const inExtras = in.data() + FirstExtraSlot();
        std::uint16_t* const outExtras = out.data() + m_output.ColorChannels();
        std::fill_n(inExtras, extras, MaxWord);
        for (int i = 0; i < pixels; ++i) {
            source = m_input.Unpack(source, in.data());
            xform->Eval(in.data(), out.data());
            for (int extra = 0; extra < extras; ++extra)
                outExtras[extra] = inExtras[extra];
            destination = m_output.Pack(out.data(), destination);
        }
    }

private:
    int FirstExtraSlot() const { return m_input.ColorChannels() == 1 ? 3 : m_input.ColorChannels(); }

    InputConv m_input;
    OutputConv m_output;
};

} // namespace Nirax::CMM
