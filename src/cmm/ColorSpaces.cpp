#include "cmm/ColorSpaces.h"

#include "cmm/FixedPoint.h"

#include <algorithm>
#include <string_view>

namespace Nirax::CMM {

namespace {

using Space = icColorSpaceSignature;

// By eColorSpace, up to the n-colour spaces.
constexpr std::array NamedSpaces{Space::None, Space::Gray, Space::RGB, Space::XYZ,  Space::Lab,
                                 Space::Gray, Space::RGB,  Space::CMY, Space::CMYK, Space::YCbCr,
                                 Space::Luv,  Space::LuvK, Space::HSV, Space::HLS,  Space::Yxy};

constexpr std::string_view HexDigits = "0123456789ABCDEF";
constexpr int FewestCodedColors = 6;

Space ColorsSignature(int count) {
    return Space(Signature("\0CLR") | std::uint32_t(HexDigits[count]) << 24);
}

Space MultichannelSignature(int count) {
    return Space(Signature("MCH\0") | std::uint32_t(HexDigits[count]));
}

// The n of "nCLR" (from 2) and "MCHn" (from 5); 0 for any other space.
int CountInSignature(Space space) {
    for (int count = 2; count < int(HexDigits.size()); ++count)
        if (space == ColorsSignature(count) || (count >= 5 && space == MultichannelSignature(count)))
            return count;
    return 0;
}

struct EndPoints {
    Space space;
    WorkingPixel white;
    WorkingPixel black;
};

constexpr EndPoints KnownEndPoints[] = {
    {Space::Gray, {MaxWord}, {}},
    {Space::RGB, {MaxWord, MaxWord, MaxWord}, {}},
    {Space::CMY, {}, {MaxWord, MaxWord, MaxWord}},
    {Space::CMYK, {}, {MaxWord, MaxWord, MaxWord, MaxWord}},
    {Space::Lab, {LabV2Max, LabV2Neutral, LabV2Neutral}, {0, LabV2Neutral, LabV2Neutral}},
};

} // namespace

icColorSpaceSignature ColorSpace_CMM2ICC(eColorSpace space) {
    if (space < eColorSpace::SixColors)
        return NamedSpaces[unsigned(space)];
    if (space <= eColorSpace::FifteenColors)
        return MultichannelSignature(int(space) - int(eColorSpace::SixColors) + FewestCodedColors);
    return Space::None;
}

eColorSpace ColorSpace_ICC2CMM(icColorSpaceSignature space) {
    const auto named = std::find(NamedSpaces.begin() + int(eColorSpace::XYZ), NamedSpaces.end(), space);
    if (named != NamedSpaces.end())
        return eColorSpace(named - NamedSpaces.begin());
    const int count = CountInSignature(space);
    return count < FewestCodedColors ? eColorSpace::None
                                     : eColorSpace(int(eColorSpace::SixColors) + count - FewestCodedColors);
}

int ChannelsOf(icColorSpaceSignature space) {
    if (space == Space::Gray)
        return 1;
    if (space == Space::CMYK || space == Space::LuvK)
        return 4;
    const int count = CountInSignature(space);
    return count ? count : 3;
}

int WhiteAndBlackOf(icColorSpaceSignature space, const std::uint16_t** white, const std::uint16_t** black) {
    const auto known = std::ranges::find(KnownEndPoints, space, &EndPoints::space);
    if (known == std::end(KnownEndPoints))
        return 0;
    if (white)
        *white = known->white.data();
    if (black)
        *black = known->black.data();
    return ChannelsOf(space);
}

} // namespace Nirax::CMM
