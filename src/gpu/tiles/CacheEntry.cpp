#include "gpu/tiles/CacheEntry.h"

#include "datastorage/color/FormatWords.h"
#include "datastorage/color/ProcessingFactory.h"
#include "datastorage/color/ProfileRegistry.h"
#include "datastorage/transfer/PyramidTransfer.h"
#include "datastorage/transfer/Staging.h"

namespace Nirax::GPU {

using namespace DataStorage;

namespace {

constexpr ChannelType byteType = ChannelType::UInt8;

ChannelSet shownChannels(const DataPyramid& pyramid, const ChannelSet& filter) {
    const ChannelSet colors = pyramid.channelSet(ChannelFilter::Color);
    // A filter of another colour model, or of several, does not fit the picture: it shows all its colours.
    const ChannelSet wanted = filter.filter(ChannelFilter::Color);
    const ChannelSet shown = wanted & colors;
    return !shown.empty() && wanted.incompleteColorSpace() == colors.incompleteColorSpace() ? shown : colors;
}

ChannelSet withAlpha(ChannelSet channels, bool alpha) {
    if (alpha)
        channels.add(Channel::Alpha);
    return channels;
}

/// Gives the hidden channels of `count` pixels their value: the middle grey in Lab, elsewhere none of that colour.
void fillNeutral(std::byte* pixels, int count, const PixelFormat& layout, ColorSpace space) {
    constexpr float midLab[] = {0.5f, 128.f / 255, 128.f / 255};
    SampleValue pixel;
    if (space == ColorSpace::Lab)
        convertMemory(&pixel, midLab, layout.commonType(), ChannelType::Float, std::size(midLab));
    fillBySample(pixels, &pixel, layout.pixelSize(), count);
}

} // namespace

std::shared_ptr<sCacheEntry> sCacheEntry::Get(const DataPyramid* pyramid, const ChannelSet& channels,
                                              const ProfilePtr& monitor) {
    static std::vector<std::weak_ptr<sCacheEntry>> entries;
    std::erase_if(entries, [](const auto& entry) { return entry.expired(); });

    const ChannelSet shown = shownChannels(*pyramid, channels);
    for (const auto& known : entries) {
        if (auto entry = known.lock();
            entry->m_pyramid == pyramid && entry->m_channels == shown && entry->m_monitor == monitor)
            return entry;
    }
    auto entry = std::make_shared<sCacheEntry>(pyramid, shown, monitor);
    entries.push_back(entry);
    return entry;
}

sCacheEntry::sCacheEntry(const DataPyramid* pyramid, const ChannelSet& channels, const ProfilePtr& monitor)
    : m_pyramid(pyramid), m_channels(channels), m_monitor(monitor) {
    InitData();
}

void sCacheEntry::Prepare() {
    if (std::exchange(m_stale, false))
        InitData();
}

void sCacheEntry::SourcePartialDirty(int stamp) {
    if (std::exchange(m_stamp, stamp) != stamp && m_converter && !m_stale)
        m_converted.InvalidateData(m_pyramid->changedRegion(), {Channel::Red});
}

void sCacheEntry::InitData() {
    const ChannelSet colors = m_pyramid->channelSet(ChannelFilter::Color);
    const ColorSpace space = colors.incompleteColorSpace();
    const bool alpha = m_pyramid->hasChannel(Channel::Alpha);
    m_channels = shownChannels(*m_pyramid, m_channels);
    m_hidden = colors - m_channels;
    m_format = eTexFormat::None;
    m_palette.reset();
    m_converter.reset();

    if (m_pyramid->isEmpty()) {
        m_converted.SetEmpty();
        qCritical("Unsupported channel set format\n");
        return;
    }
    if (colors.empty()) {
        // Of alpha, mask, selection and extra, the first; user channels alone cannot be shown.
        if (const ChannelSet auxiliary = m_pyramid->channelSet(ChannelFilter::Auxiliary); !auxiliary.empty()) {
            m_format = eTexFormat::A8;
            m_textureLayout = PixelFormat({auxiliary.first()}, byteType);
        }
    } else if (space == ColorSpace::Indexed) {
        InitIndexed();
    } else if (space != ColorSpace::None && m_channels.count() == 1) {
        m_format = alpha ? eTexFormat::LA8 : eTexFormat::L8;
        m_textureLayout = PixelFormat(withAlpha(m_channels, alpha), byteType);
    } else {
        InitColor(colors.colorSpace(), alpha);
    }
    if (!m_converter)
        m_converted.SetEmpty();
    if (m_format == eTexFormat::None)
        qCritical("Unsupported channel set format\n");
}

void sCacheEntry::InitIndexed() {
    if (!m_pyramid->palette())
        return;
    m_format = eTexFormat::BGRA8;
    const DataPalette& own = *m_pyramid->palette();
    m_palette = own;
    if (const auto converter = ConverterFor(m_pyramid->profile(), qrgbaFormat(), qrgbaFormat()))
        converter->Do(own.colors().data(), m_palette->colors().data(), own.count());
}

void sCacheEntry::InitColor(ColorSpace space, bool alpha) {
    if (space == ColorSpace::None)
        return;
    const PixelFormat source(standardChannels(space, alpha), m_pyramid->channelType());
    // Only samples that a colour transform could read are shown, whether or not one is needed.
    if (PixelFormat2CMM_PF(source) == 0)
        return;
    m_sourceLayout = source.skipped(m_hidden);
    // In the standard order, for which the storage has compiled kernels. Reading the copy puts blue first.
    m_convertedLayout = PixelFormat(standardChannels(ColorSpace::RGB, alpha), byteType);

    // RGB without a profile is shown as it is; inks and Lab cannot be.
    const bool isRGB = space == ColorSpace::RGB;
    m_converter = ConverterFor(isRGB ? m_pyramid->profile() : ProfileOrDefault(m_pyramid->profile(), space), source,
                               m_convertedLayout);
    if (m_converter)
        keepConvertedCopy();
    else if (!isRGB)
        return;

    // Without Alpha the fourth byte is not written: the upload makes it opaque.
    m_format = alpha ? eTexFormat::BGRA8 : eTexFormat::BGRX8;
    m_textureLayout = alpha ? qrgbaFormat() : qrgbaFormat().skipped({Channel::Alpha});
}

/// A copy of the picture's size and layout is converted again where it is read; any other is made anew.
void sCacheEntry::keepConvertedCopy() {
    if (!m_converted.isEmpty() && m_converted.size() == m_pyramid->size()
        && m_converted.level(0).plane().pixelFormat() == m_convertedLayout)
        m_converted.InvalidateData(ChannelSet{m_convertedLayout.channels().first()});
    else
        m_converted.Init(m_pyramid->size(), m_convertedLayout, {});
}

CMM::cProcessing::ptr_t sCacheEntry::ConverterFor(const ProfilePtr& profile, const PixelFormat& input,
                                                  const PixelFormat& output) const {
    const ProfilePtr monitor = ProfileOrDefault(m_monitor, ColorSpace::RGB);
    const unsigned inputWord = PixelFormat2CMM_PF(input);
    if (!profile || profile == monitor || inputWord == 0)
        return {};
    return GetXFormProcessing(ManagerCMM_XForm()->Get(profile, inputWord, monitor, PixelFormat2CMM_PF(output)));
}

bool sCacheEntry::GetData(int level, const IRect& rect, std::uint8_t* texels, int pitch) {
    if (m_format == eTexFormat::None)
        return false;
    if (m_palette)
        getData(m_pyramid->level(level), rect, texels, pitch, *m_palette);
    else if (m_converter)
        ReadConverted(level, rect, texels, pitch);
    else
        ReadDirect(m_pyramid->level(level), rect, texels, pitch);
    return true;
}

void sCacheEntry::ReadDirect(const PyramidLevel& level, const IRect& rect, std::uint8_t* texels, int pitch) const {
    const int texelSize = m_textureLayout.pixelSize();
    for (int entry = 0; entry < m_textureLayout.count(); ++entry)
        if (m_hidden.hasChannel(m_textureLayout.channel(entry)))
            fillBySample2D(texels + m_textureLayout.offset(entry), SampleValue().bytes, 1, rect.width(), rect.height(),
                           texelSize, pitch);
    getData(level, rect, texels, pitch, m_textureLayout.skipped(m_hidden));
    if (m_channels.incompleteColorSpace() == ColorSpace::CMYK)
        InvertInk(level, rect, texels, pitch);
}

// A single ink is shown as its plate: the more ink, the darker. Its samples are inverted before they become bytes,
// but a tile stored as one value becomes a byte first, as it would be converted once; whether a piece holds one value
// is not asked, so that a texel does not depend on the rectangle read.
void sCacheEntry::InvertInk(const PyramidLevel& level, const IRect& rect, std::uint8_t* texels, int pitch) const {
    const int texelSize = m_textureLayout.pixelSize();
    const Channel ink = m_channels.first();
    for (const TilePiece& piece : TileRange(rect)) {
        const IRect& part = piece.rect;
        std::uint8_t* const corner =
            texels + std::ptrdiff_t(part.top - rect.top) * pitch + (part.left - rect.left) * texelSize;
        const auto eachTexel = [&](auto invert) {
            for (int y = 0; y < part.height(); ++y)
                for (int x = 0; x < part.width(); ++x)
                    invert(corner[std::ptrdiff_t(y) * pitch + x * texelSize], std::size_t(y) * part.width() + x);
        };
        const auto inks = [&]<class T>(T) {
            std::vector<T> samples(std::size_t(part.width()) * std::size_t(part.height()));
            getData(level, part, samples.data(), std::ptrdiff_t(part.width() * sizeof(T)),
                    PixelFormat({ink}, channelTypeOf<T>));
            return samples;
        };
        const auto fractions = [&]<class T>(T) {
            const auto samples = inks(T());
            eachTexel([&](std::uint8_t& texel, std::size_t i) {
                texel = std::uint8_t(std::clamp(std::round((1 - double(samples[i])) * 255), 0.0, 255.0));
            });
        };
        const ChannelType type = m_pyramid->channelType();
        if (type == ChannelType::UInt8 || level.channelReadOnly(part, ink)->isTileMonotone(piece)) {
            eachTexel([](std::uint8_t& texel, std::size_t) { texel ^= 0xFF; });
        } else if (type == ChannelType::UInt16) {
            const auto samples = inks(quint16());
            eachTexel(
                [&](std::uint8_t& texel, std::size_t i) { texel = std::uint8_t(((samples[i] ^ 0xFFFF) + 127) / 257); });
        } else if (type == ChannelType::Float) {
            fractions(float());
        } else {
            fractions(double());
        }
    }
}

void sCacheEntry::ReadConverted(int level, const IRect& rect, std::uint8_t* texels, int pitch) {
    PyramidLevelPP& copy = m_converted.level(level);
    for (const IRect& outdated : copy.dirty()[Channel::Red] & rect) {
        for (const TilePiece& piece : TileRange(outdated))
            ConvertPiece(m_pyramid->level(level), copy.plane(), piece.rect);
    }
    copy.dirty().Exclude(Channel::Red, rect);
    getData(copy.plane(), rect, texels, pitch, m_textureLayout);
}

/// A piece lies within one tile. One of a single colour is converted as one pixel.
void sCacheEntry::ConvertPiece(const PyramidLevel& source, PixelPlane& target, const IRect& rect) const {
    const bool uniform = std::ranges::all_of(m_sourceLayout.channels(), [&](Channel channel) {
        return channel == Channel::None || source.channelReadOnly(rect, channel)->isMonotone(rect);
    });
    const IRect read = uniform ? IRect(rect.topLeft(), {1, 1}) : rect;
    const int count = int(read.area());
    std::byte* const input = GetCMMInpBuf(std::size_t(count) * m_sourceLayout.pixelSize(), false);
    std::byte* const output = GetCMMOutBuf(std::size_t(count) * m_convertedLayout.pixelSize(), false);

    if (!m_hidden.empty())
        fillNeutral(input, count, m_sourceLayout, m_channels.incompleteColorSpace());
    getData(source, read, input, read.width() * m_sourceLayout.pixelSize(), m_sourceLayout);
    m_converter->Do(input, output, count);
    if (uniform)
        fill(target, rect, output, m_convertedLayout);
    else
        setData(target, rect, output, rect.width() * m_convertedLayout.pixelSize(), m_convertedLayout);
}

} // namespace Nirax::GPU
