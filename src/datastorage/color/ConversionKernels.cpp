#include "datastorage/color/ConversionKernels.h"

#include "cmm/Lut.h"
#include "datastorage/kernels/Dispatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <tuple>
#include <utility>

namespace Nirax::DataStorage {

using namespace CMM;

namespace {

/// A word's layout as constants.
template <unsigned Word>
struct tLayout {
    static constexpr cColorFormat format{Word};
    static constexpr int colors = format.ColorChannels();
    static constexpr bool hasAlpha = format.ExtraChannels() == 1;

    using Sample =
        std::tuple_element_t<std::size_t(format.SampleCode()), std::tuple<float, std::uint8_t, std::uint16_t>>;
    using Adapter = tAdapter<Sample, Detail::sLabCoding, LayoutOf(format)>;
};

/// Each byte's part on each axis of a grid of three inputs, found once rather than for every pixel.
using ByteShares = std::array<std::array<cIpol3D::sAxisShare, 256>, 3>;

/// For 8-bit pictures of three colours whose transform interpolates one grid into three; null for any other.
template <unsigned InputWord, unsigned OutputWord>
std::unique_ptr<const ByteShares> findByteShares(const cXForm& xform) {
    using In = tLayout<InputWord>;
    if constexpr (!std::is_same_v<typename In::Sample, std::uint8_t> || In::colors != 3
                  || tLayout<OutputWord>::colors != 3) {
        return nullptr;
    } else {
        const cLUT* link = xform.TetrahedralDeviceLink();
        if (!link || link->GridInterpolator().Outputs() != 3)
            return nullptr;
        auto shares = std::make_unique<ByteShares>();
        for (int value = 0; value < 256; ++value) {
            std::array<std::uint8_t, MaxChannels> stored;
            stored.fill(std::uint8_t(value));
            WorkingPixel words{};
            In::Adapter::Unpack(stored.data(), words.data(), In::format.Channels());
            for (int i = 0; i < 3; ++i) {
                // The loop finds a byte again in the high half of its word.
                if (words[i] >> 8 != value)
                    return nullptr;
                (*shares)[i][value] = link->GridInterpolator().AxisShare(i, words[i]);
            }
        }
        return shares;
    }
}

template <unsigned InputWord, unsigned OutputWord>
void convertRun(const cXForm& xform, const ByteShares* shares, const void* source, void* destination, int pixels) {
    using In = tLayout<InputWord>;
    using Out = tLayout<OutputWord>;
    constexpr int inputAlphaSlot = std::max(In::colors, 3);

    const auto run = [&](auto eval) {
        WorkingPixel in{};
        WorkingPixel out{};
        for (int i = 0; i < pixels; ++i) {
            source = In::Adapter::Unpack(source, in.data(), In::format.Channels());
            eval(in.data(), out.data());
            if constexpr (Out::hasAlpha)
                out[Out::colors] = In::hasAlpha ? in[inputAlphaSlot] : MaxWord;
            destination = Out::Adapter::Pack(out.data(), destination, Out::format.Channels());
        }
    };
    // Most conversions between pictures of three colours interpolate one grid: that loop is inlined whole.
    const cLUT* link = In::colors == 3 && Out::colors == 3 ? xform.TetrahedralDeviceLink() : nullptr;
    if (link && link->GridInterpolator().Outputs() == 3 && !plainDispatchRequested()) {
        const cIpol3D& interpolator = link->GridInterpolator();
        const std::uint16_t* grid = link->Grid().data();
        if (shares) {
            return run([&](const std::uint16_t* in, std::uint16_t* out) {
                const ByteShares& axes = *shares;
                interpolator.EvalTetrahedral<3>({axes[0][in[0] >> 8], axes[1][in[1] >> 8], axes[2][in[2] >> 8]}, out,
                                                grid);
            });
        }
        return run(
            [&](const std::uint16_t* in, std::uint16_t* out) { interpolator.EvalTetrahedral<3>(in, out, grid); });
    }
    run([&](const std::uint16_t* in, std::uint16_t* out) { xform.Eval(in, out); });
}

struct Kernel {
    unsigned input;
    unsigned output;
    void (*run)(const cXForm&, const ByteShares*, const void*, void*, int);
    std::unique_ptr<const ByteShares> (*findShares)(const cXForm&);
};

/// One class serves all kernels, so that each of them costs a loop and no more.
class cCompiledProcessing final : public cProcessing {
public:
    cCompiledProcessing(const cXForm::ptr_t& xform, const Kernel& kernel)
        : cProcessing(xform), m_kernel(kernel), m_shares(kernel.findShares(*xform)) {}

    void Do(const void* in, void* out, int pixels) const override {
        m_kernel.run(XForm(), m_shares.get(), in, out, pixels);
    }

private:
    const Kernel& m_kernel;
    std::unique_ptr<const ByteShares> m_shares;
};

/// The four colour spaces, without and with alpha, in each of the sample types.
template <eSampleCode... Samples>
constexpr auto commonWords = [] {
    constexpr std::pair<eColorSpace, int> spaces[] = {
        {eColorSpace::Lab, 3}, {eColorSpace::Gray, 1}, {eColorSpace::RGB, 3}, {eColorSpace::CMYK, 4}};
    std::array<unsigned, std::size(spaces) * 2 * sizeof...(Samples)> words{};
    auto next = words.begin();
    for (const eSampleCode sample : {Samples...}) {
        for (const auto& [space, colors] : spaces) {
            for (const int alphas : {0, 1})
                *next++ = cColorFormat(space, colors, sample, alphas).Word();
        }
    }
    return words;
}();

/// A kernel for every ordered pair of the common words of these sample types.
template <eSampleCode... Samples>
constexpr auto kernels = []<std::size_t... Pair>(std::index_sequence<Pair...>) {
    constexpr auto& words = commonWords<Samples...>;
    constexpr std::size_t n = words.size();
    return std::array{Kernel{words[Pair / n], words[Pair % n], convertRun<words[Pair / n], words[Pair % n]>,
                             findByteShares<words[Pair / n], words[Pair % n]>}...};
}
(std::make_index_sequence<commonWords<Samples...>.size() * commonWords<Samples...>.size()>());

std::span<const Kernel> kernelsFrom(cColorFormat input) {
    if (input.SampleCode() == eSampleCode::Float)
        return kernels<eSampleCode::Float>;
    return kernels<eSampleCode::UInt8, eSampleCode::UInt16>;
}

} // namespace

cProcessing::ptr_t MakeCompiledProcessing(const cXForm::ptr_t& xform) {
    for (const Kernel& kernel : kernelsFrom(cColorFormat(xform->InputFormat()))) {
        if (kernel.input == xform->InputFormat() && kernel.output == xform->OutputFormat())
            return cProcessing::ptr_t(new cCompiledProcessing(xform, kernel));
    }
    return {};
}

} // namespace Nirax::DataStorage
