// Channel ids, colour spaces and sets of channels. Plain values, usable from any thread.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace Nirax::DataStorage {

enum class Channel : int {
    End = -1, // ends a list of ids
    None = 0, // no channel; a gap in a pixel format
    Gray,
    Red,
    Green,
    Blue,
    Cyan,
    Magenta,
    Yellow,
    Black,
    L,
    A,
    B,
    Indexed,
    Alpha,
    Mask,
    Selection,
    Extra,
    UserType0,
    UserType1,
    UserType2,
    UserType3,
    UserType4,
    UserType5,
    UserType6,
    UserType7,
};

/// The length of a table indexed by channel id.
inline constexpr int channelIdCount = 25;

enum class ColorSpace : int { None, Gray, RGB, CMYK, Lab, Indexed };

enum class ChannelFilter : unsigned {
    Color = 1,     // Gray to Indexed
    Auxiliary = 2, // Alpha to Extra
    ColorAndAuxiliary = 3,
    User = 4,
    All = 7,
};

constexpr ChannelFilter operator|(ChannelFilter a, ChannelFilter b) {
    return ChannelFilter(unsigned(a) | unsigned(b));
}

/// True for every id that indexes a table, None included.
constexpr bool isChannelId(Channel channel) {
    return unsigned(channel) < unsigned(channelIdCount);
}
constexpr bool isColorChannel(Channel channel) {
    return channel >= Channel::Gray && channel <= Channel::Indexed;
}

const char* channelName(Channel channel);
/// The inverse of channelName, decided by a few letters; None for an unknown name.
Channel channelId(std::string_view name);

/// A set of channel ids, visited in ascending order. Ids out of range are never members.
class ChannelSet {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Channel;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Channel;

        constexpr const_iterator() = default;
        /// Stands on the lowest member from start on; a start past the last id is taken as it is.
        constexpr const_iterator(const ChannelSet& set, int start)
            : m_set(&set), m_position(start < channelIdCount ? std::max(start, 0) : start) {
            skip();
        }

        constexpr Channel operator*() const { return Channel(m_position); }
        constexpr const_iterator& operator++() {
            ++m_position;
            skip();
            return *this;
        }
        constexpr const_iterator operator++(int) {
            const const_iterator before = *this;
            ++*this;
            return before;
        }
        constexpr bool operator==(const const_iterator& other) const { return m_position == other.m_position; }
        /// Moves on to the next member when the position is an id that is no member (any more); the set is read
        /// at each step, so a walk sees the changes made to it on the way.
        constexpr void skip() {
            if (m_position >= channelIdCount || m_set->hasChannel(Channel(m_position)))
                return;
            const std::uint32_t above = m_set->m_members >> m_position >> 1 << 1 << m_position;
            m_position = above ? std::countr_zero(above) : channelIdCount;
        }

    private:
        const ChannelSet* m_set = nullptr;
        int m_position = channelIdCount;
    };

    constexpr ChannelSet() = default;
    constexpr ChannelSet(std::initializer_list<Channel> channels) {
        for (Channel channel : channels)
            add(channel);
    }
    /// Lists end with Channel::End and may be null.
    constexpr explicit ChannelSet(const Channel* list) { addChannels(list); }

    /// An indexed image never gets Alpha; an unknown colour space has no channels.
    static ChannelSet standardChannels(ColorSpace space, bool alpha);

    constexpr void clear() { m_members = 0; }
    constexpr void add(Channel channel) { m_members |= bit(channel); }
    constexpr void remove(Channel channel) { m_members &= ~bit(channel); }
    constexpr void setChannels(const Channel* list) { *this = ChannelSet(list); }
    constexpr void addChannels(const Channel* list) {
        for (; list && *list != Channel::End; ++list)
            add(*list);
    }

    constexpr bool empty() const { return m_members == 0; }
    constexpr int count() const { return std::popcount(m_members); }
    constexpr bool hasChannel(Channel channel) const { return (m_members & bit(channel)) != 0; }
    constexpr bool hasChannels(const ChannelSet& other) const { return (other.m_members & ~m_members) == 0; }
    /// The lowest and the highest member; None when the set is empty.
    constexpr Channel first() const { return empty() ? Channel::None : *begin(); }
    constexpr Channel last() const { return empty() ? Channel::None : Channel(std::bit_width(m_members) - 1); }
    /// Bring first() and last() up to date; both are read from the members whenever asked, so they always are.
    constexpr void set_front() {}
    constexpr void set_back() {}

    ChannelSet filter(ChannelFilter selection) const;
    /// The colour space whose channels are exactly the set's colour channels.
    ColorSpace colorSpace() const;
    /// The one colour space to which all the set's colour channels belong.
    ColorSpace incompleteColorSpace() const;

    constexpr ChannelSet& operator|=(const ChannelSet& other) {
        m_members |= other.m_members;
        return *this;
    }
    constexpr ChannelSet& operator&=(const ChannelSet& other) {
        m_members &= other.m_members;
        return *this;
    }
    constexpr ChannelSet& operator-=(const ChannelSet& other) {
        m_members &= ~other.m_members;
        return *this;
    }
    friend constexpr ChannelSet operator|(ChannelSet a, const ChannelSet& b) { return a |= b; }
    friend constexpr ChannelSet operator&(ChannelSet a, const ChannelSet& b) { return a &= b; }
    friend constexpr ChannelSet operator-(ChannelSet a, const ChannelSet& b) { return a -= b; }
    constexpr bool operator==(const ChannelSet&) const = default;

    constexpr const_iterator begin() const { return {*this, 0}; }
    constexpr const_iterator end() const { return {}; }

private:
    static constexpr std::uint32_t bit(Channel channel) { return isChannelId(channel) ? 1u << int(channel) : 0; }

    std::uint32_t m_members = 0;
};

inline ChannelSet standardChannels(ColorSpace space, bool alpha) {
    return ChannelSet::standardChannels(space, alpha);
}

/// The members of a set in ascending order, for access by position.
class ChannelList {
public:
    explicit ChannelList(const ChannelSet& set = {});

    int count() const { return m_count; }
    Channel operator[](int position) const { return m_channels[position]; }
    const Channel* begin() const { return m_channels.data(); }
    const Channel* end() const { return begin() + m_count; }
    ChannelSet channelSet() const;

private:
    int m_count = 0;
    std::array<Channel, channelIdCount> m_channels{};
};

} // namespace Nirax::DataStorage
