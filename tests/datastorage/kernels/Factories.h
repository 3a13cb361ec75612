// One way to call all kernel factories, and single samples of any type to feed the kernels with.
#pragma once

#include "datastorage/kernels/Kernels.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Nirax::Test {

/// The factory's arguments, a letter each: b for 8 bits, w for 16, f for float. A blend's background counts once.
using TypeLetters = std::string;

struct Factory {
    using Type = DataStorage::ChannelType;
    using Kernel = DataStorage::KernelPtr;

    template <class... Types>
    Factory(const char* name, Kernel (*function)(Types...))
        : name(name), typeCount(std::min<int>(sizeof...(Types), 4)) {
        make = [function](const std::vector<Type>& t) {
            if constexpr (sizeof...(Types) == 2)
                return function(t[0], t[1]);
            else if constexpr (sizeof...(Types) == 3)
                return function(t[0], t[1], t[2]);
            else if constexpr (sizeof...(Types) == 4)
                return function(t[0], t[1], t[2], t[3]);
            else
                return function(t[0], t[1], t[1], t[2], t[3]);
        };
    }

    Kernel operator()(const TypeLetters& letters) const {
        std::vector<Type> types;
        for (char letter : letters)
            types.push_back(letter == 'b' ? Type::UInt8 : letter == 'w' ? Type::UInt16 : Type::Float);
        return make(types);
    }

    std::vector<TypeLetters> allTypes() const {
        std::vector<TypeLetters> all{""};
        for (int i = 0; i < typeCount; ++i)
            for (const TypeLetters& start : std::exchange(all, {}))
                all.insert(all.end(), {start + 'b', start + 'w', start + 'f'});
        return all;
    }

    const char* name;
    int typeCount;
    std::function<Kernel(const std::vector<Type>&)> make;
};

namespace Op {

using Type = Factory::Type;

#define KERNEL_FACTORY(name) inline const Factory name(#name, DataStorage::GetDataProcessing_##name)
KERNEL_FACTORY(invert);
KERNEL_FACTORY(min);
KERNEL_FACTORY(max);
KERNEL_FACTORY(invert_mul);
KERNEL_FACTORY(add);
KERNEL_FACTORY(add_sat);
KERNEL_FACTORY(sub);
KERNEL_FACTORY(sub_sat);
KERNEL_FACTORY(alpha_blend);
KERNEL_FACTORY(copy_not_zero);
KERNEL_FACTORY(zero_threshold);
KERNEL_FACTORY(ipol);
KERNEL_FACTORY(ipol3);
KERNEL_FACTORY(ipol5);
KERNEL_FACTORY(blend);
KERNEL_FACTORY(darken);
KERNEL_FACTORY(multiply);
KERNEL_FACTORY(color_burn);
KERNEL_FACTORY(lighten);
KERNEL_FACTORY(screen);
KERNEL_FACTORY(color_dodge);
KERNEL_FACTORY(plus);
KERNEL_FACTORY(plus_noclip);
KERNEL_FACTORY(overlay);
KERNEL_FACTORY(soft_light);
KERNEL_FACTORY(hard_light);
KERNEL_FACTORY(difference);
KERNEL_FACTORY(exclusion);
KERNEL_FACTORY(subtract);
KERNEL_FACTORY(divide);
#undef KERNEL_FACTORY

inline const Factory mul(
    "mul", +[](Type r, Type a, Type b) { return DataStorage::GetDataProcessing_mul(r, a, b); });
inline const Factory mul3(
    "mul3", +[](Type r, Type a, Type b, Type c) { return DataStorage::GetDataProcessing_mul(r, a, b, c); });
inline const Factory dissolve(
    "dissolve", +[](Type r, Type a) { return DataStorage::GetDataProcessing_alpha_dissolve(r, a, 0); });

} // namespace Op

/// One sample for each input of a kernel, each given on the scale of its own type.
class Pixel {
public:
    Pixel(const DataStorage::BaseDataProcessing& kernel, const std::vector<double>& values) : m_kernel(kernel) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            DataStorage::withSampleType(kernel.ArgumentType(int(i) + 1),
                                        [&]<class T>(T) { storeUnaligned(&m_storage[i], T(values[i])); });
            m_samples.push_back(&m_storage[i]);
        }
    }

    /// `uniform` has a character for each input: 'u' if its tile is uniform, else '-'.
    int hint(std::string_view uniform) const {
        std::vector<const void*> values = m_samples;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (uniform.at(i) != 'u')
                values[i] = nullptr;
        return m_kernel.MonotoneHint(values);
    }

    /// On the scale of the result's type.
    float compute() const {
        float result = 0;
        m_kernel.Do(&result, m_samples, {1, 1}, 0);
        return resultOf(&result);
    }

    /// The first of a block of two samples, where each input marked '-' in `uniform` has another second sample. Each
    /// input marked 'u' lies in a tile of one value, which the kernel is told unless `told` is false.
    float compute(std::string_view uniform, bool told = true) const {
        unsigned uniformInputs = 0;
        std::array<std::array<std::byte, 2 * sizeof(double)>, DataStorage::BaseDataProcessing::maxInputs> blocks{};
        std::vector<const void*> inputs;
        for (std::size_t i = 0; i < m_samples.size(); ++i) {
            DataStorage::withSampleType(m_kernel.ArgumentType(int(i) + 1), [&]<class T>(T) {
                const T first = loadUnaligned<T>(m_samples[i]);
                storeUnaligned(&blocks[i][0], first);
                storeUnaligned(&blocks[i][sizeof(T)], uniform.at(i) == 'u' ? first : T(first == T(0)));
            });
            uniformInputs |= unsigned(told && uniform.at(i) == 'u') << i;
            inputs.push_back(blocks[i].data());
        }
        std::array<double, 2> result{};
        m_kernel.DoKnowingUniform(result.data(), inputs, {2, 1}, 0, uniformInputs);
        return resultOf(result.data());
    }

private:
    float resultOf(const void* samples) const {
        return DataStorage::withSampleType(m_kernel.ArgumentType(0), [&]<class T>(T) {
            return float(loadUnaligned<std::conditional_t<std::is_integral_v<T>, T, float>>(samples));
        });
    }

    const DataStorage::BaseDataProcessing& m_kernel;
    std::array<double, DataStorage::BaseDataProcessing::maxInputs> m_storage{};
    std::vector<const void*> m_samples;
};

} // namespace Nirax::Test
