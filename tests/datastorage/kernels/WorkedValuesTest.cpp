// Single pixels whose results are fixed to the bit: the roundings, the wrapping, and the paths that hints select.

#include "datastorage/kernels/Factories.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace Nirax::Test {
namespace {

constexpr const char* nothingUniform = nullptr;
constexpr bool inverted = true;

struct Worked {
    const Factory& factory;
    const char* types;
    std::vector<double> inputs;
    double expected;
    std::optional<float> coeff = {};
    const char* uniform = nothingUniform; // u for each input that is one value over the block, else -
    bool invert = false;
};

void check(std::initializer_list<Worked> table) {
    for (const Worked& row : table) {
        const auto kernel = row.factory(row.types);
        if (row.coeff)
            kernel->SetMasterCoeff(*row.coeff);
        kernel->invertChannels = row.invert;
        const Pixel pixel(*kernel, row.inputs);
        const float result = pixel.compute(row.uniform ? row.uniform : std::string(row.inputs.size(), '-'));
        const float expected = float(row.expected);
        EXPECT_TRUE(std::isnan(expected) ? std::isnan(result)
                                         : std::bit_cast<int>(result) == std::bit_cast<int>(expected))
            << row.factory.name << ' ' << row.types << ' ' << testing::PrintToString(row.inputs) << ": " << result
            << " instead of " << expected;
    }
}

TEST(KernelValues, Arithmetic) {
    check({
        {Op::invert, "bb", {200}, 55},
        {Op::invert, "wb", {0}, 65535},
        {Op::invert, "fb", {0}, 1},
        {Op::invert, "bf", {0.5}, 128},
        {Op::invert, "bf", {1.5}, 128},
        {Op::min, "bbw", {200, 40000}, 156},
        {Op::min, "bfb", {0.5, 200}, 128},
        {Op::min, "fff", {0, -0.0}, 0},
        {Op::min, "fff", {NAN, 0.5}, NAN},
        {Op::min, "fff", {0.5, NAN}, 0.5},
        {Op::max, "wbb", {10, 20}, 5140},
        {Op::mul, "bbb", {200, 100}, 78},
        {Op::mul, "wbb", {200, 100}, 20046},
        {Op::mul, "bww", {65535, 32768}, 127},
        {Op::mul, "www", {40000, 30000}, 18311},
        {Op::mul, "bbf", {200, 0.5}, 100},
        {Op::mul, "fff", {-0.0, 0.5}, 0},
        {Op::mul, "bff", {1.5, 1.5}, 62},
        {Op::mul, "wff", {1e5, 1e5}, 0},
        {Op::mul, "bff", {NAN, 1}, 0},
        {Op::invert_mul, "bwb", {40000, 100}, 95},
        {Op::invert_mul, "www", {40000, 30000}, 21689},
        {Op::invert_mul, "bfb", {0.5, 100}, 78},
        {Op::mul3, "bbbb", {100, 100, 114}, 18},
        {Op::mul3, "bbbb", {1, 139, 235}, 0},
        {Op::mul3, "wwww", {40000, 30000, 20000}, 5588},
        {Op::mul3, "bbbw", {200, 100, 32768}, 39},
        {Op::add, "bbw", {200, 20000}, 23},
        {Op::add, "wbb", {200, 100}, 11308},
        {Op::add, "bff", {0.75, 0.5}, 63},
        {Op::add, "wff", {0.75, 0.5}, 16383},
        {Op::add, "fbb", {200, 100}, 0.17254902},
        {Op::add_sat, "fbb", {200, 100}, 1},
        {Op::add_sat, "fff", {0.3, 0}, 0.29999998},
        {Op::add_sat, "fff", {-0.2, 0.1}, 0},
        {Op::add_sat, "bbb", {10, 100}, 60, 0.5, "--"},
        {Op::add_sat, "bbw", {10, 30000}, 68, 0.5, "--"},
        {Op::add_sat, "fff", {0, 3}, 1.5, 0.5, "u-"},
        {Op::add_sat, "fff", {0, 3}, 1, 0.5, "--"},
        {Op::sub, "bbw", {10, 20000}, 187},
        {Op::sub, "fbb", {10, 20}, 0.96470594},
        {Op::sub, "bff", {0.25, 0.5}, 192},
        {Op::sub, "wfb", {0.5, 100}, 7067},
        {Op::sub_sat, "bbw", {10, 20000}, 0},
        {Op::sub_sat, "bbw", {200, 20000}, 122},
        {Op::sub_sat, "fff", {0.4, 0.1}, 0.29999998},
        {Op::sub_sat, "fff", {0x1p24, 0}, 0.5},
    });
}

TEST(KernelValues, Coverage) {
    check({
        {Op::alpha_blend, "bbb", {100, 50}, 130, 1, "--"},
        {Op::alpha_blend, "bbb", {10, 100}, 58, 0.5},
        {Op::alpha_blend, "bbb", {100, 1}, 100, 0.5},
        {Op::alpha_blend, "bbb", {100, 1}, 101, 0.5, "-u"},
        {Op::alpha_blend, "bbb", {0, 200}, 100, 0.5, "uu"},
        {Op::alpha_blend, "wbb", {0, 200}, 25700, 0.5, "u-"},
        {Op::alpha_blend, "wbb", {0, 200}, 25801, 0.5},
        {Op::alpha_blend, "www", {10000, 40000}, 26948, 0.5},
        {Op::alpha_blend, "fff", {0.25, 0.5}, 0.4375, 0.5},
        {Op::alpha_blend, "fff", {-0.0, -0.0}, -0.0, 0.5},
        {Op::alpha_blend, "fff", {0, -0.0}, -0.0, 0.5, "u-"},
        {Op::alpha_blend, "fbf", {0, -0.0}, -0.0, 0.5, "u-"},
        {Op::copy_not_zero, "bwf", {40000, NAN}, 156},
        {Op::copy_not_zero, "bwf", {40000, -0.0}, 0},
        {Op::copy_not_zero, "fbw", {51, 3}, 0.20000002},
        {Op::copy_not_zero, "bfb", {1.5, 1}, 127},
        {Op::zero_threshold, "bwb", {40000, 129}, 156, 0.5},
        {Op::zero_threshold, "bwb", {40000, 128}, 0, 0.5},
        {Op::zero_threshold, "bwb", {40000, 128}, 156, 0.5, nothingUniform, inverted},
        {Op::zero_threshold, "bwb", {40000, 129}, 0, 0.5, nothingUniform, inverted},
        {Op::zero_threshold, "bbb", {9, 128}, 9, 1.5},
        {Op::zero_threshold, "bbf", {9, NAN}, 0, 0.5, nothingUniform, inverted},
    });
}

TEST(KernelValues, Interpolation) {
    check({
        {Op::ipol, "bbb", {100, 201}, 151},
        {Op::ipol, "bbb", {201, 100}, 150},
        {Op::ipol, "bbw", {100, 51400}, 150},
        {Op::ipol, "www", {40000, 10000}, 32500, 0.25},
        {Op::ipol, "fff", {0.2, 0.6}, 0.3, 0.25},
        {Op::ipol3, "bbbb", {10, 250, 128}, 130, 1, "---"},
        {Op::ipol3, "fbbb", {250, 10, 128}, 0.50980395, 1, "---"},
        {Op::ipol3, "bbbb", {10, 250, 128}, 70, 0.5},
        {Op::ipol3, "bbbb", {10, 250, 128}, 70, 0.5, "--u"},
        {Op::ipol3, "wwww", {60000, 1000, 32768}, 30500},
        {Op::ipol3, "wbbw", {10, 250, 32896}, 33410, 1, "---"},
        {Op::ipol3, "bfff", {0.25, 1.5, 1}, 127},
        {Op::ipol5, "bbbb", {100, 255, 200, 128, 128}, 134},
        {Op::ipol5, "wwww", {10000, 65535, 50000, 32768, 32768}, 23333},
        {Op::ipol5, "ffff", {0.25, 0.5, 1, 1, 0.5}, 0.75},
        {Op::ipol5, "bbbb", {200, 3, 50, 100, 255}, 170, 0},
        {Op::ipol5, "wbbb", {255, 1, 255, 2, 64}, 65535},
        {Op::ipol5, "bbbb", {200, 0, 50, 100, 0}, 200},
        {Op::ipol5, "bbbb", {200, 9, 50, 0, 255}, 50},
        {Op::ipol5, "bbbb", {200, 0, 50, 0, 254}, 200},
        {Op::ipol5, "bbbb", {200, 0, 50, 9, 1}, 50},
    });
}

TEST(KernelValues, Normal) {
    check({
        {Op::blend, "bbbb", {100, 128, 200, 64}, 140, 1, "----"},
        {Op::blend, "bbbb", {100, 255, 200, 64}, 125, 1, "-u--"},
        {Op::blend, "bbbb", {0, 128, 200, 200}, 113, 0.5},
        {Op::blend, "bbbb", {0, 128, 200, 200}, 113, 0.5, nothingUniform, inverted},
        {Op::blend, "bbbb", {0, 128, 200, 200}, 112, 0.5, "---u"},
        {Op::blend, "bbbb", {0, 255, 200, 200}, 79, 0.5},
        {Op::blend, "bbbb", {0, 255, 200, 200}, 78, 0.5, "-u-u"},
        {Op::blend, "bbbb", {0, 255, 200, 200}, 78, 0.5, "-u--"},
        {Op::blend, "bbbw", {0, 128, 200, 51400}, 112, 0.5},
        {Op::blend, "bwbb", {25700, 0, 200, 0}, 100, 0.5},
        {Op::blend, "bbbf", {100, 128, 200, 0.25}, 140, 1, "----"},
        {Op::blend, "wwww", {30000, 0, 32767, 1}, 0, 1, "----"},
        {Op::blend, "wwww", {30000, 0, 32768, 1}, 65535, 1, "----"},
        {Op::blend, "wwww", {50000, 65535, 10000, 32768}, 30000, 1, "-u--"},
        {Op::blend, "wbbb", {0, 255, 255, 3}, 387, 0.5},
        {Op::blend, "wbbb", {0, 255, 255, 3}, 514, 0.5, "---u"},
        {Op::blend, "wbbw", {0, 255, 255, 32768}, 32639, 1, "-u--"},
        {Op::blend, "wbbw", {0, 255, 255, 65535}, 32639, 0.5, "-u-u"},
        {Op::blend, "wbbw", {0, 255, 255, 65535}, 32768, 0.5, "-u--"},
        {Op::blend, "wfff", {-0.25, 0, 0.75, 0}, 49152},
        {Op::blend, "ffff", {0.2, 0.5, 0.8, 1}, 0.6, 0.5},
        {Op::blend, "ffff", {0.2, 1, 2, 1}, 2},
        {Op::blend, "ffff", {-0.0, 0.5, -0.0, 0.5}, -0.0, 0.5},
        {Op::blend, "ffff", {-0.0, 0.5, -0.0, 0.5}, -0.0, 1, "----"},
        {Op::blend, "ffff", {-0.0, 0.5, 0.5, -0.0}, -0.0, 0.5},
        {Op::blend, "ffff", {-0.0, 0.5, 0.5, -1e-39}, -0.0, 1e-7f, "---u"},
        {Op::blend, "ffbb", {0.25, 1, 255, 128}, 0.6264707, 1, "----"},
        {Op::blend, "fbbb", {0, 255, 255, 128}, 0.50196075, 1, "----"},
        {Op::blend, "fbbb", {0, 255, 255, 128}, 0.5019608, 1, "-u--"},
        {Op::blend, "fbbb", {0, 255, 255, 128}, 0.25197223, 0.5},
        {Op::blend, "fbbb", {0, 255, 255, 128}, 0.25098038, 0.5, "---u"},
        {Op::blend, "fbbb", {3, 0, 200, 0}, 0.011764707},
        {Op::blend, "fbbf", {0, 255, 255, 1.5}, 0.49803925, 1, "-u--"},
        {Op::blend, "fbbf", {10, 255, 200, NAN}, 0.039215688, 1, "-u--"},
    });
}

TEST(KernelValues, TransparentPixels) {
    check({
        {Op::subtract, "bwww", {25828, 0, 7, 0}, 100},
        {Op::subtract, "bwww", {25828, 0, 7, 0}, 101, 1, nothingUniform, inverted},
        {Op::subtract, "bfff", {0.5, 0, 0, 0}, 127, 1, nothingUniform, inverted},
        {Op::subtract, "bfff", {-0.25, 0, 0, 0}, 192},
        {Op::subtract, "bfff", {1e10, 0, 0, 0}, 255, 1, nothingUniform, inverted},
        {Op::darken, "bwfb", {129, 0, 0, 0}, 0},
        {Op::overlay, "bfff", {0.0019607842, 0, NAN, 0}, 1},
        {Op::overlay, "fbbb", {100, 0, 200, 0}, 0.39215684, 1, nothingUniform, inverted},
        {Op::color_dodge, "fbbw", {1, 0, 0, 0}, 0.003921569},
        {Op::color_dodge, "ffff", {-0.0, 0, 0, 0}, -0.0},
        {Op::hard_light, "ffff", {0.1, 0, 0, 0}, 0.10000002384185791, 1, nothingUniform, inverted},
        {Op::plus, "bfff", {0.4, 2, 0, 2}, 102},
        {Op::plus, "ffff", {INFINITY, 0, 0, 0}, INFINITY},
        {Op::multiply, "ffff", {0.5, 0, 0.5, 0}, NAN, NAN},
        {Op::multiply, "bbbb", {7, 0, 9, 255}, 7, NAN},
    });
}

TEST(KernelValues, DarkeningModes) {
    check({
        {Op::darken, "bbbb", {100, 255, 200, 255}, 200, 1, nothingUniform, inverted},
        {Op::darken, "bbbb", {0, 64, 150, 5}, 7},
        {Op::darken, "bbbb", {1, 255, 1, 128}, 0},
        {Op::darken, "wbbb", {1, 255, 1, 128}, 514, 1, nothingUniform, inverted},
        {Op::darken, "bbbb", {100, 3, 50, 77}, 85, 0},
        {Op::darken, "bbbw", {50, 255, 7, 32768}, 28},
        {Op::darken, "wwww", {40000, 1000, 20000, 500}, 33294},
        {Op::darken, "wwww", {24366, 20558, 24365, 14838}, 24364},
        {Op::darken, "wfff", {0.3, 1, 0.7, 1}, 45874, 1, nothingUniform, inverted},
        {Op::darken, "wfff", {0.25, 1, NAN, 1}, 65535, 1, nothingUniform, inverted},
        {Op::darken, "fbbb", {77, 153, 204, 128}, 0.37254902720451355, 0.5},
        {Op::darken, "fwww", {20000, 40000, 50000, 30000}, 0.40868237614631653},
        {Op::darken, "ffff", {0.9, 0.7, 0, 1}, 0.90000003576278687, 0},
        {Op::multiply, "bbbb", {200, 100, 50, 128}, 88},
        {Op::multiply, "bbbw", {200, 100, 50, 32896}, 89},
        {Op::multiply, "bbbb", {100, 50, 0, 0}, 102},
        {Op::multiply, "bbbb", {255, 12, 255, 12}, 255},
        {Op::multiply, "wwww", {65535, 182, 65535, 182}, 65535},
        {Op::multiply, "fwww", {30000, 65535, 40000, 65535}, 0x1.1e1d1ep-2},
        {Op::multiply, "ffff", {0x1.ac44acp-1, 0x1.e7c922p-2, 0, 0}, 0x1.ac44aep-1},
        {Op::multiply, "ffff", {0, 3, 0, 2}, 1},
        {Op::multiply, "ffff", {0.5, 3, 0.5, 2}, 2},
        {Op::color_burn, "bbbb", {128, 255, 128, 255}, 2},
        {Op::color_burn, "bbbb", {128, 255, 128, 255}, 65, 0.5},
        {Op::color_burn, "bbbb", {254, 100, 0, 100}, 158},
        {Op::color_burn, "bbbb", {200, 100, 0, 100}, 74},
        {Op::color_burn, "wwww", {65534, 30000, 0, 30000}, 42493},
        {Op::color_burn, "wwww", {32768, 65535, 32768, 65535}, 16385, 0.5},
        {Op::color_burn, "fwww", {30000, 65535, 40000, 65535}, 0x1.c931cap-4},
        {Op::color_burn, "ffff", {0.5, 0.5, 0.5, 0.5}, 0x1.555556p-2},
        {Op::color_burn, "ffff", {1, 0.5, 0, 0.5}, 0x1.555556p-1},
        {Op::color_burn, "ffff", {0.5, 3, 0.5, 2}, 3.5},
        {Op::color_burn, "ffff", {0.5, 1, NAN, 1}, NAN},
    });
}

TEST(KernelValues, LighteningModes) {
    check({
        {Op::lighten, "bbbb", {77, 77, 77, 77}, 75},
        {Op::lighten, "bbbb", {77, 77, 77, 77}, 78, 1, nothingUniform, inverted},
        {Op::lighten, "bbbb", {255, 128, 255, 128}, 253},
        {Op::lighten, "wwww", {19789, 19789, 19789, 19789}, 19791},
        {Op::lighten, "wwww", {20558, 7420, 20558, 24366}, 20558},
        {Op::screen, "bbbb", {40, 90, 255, 255}, 179, 1, nothingUniform, inverted},
        {Op::screen, "bbbb", {100, 200, 30, 255}, 98, 0.5},
        {Op::screen, "bbbw", {0, 0, 100, 51400}, 100},
        {Op::screen, "ffff", {0.3, 1, 1, 1}, 0.99999994},
        {Op::color_dodge, "bbbb", {100, 255, 100, 255}, 165},
        {Op::color_dodge, "bbbb", {100, 128, 200, 128}, 184},
        {Op::color_dodge, "bbbb", {100, 128, 200, 128}, 119, 1, nothingUniform, inverted},
        {Op::color_dodge, "bbbb", {100, 255, 200, 1}, 101},
        {Op::color_dodge, "bbbb", {100, 1, 255, 255}, 254},
        {Op::color_dodge, "bbbb", {128, 1, 255, 255}, 255},
        {Op::color_dodge, "fbbb", {200, 8, 255, 16}, 0.95294124},
        {Op::color_dodge, "fwww", {16384, 65535, 32768, 65535}, 0.37502098, 0.5},
        {Op::color_dodge, "fbbw", {64, 255, 64, 65535}, 0.33507288},
        {Op::color_dodge, "fbbf", {64, 255, 64, 1}, 0.33507854},
        {Op::color_dodge, "ffff", {0.3, 1, 0.6, 1}, 0.75000006},
        {Op::color_dodge, "ffff", {0.2, 0.5, 0.5, 0.5}, 0.36666667},
        {Op::color_dodge, "ffff", {1e-8, 1, 0.99999994, 1}, 0.16777216},
        {Op::color_dodge, "ffff", {-0.5, 1, 0.5, 1}, -1},
        {Op::color_dodge, "ffff", {0.5, 1, 0.5, -0.5}, 0.25},
        {Op::plus, "bbbb", {100, 128, 100, 128}, 132},
        {Op::plus, "wbbw", {100, 128, 100, 32896}, 34310},
        {Op::plus, "bbbb", {128, 1, 0, 0}, 0},
        {Op::plus, "bbbb", {129, 1, 0, 0}, 255},
        {Op::plus, "wwww", {10000, 30000, 50000, 20000}, 22586, 0.5},
        {Op::plus, "fbbb", {200, 255, 100, 255}, 0.176470518, 1, nothingUniform, inverted},
        {Op::plus, "bfff", {-0.5, 0.5, 0.2, 0.5}, 230},
        {Op::plus, "ffff", {0x1p24, 1, 0, 1}, 0.5},
        {Op::plus, "ffff", {0.5, 2, 0.5, 0.5}, 0.833333313},
        {Op::plus, "ffff", {0.5, 1, INFINITY, 1}, NAN},
        {Op::plus_noclip, "bbbb", {128, 128, 128, 128}, 170},
        {Op::plus_noclip, "bfff", {0.3, 1, 0, 0}, 76},
        {Op::plus_noclip, "bfff", {0, 0, 1, 0x1p-24}, 128},
        {Op::plus_noclip, "wwww", {20000, 32768, 30000, 32768}, 11488, 1, nothingUniform, inverted},
        {Op::plus_noclip, "fbbb", {100, 128, 200, 128}, 0.623529434, 0.5},
        {Op::plus_noclip, "ffff", {0.2, -0.5, 0, 0}, 1},
    });
}

TEST(KernelValues, ContrastModes) {
    check({
        {Op::overlay, "bbbb", {127, 255, 255, 255}, 254},
        {Op::overlay, "bbbb", {128, 255, 0, 255}, 1},
        {Op::overlay, "bbbb", {10, 1, 250, 1}, 127},
        {Op::overlay, "bbbb", {10, 1, 250, 1}, 128, 1, nothingUniform, inverted},
        {Op::overlay, "bbbb", {200, 255, 100, 128}, 193, 0.996},
        {Op::overlay, "wwww", {40000, 5, 0, 16384}, 3},
        {Op::overlay, "wwww", {20000, 65535, 50000, 65535}, 25260, 0.5},
        {Op::overlay, "ffff", {0.9, 0.3, 0.1, 0.8}, 0.3567442},
        {Op::overlay, "ffff", {0.9, 0.3, 0.1, 0.8}, 0.49724144, 0.5, nothingUniform, inverted},
        {Op::overlay, "ffbb", {0.25, 0.5, 128, 128}, 0.33453381, 1, nothingUniform, inverted},
        {Op::overlay, "bwff", {40000, 65535, 0.25, 1}, 131, 0.5},
        {Op::hard_light, "bbbb", {100, 255, 128, 254}, 100},
        {Op::hard_light, "bbbb", {100, 255, 128, 255}, 101},
        {Op::hard_light, "bbbb", {0, 64, 150, 5}, 3},
        {Op::hard_light, "bbbw", {35, 200, 66, 12345}, 33},
        {Op::hard_light, "bfff", {0.8, 0.5, 0.7, 0.6}, 203, 0.5},
        {Op::hard_light, "wwww", {40000, 65534, 32767, 65534}, 39999},
        {Op::hard_light, "wwww", {609, 56, 40313, 1667}, 38970},
        {Op::hard_light, "wwww", {30000, 30000, 40000, 20000}, 34415, 1, nothingUniform, inverted},
        {Op::hard_light, "wbwb", {200, 255, 30000, 255}, 47058},
        {Op::hard_light, "ffff", {-0.5, 1, 0, 0}, -0.5},
        {Op::soft_light, "bbbb", {63, 255, 255, 255}, 127},
        {Op::soft_light, "bbbb", {64, 255, 255, 255}, 128},
        {Op::soft_light, "bbbb", {200, 255, 100, 128}, 198, 0.5},
        {Op::soft_light, "wwww", {8192, 65535, 65535, 65535}, 22528},
        {Op::soft_light, "wwww", {20000, 65535, 60000, 65535}, 26733, 0.5},
        {Op::soft_light, "wwww", {2, 40000, 0, 0}, 1},
        {Op::soft_light, "wwww", {65535, 16203, 65535, 65533}, 65535},
        {Op::soft_light, "fwww", {32768, 65535, 65535, 65535}, 0.75001144, 1, nothingUniform, inverted},
        {Op::soft_light, "ffff", {0.2, 0.5, 0.8, 0.5}, 0.44959998},
        {Op::soft_light, "ffff", {0.9, 0.3, 0.1, 0.8}, 0.35897672},
        {Op::soft_light, "ffff", {0.9, 0.3, 0.1, 0.8}, 0.48135179, 0.5, nothingUniform, inverted},
        {Op::soft_light, "fbff", {51, 255, 0.8, 1}, 0.34880003},
        {Op::soft_light, "fbff", {51, 255, 0.8, 1}, 0.29599988, 1, nothingUniform, inverted},
    });
}

TEST(KernelValues, ComparingModes) {
    check({
        {Op::subtract, "bbbb", {200, 128, 50, 100}, 144},
        {Op::subtract, "bbbb", {200, 128, 50, 100}, 174, 1, nothingUniform, inverted},
        {Op::subtract, "bbbb", {200, 128, 50, 100}, 168, 0.5},
        {Op::subtract, "bbbw", {200, 128, 50, 25700}, 144},
        {Op::subtract, "wbbb", {190, 189, 204, 224}, 16705},
        {Op::subtract, "wwww", {30000, 3, 0, 0}, 21845},
        {Op::subtract, "wwwf", {30000, 65535, 10000, 2}, 10000},
        {Op::subtract, "bfff", {0.5, 0.5, 0.2, NAN}, 255, 1, nothingUniform, inverted},
        {Op::subtract, "ffff", {0.75, 0.5, 0.25, 0.5}, 0.666666627, 1, nothingUniform, inverted},
        {Op::subtract, "fbbb", {100, 255, 200, 255}, 0.607843101, 1, nothingUniform, inverted},
        {Op::subtract, "fbbw", {200, 255, 100, 65535}, 0.392156869},
        {Op::divide, "bbbb", {200, 128, 50, 100}, 173},
        {Op::divide, "bbbb", {200, 128, 50, 100}, 155, 1, nothingUniform, inverted},
        {Op::divide, "bbbb", {100, 255, 200, 255}, 127},
        {Op::divide, "bbbb", {0, 255, 0, 255}, 255},
        {Op::divide, "wwww", {30000, 65535, 60000, 32768}, 31384},
        {Op::divide, "wwww", {65534, 65535, 65535, 65535}, 65534},
        {Op::divide, "ffff", {0.25, 0.5, 0.5, 0.5}, 0.416666657},
        {Op::divide, "ffff", {-0.5, 1, 0, 1}, -INFINITY},
        {Op::divide, "ffff", {-0.5, 1, -0.0, 1}, 1},
        {Op::divide, "ffbb", {0.4, 1, 102, 255}, 0.99999994},
        {Op::difference, "bbbb", {50, 255, 200, 255}, 150},
        {Op::exclusion, "bbbb", {100, 255, 200, 255}, 144},
    });
}

// Each shortcut rounds in its own way, so the path shows in the result. The driver's word that a tile holds one value
// chooses it: equal samples alone, or a hint asked before, do not.
TEST(KernelValues, TheDriversWordOnTheTilesChoosesThePath) {
    constexpr bool untold = false;
    const struct {
        const Factory& factory;
        const char* types;
        std::vector<double> inputs;
        float coeff;
        const char* uniform;
        double shortcut, general;
    } cases[] = {
        {Op::blend, "bbbb", {0, 255, 200, 200}, 0.5, "-u--", 78, 79},
        {Op::blend, "bbbb", {0, 255, 200, 200}, 0.5, "-u-u", 78, 79},
        {Op::blend, "wbbb", {0, 255, 200, 200}, 0.5, "-u--", 20046, 20236},
        {Op::blend, "fbbb", {0, 255, 255, 128}, 0.5, "-u--", 0.2509804, 0.25197223},
        {Op::blend, "bbbb", {0, 128, 200, 200}, 0.5, "---u", 112, 113},
        {Op::add_sat, "fff", {0, 3}, 0.5, "u-", 1.5, 1},
        {Op::alpha_blend, "bbb", {100, 1}, 0.5, "-u", 101, 100},
        {Op::alpha_blend, "wbb", {0, 200}, 0.5, "u-", 25700, 25801},
        {Op::ipol3, "bbbw", {10, 250, 50000}, 0.5, "--u", 101, 102},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.factory.name) + ' ' + test.types + ' ' + test.uniform);
        const auto kernel = test.factory(test.types);
        kernel->SetMasterCoeff(test.coeff);
        const Pixel pixel(*kernel, test.inputs);
        const std::string none(test.inputs.size(), '-');
        EXPECT_EQ(pixel.compute(test.uniform), float(test.shortcut));
        EXPECT_EQ(pixel.compute(test.uniform, untold), float(test.general));
        EXPECT_EQ(pixel.compute(), float(test.general));
        pixel.hint(test.uniform);
        EXPECT_EQ(pixel.compute(none), float(test.general)) << "after a hint";
        pixel.hint(none);
        EXPECT_EQ(pixel.compute(test.uniform), float(test.shortcut)) << "after a hint";
    }
    // A full coefficient drops the weight's product where the driver asked the hint, as it always does then; a Do that
    // no hint preceded runs the general path.
    const auto ipol3 = Op::ipol3("bbbw");
    const Pixel fullCoefficient(*ipol3, {10, 250, 33024});
    EXPECT_EQ(fullCoefficient.compute("---"), 130);
    EXPECT_EQ(fullCoefficient.compute(), 131);
}

TEST(KernelHints, AnswerInTheirOrder) {
    constexpr int compute = DataStorage::Hint::Compute, uniform = DataStorage::Hint::Uniform;
    constexpr int unchanged = DataStorage::Hint::Unchanged;
    const struct {
        const Factory& factory;
        const char* types;
        float coeff;
        std::vector<double> inputs;
        const char* known;
        int answer;
        bool forced = false;
    } table[] = {
        {Op::invert, "bb", 0, {5}, "u", uniform},
        {Op::min, "bbf", 0, {5, -0.0}, "-u", 2},
        {Op::max, "bbw", 0, {5, 65535}, "-u", 2},
        {Op::max, "bbw", 0, {5, 255}, "-u", compute},
        {Op::mul, "bbb", 0, {0, 0}, "uu", 1},
        {Op::mul3, "bbbb", 0, {1, 0, 0}, "-uu", 2},
        {Op::mul3, "bbbb", 0, {3, 5, 7}, "uuu", uniform},
        {Op::invert_mul, "bbb", 0, {5, 0}, "-u", 1},
        {Op::invert_mul, "bbf", 0, {5, 1}, "-u", uniform},
        {Op::add, "bbb", 0, {0, 0}, "uu", 2},
        {Op::add_sat, "bbb", 0.999f, {0, 0}, "uu", 2},
        {Op::add_sat, "bbw", 0.999f, {0, 0}, "uu", 1, true},
        {Op::add_sat, "bbb", 0, {1, 1}, "--", 1, true},
        {Op::sub, "bbb", 0, {0, 5}, "u-", compute},
        {Op::sub_sat, "bbb", 0, {5, 0}, "-u", 1},
        {Op::alpha_blend, "bbb", 0.001f, {1, 1}, "--", 1, true},
        {Op::alpha_blend, "bbb", 0.5, {0, 1}, "uu", 2},
        {Op::alpha_blend, "bfb", 0.5, {0, 1}, "uu", 2},
        {Op::alpha_blend, "bbb", 0.5, {0, 200}, "uu", uniform},
        {Op::alpha_blend, "bbb", 0.5, {255, 9}, "u-", 1},
        {Op::alpha_blend, "bbb", 0.5, {9, 255}, "-u", compute},
        {Op::alpha_blend, "bbb", 1, {9, 255}, "-u", 2, true},
        {Op::dissolve, "bb", -1, {9}, "-", uniform, true},
        {Op::dissolve, "bb", 2, {255}, "u", 1},
        {Op::dissolve, "bb", 0.5, {255}, "u", compute},
        {Op::dissolve, "bb", 0.5, {0}, "u", 1},
        {Op::copy_not_zero, "bbf", 0, {9, -0.0}, "uu", unchanged},
        {Op::copy_not_zero, "bbf", 0, {9, NAN}, "-u", 1},
        {Op::zero_threshold, "bbb", 0.5, {9, 128}, "-u", uniform},
        {Op::zero_threshold, "bbb", 0.5, {9, 129}, "-u", 1},
        {Op::ipol, "bbb", 1, {1, 2}, "--", 2, true},
        {Op::ipol3, "bbbb", 1, {1, 2, 255}, "--u", 2, true},
        {Op::ipol3, "bbbb", 0.5, {1, 2, 255}, "uuu", uniform},
        {Op::ipol3, "bbbb", 0.5, {1, 2, 0}, "--u", 1},
        {Op::ipol5, "bbbw", 1, {1, 2, 3, 4, 65535}, "----u", 3},
        {Op::ipol5, "bbbw", 0.999f, {1, 2, 3, 4, 65535}, "----u", compute},
        {Op::ipol5, "bbbb", 1, {1, 0, 3, 0, 9}, "-u-u-", 1},
        {Op::ipol5, "bbbb", 1, {1, 0, 3, 4, 9}, "-u---", 3},
        {Op::ipol5, "bwbb", 1, {32896, 2, 128, 4, 9}, "u-u--", 1},
        {Op::blend, "bbbb", 0, {1, 0, 3, 4}, "-u--", 1, true},
        {Op::blend, "bbbb", 1, {1, 0, 3, 0}, "-u-u", 3, true},
        {Op::blend, "bbbb", 0.999f, {1, 128, 3, 255}, "-u-u", 3, true},
        {Op::blend, "bbbb", 0.99f, {1, 128, 3, 255}, "-u-u", compute},
        {Op::blend, "bbbb", 0.5, {1, 128, 3, 64}, "uuuu", uniform},
        {Op::screen, "bbbb", 1, {1, 2, 3, 255}, "---u", compute},
        {Op::screen, "bbbf", 1, {1, 2, 3, -0.0}, "---u", 1},
        {Op::screen, "bbbf", 1, {1, 2, 3, NAN}, "uuuu", uniform},
        {Op::screen, "bbbb", NAN, {1, 2, 3, 4}, "----", 1, true},
        {Op::screen, "bbbf", NAN, {1, 2, 3, 4}, "----", compute},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.factory.name) + ' ' + row.types + ' ' + testing::PrintToString(row.inputs));
        const auto kernel = row.factory(row.types);
        kernel->SetMasterCoeff(row.coeff);
        EXPECT_EQ(Pixel(*kernel, row.inputs).hint(row.known), row.answer);
        EXPECT_EQ(kernel->ForceMonotoneHint(), row.forced);
    }
}

/// A kernel that has nothing but its types: the base's hint and Do.
class OnlyTypes final : public DataStorage::BaseDataProcessing {
    DataStorage::ChannelType ArgumentType(int) const override { return DataStorage::ChannelType::UInt8; }
};

/// The forms that take N inputs one by one against the forms that take their list. The base computes nothing.
template <std::size_t N>
void expectOneByOneAsListed(const DataStorage::BaseDataProcessing& kernel, bool base = false) {
    SCOPED_TRACE(std::to_string(N) + " inputs" + (base ? ", base" : ""));
    static constexpr std::array<std::uint8_t, 5> values{200, 100, 50, 255, 30};
    std::array<const void*, N> given, partly;
    for (std::size_t i = 0; i < N; ++i)
        given[i] = partly[i] = &values[i];
    partly.back() = nullptr;
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        EXPECT_EQ(kernel.MonotoneHint(given[I]...), kernel.MonotoneHint(given));
        EXPECT_EQ(kernel.MonotoneHint(partly[I]...), kernel.MonotoneHint(partly));
        std::uint8_t listed = 77, oneByOne = 77;
        kernel.Do(&listed, given, {1, 1}, 0);
        kernel.Do(&oneByOne, given[I]..., {1, 1}, 0);
        EXPECT_EQ(oneByOne, listed);
        if (base) {
            EXPECT_EQ(kernel.MonotoneHint(given[I]...), DataStorage::Hint::Uniform);
            EXPECT_EQ(kernel.MonotoneHint(partly[I]...), DataStorage::Hint::Compute);
            EXPECT_EQ(oneByOne, 77);
        }
    }
    (std::make_index_sequence<N>());
}

TEST(KernelHints, EachNumberOfInputsHasItsFormsOfHintAndDo) {
    expectOneByOneAsListed<1>(*Op::invert("bb"));
    expectOneByOneAsListed<2>(*Op::invert_mul("bbb"));
    expectOneByOneAsListed<3>(*Op::ipol3("bbbb"));
    expectOneByOneAsListed<4>(*Op::blend("bbbb"));
    expectOneByOneAsListed<5>(*Op::ipol5("bbbb"));
    const OnlyTypes bare;
    expectOneByOneAsListed<1>(bare, true);
    expectOneByOneAsListed<2>(bare, true);
    expectOneByOneAsListed<3>(bare, true);
    expectOneByOneAsListed<4>(bare, true);
    expectOneByOneAsListed<5>(bare, true);
}

// A kernel computes only for its own number of inputs; a call with another number gets the base's answers.
TEST(KernelHints, CallsWithAnotherNumberOfInputsKeepTheDefaults) {
    const std::uint8_t dark = 10, opaque = 255, light = 200, clear = 0;
    const std::array<const void*, 5> known{&dark, &opaque, &light, &clear, &dark};
    const std::array<const void*, 5> partly{&dark, nullptr, &light, &clear, &dark};
    const struct {
        DataStorage::KernelPtr kernel;
        std::size_t inputs;
    } table[] = {{Op::overlay("bbbb"), 4}, {Op::plus_noclip("bbbb"), 4}, {Op::min("bbb"), 2}};
    for (const auto& [kernel, inputs] : table)
        for (std::size_t count = 1; count <= known.size(); ++count) {
            if (count == inputs)
                continue;
            SCOPED_TRACE(std::to_string(inputs) + " inputs, called with " + std::to_string(count));
            EXPECT_EQ(kernel->MonotoneHint({known.data(), count}), DataStorage::Hint::Uniform);
            EXPECT_EQ(kernel->MonotoneHint({partly.data(), count}),
                      count == 1 ? DataStorage::Hint::Uniform : DataStorage::Hint::Compute);
            std::uint8_t out = 77;
            kernel->Do(&out, {known.data(), count}, {1, 1}, 0);
            EXPECT_EQ(out, 77);
        }
}

} // namespace
} // namespace Nirax::Test
