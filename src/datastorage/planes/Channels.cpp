#include "datastorage/planes/Channels.h"

#include <QtGlobal>

#include <array>

namespace Nirax::DataStorage {
namespace {

using enum Channel;

// Also keys of stored settings: only panels show them translated, in the context "Channels".
constexpr std::array<const char*, channelIdCount> channelNames = {
    "(None)",
    QT_TRANSLATE_NOOP("Channels", "Gray"),
    QT_TRANSLATE_NOOP("Channels", "Red"),
    QT_TRANSLATE_NOOP("Channels", "Green"),
    QT_TRANSLATE_NOOP("Channels", "Blue"),
    QT_TRANSLATE_NOOP("Channels", "Cyan"),
    QT_TRANSLATE_NOOP("Channels", "Magenta"),
    QT_TRANSLATE_NOOP("Channels", "Yellow"),
    QT_TRANSLATE_NOOP("Channels", "Black"),
    "L",
    "A",
    "B",
    "Indexed",
    "Alpha",
    "Mask",
    "Selection",
    "Extra",
    "(UserType0)",
    "(UserType1)",
    "(UserType2)",
    "(UserType3)",
    "(UserType4)",
    "(UserType5)",
    "(UserType6)",
    "(UserType7)",
};

// Indexed by ColorSpace.
constexpr std::array<ChannelSet, 6> colorChannels = {
    ChannelSet{}, {Gray}, {Red, Green, Blue}, {Cyan, Magenta, Yellow, Black}, {L, A, B}, {Indexed},
};

constexpr ChannelSet span(Channel first, Channel last) {
    ChannelSet set;
    for (int id = int(first); id <= int(last); ++id)
        set.add(Channel(id));
    return set;
}

struct FilterGroup {
    ChannelFilter bit;
    ChannelSet channels;
};

constexpr FilterGroup filterGroups[] = {
    {ChannelFilter::Color, span(Gray, Indexed)},
    {ChannelFilter::Auxiliary, span(Alpha, Extra)},
    {ChannelFilter::User, span(UserType0, UserType7)},
};

} // namespace

const char* channelName(Channel channel) {
    return isChannelId(channel) ? channelNames[int(channel)] : "(wrong channel id)";
}

Channel channelId(std::string_view name) {
    const auto letter = [name](std::size_t position) { return position < name.size() ? name[position] : '\0'; };
    switch (letter(0)) {
    case '(': return letter(9) >= '0' && letter(9) <= '7' ? Channel(int(UserType0) + letter(9) - '0') : None;
    case 'A': return name.size() == 1 ? A : Alpha;
    case 'B': return name.size() == 1 ? B : letter(2) == 'a' ? Black : Blue;
    case 'C': return Cyan;
    case 'E': return Extra;
    case 'G': return letter(2) == 'a' ? Gray : Green;
    case 'I': return Indexed;
    case 'L': return L;
    case 'M': return letter(2) == 'g' ? Magenta : Mask;
    case 'R': return Red;
    case 'S': return Selection;
    case 'Y': return Yellow;
    default: return None;
    }
}

ChannelSet ChannelSet::standardChannels(ColorSpace space, bool alpha) {
    if (std::size_t(space) >= colorChannels.size())
        return {};
    ChannelSet set = colorChannels[int(space)];
    if (alpha && space != ColorSpace::None && space != ColorSpace::Indexed)
        set.add(Alpha);
    return set;
}

ChannelSet ChannelSet::filter(ChannelFilter selection) const {
    ChannelSet selected;
    for (const FilterGroup& group : filterGroups)
        if (unsigned(selection) & unsigned(group.bit))
            selected |= group.channels;
    return *this & selected;
}

ColorSpace ChannelSet::colorSpace() const {
    const ColorSpace space = incompleteColorSpace();
    return hasChannels(colorChannels[int(space)]) ? space : ColorSpace::None;
}

ColorSpace ChannelSet::incompleteColorSpace() const {
    const ChannelSet colors = filter(ChannelFilter::Color);
    for (std::size_t space = 0; space < colorChannels.size(); ++space)
        if (colorChannels[space].hasChannels(colors))
            return ColorSpace(space);
    return ColorSpace::None;
}

ChannelList::ChannelList(const ChannelSet& set) {
    for (Channel channel : set)
        m_channels[m_count++] = channel;
}

ChannelSet ChannelList::channelSet() const {
    ChannelSet set;
    for (Channel channel : *this)
        set.add(channel);
    return set;
}

} // namespace Nirax::DataStorage
