#include "document/LayerCombiner.h"

#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace Nirax::Document {

using namespace DataStorage;
using eMode = LayerCombiner::eMode;

/// In CMYK the inks stand for darkness: a mode either takes its counterpart's kernel or works on complemented colours.
struct LayerCombiner::ModeRow {
    eMode mode;
    const char* text;
    BlendFactory* kernel; // null for Pass Through and Dissolve
    BlendFactory* inkKernel;
    bool invertInks;
};

namespace {

constexpr LayerCombiner::ModeRow modeRows[] = {
    {eMode::PassThrough, QT_TRANSLATE_NOOP("Combiners", "Pass Through"), nullptr, nullptr, false},
    {eMode::Normal, QT_TRANSLATE_NOOP("Combiners", "Normal"), GetDataProcessing_blend, GetDataProcessing_blend, false},
    {eMode::Dissolve, QT_TRANSLATE_NOOP("Combiners", "Dissolve"), nullptr, nullptr, false},
    {eMode::Darken, QT_TRANSLATE_NOOP("Combiners", "Darken"), GetDataProcessing_darken, GetDataProcessing_lighten,
     false},
    {eMode::Multiply, QT_TRANSLATE_NOOP("Combiners", "Multiply"), GetDataProcessing_multiply, GetDataProcessing_screen,
     false},
    {eMode::ColorBurn, QT_TRANSLATE_NOOP("Combiners", "Color Burn"), GetDataProcessing_color_burn,
     GetDataProcessing_color_dodge, false},
    {eMode::Lighten, QT_TRANSLATE_NOOP("Combiners", "Lighten"), GetDataProcessing_lighten, GetDataProcessing_darken,
     false},
    {eMode::Screen, QT_TRANSLATE_NOOP("Combiners", "Screen"), GetDataProcessing_screen, GetDataProcessing_multiply,
     false},
    {eMode::ColorDodge, QT_TRANSLATE_NOOP("Combiners", "Color Dodge"), GetDataProcessing_color_dodge,
     GetDataProcessing_color_burn, false},
    {eMode::LinearDodge, QT_TRANSLATE_NOOP("Combiners", "Linear Dodge"), GetDataProcessing_plus, GetDataProcessing_plus,
     true},
    {eMode::Overlay, QT_TRANSLATE_NOOP("Combiners", "Overlay"), GetDataProcessing_overlay, GetDataProcessing_overlay,
     false},
    {eMode::SoftLight, QT_TRANSLATE_NOOP("Combiners", "Soft Light"), GetDataProcessing_soft_light,
     GetDataProcessing_soft_light, false},
    {eMode::HardLight, QT_TRANSLATE_NOOP("Combiners", "Hard Light"), GetDataProcessing_hard_light,
     GetDataProcessing_hard_light, false},
    {eMode::Difference, QT_TRANSLATE_NOOP("Combiners", "Difference"), GetDataProcessing_difference,
     GetDataProcessing_difference, true},
    {eMode::Exclusion, QT_TRANSLATE_NOOP("Combiners", "Exclusion"), GetDataProcessing_exclusion,
     GetDataProcessing_exclusion, true},
    {eMode::Subtract, QT_TRANSLATE_NOOP("Combiners", "Subtract"), GetDataProcessing_subtract,
     GetDataProcessing_subtract, true},
    {eMode::Divide, QT_TRANSLATE_NOOP("Combiners", "Divide"), GetDataProcessing_divide, GetDataProcessing_divide, true},
};

constexpr auto modeInfos = [] {
    std::array<LayerCombiner::ModeInfo, std::size(modeRows)> infos{};
    for (std::size_t i = 0; i < infos.size(); ++i)
        infos[i] = {modeRows[i].mode, modeRows[i].text};
    return infos;
}();

const LayerCombiner::ModeRow* findRow(eMode mode) {
    const auto row = std::ranges::find(modeRows, mode, &LayerCombiner::ModeRow::mode);
    return row == std::end(modeRows) ? nullptr : row;
}

const LayerCombiner::ModeRow& normalRow() {
    return *findRow(eMode::Normal);
}

/// The colour ids that both planes hold, up to the first id beyond the colours that both hold.
std::vector<Channel> sharedColorChannels(const PixelPlane& destination, const PixelPlane& source,
                                         const ChannelSet& channels) {
    std::vector<Channel> shared;
    for (Channel channel : channels) {
        if (!destination.hasChannel(channel) || !source.hasChannel(channel))
            continue;
        if (!isColorChannel(channel))
            break;
        shared.push_back(channel);
    }
    return shared;
}

bool isInkDestination(const PixelPlane& destination) {
    return destination.channelSet(ChannelFilter::All).incompleteColorSpace() == ColorSpace::CMYK;
}

/// The union of the alphas, after the colours so that they see the old one. False when no kernel serves the types.
void blendAlpha(DataChannel& alpha, const IRegion& region, const DataChannel& coverage, IPoint coveragePosition,
                float opacity) {
    const KernelPtr kernel = GetDataProcessing_alpha_blend(alpha.type(), alpha.type(), coverage.type());
    if (!kernel)
        return;
    kernel->SetMasterCoeff(opacity);
    DataProcessing(*kernel, {&alpha, region}, {&alpha}, {&coverage, coveragePosition}, nullptr);
}

void blendMode(const LayerCombiner::ModeRow& row, PixelPlane& destination, const IRegion& region,
               const PixelPlane& source, IPoint offset, const ChannelSet& channels, const DataChannel& coverage,
               IPoint coveragePosition, float opacity) {
    DataChannel& alpha = *destination.channelReadWrite(Channel::Alpha);
    const std::vector<Channel> colours = sharedColorChannels(destination, source, channels);
    if (!colours.empty()) {
        const ChannelType backType = destination.colorChannelType(), sourceType = source.colorChannelType();
        // Mixed colour types or a background alpha of another type: no kernel would accept the channels.
        if (backType == ChannelType::None || sourceType == ChannelType::None || alpha.type() != backType)
            return;
        const bool inks = isInkDestination(destination);
        const KernelPtr kernel =
            (inks ? row.inkKernel : row.kernel)(backType, backType, alpha.type(), sourceType, coverage.type());
        if (!kernel)
            return;
        kernel->SetMasterCoeff(opacity);
        kernel->invertChannels = inks && row.invertInks;
        for (Channel channel : colours) {
            DataChannel* result = destination.channelReadWrite(channel);
            DataProcessing(*kernel, {result, region}, {result}, {&alpha}, {source.channelReadOnly(channel), offset},
                           {&coverage, coveragePosition}, nullptr);
        }
    }
    if (channels.hasChannel(Channel::Alpha))
        blendAlpha(alpha, region, coverage, coveragePosition, opacity);
}

/// The source's colour wherever the coverage is not 0; the caller has already scattered the coverage.
void dissolve(PixelPlane& destination, const IRegion& region, const PixelPlane& source, IPoint offset,
              const ChannelSet& channels, const DataChannel& coverage, IPoint coveragePosition) {
    DataChannel& alpha = *destination.channelReadWrite(Channel::Alpha);
    const std::vector<Channel> colours = sharedColorChannels(destination, source, channels);
    if (!colours.empty()) {
        const ChannelType backType = destination.colorChannelType(), sourceType = source.colorChannelType();
        if (backType == ChannelType::None || sourceType == ChannelType::None)
            return;
        const KernelPtr kernel = GetDataProcessing_copy_not_zero(backType, sourceType, coverage.type());
        if (!kernel)
            return;
        for (Channel channel : colours) {
            DataChannel* result = destination.channelReadWrite(channel);
            DataProcessing(*kernel, {result, region}, {source.channelReadOnly(channel), offset},
                           {&coverage, coveragePosition}, nullptr);
        }
    }
    if (channels.hasChannel(Channel::Alpha))
        blendAlpha(alpha, region, coverage, coveragePosition, 1.0f);
}

} // namespace

std::span<const LayerCombiner::ModeInfo> LayerCombiner::Modes() {
    return modeInfos;
}

QString LayerCombiner::ModeText(eMode mode) {
    const ModeRow* row = findRow(mode);
    return row ? QCoreApplication::translate("Combiners", row->text) : QString();
}

LayerCombiner::LayerCombiner() : m_blend(&normalRow()) {}

LayerCombiner::LayerCombiner(const LayerCombiner& other)
    : Scriptable(other), m_opacity(other.m_opacity), m_mode(other.m_mode), m_blend(other.m_blend) {}

QWidget* LayerCombiner::MakePropertyUI(const void* context) const {
    return context ? Panels::Make(*this, *static_cast<const Layer*>(context)) : nullptr;
}

LayerCombiner* LayerCombiner::Clone() const {
    return new LayerCombiner(*this);
}

void LayerCombiner::swap(LayerCombiner& other) {
    std::swap(m_opacity, other.m_opacity);
    std::swap(m_mode, other.m_mode);
    std::swap(m_blend, other.m_blend);
}

bool LayerCombiner::IsEqualParameters(const LayerCombiner* other) const {
    return other && m_mode == other->m_mode && m_opacity == other->m_opacity;
}

void LayerCombiner::SetOpacityCoeff(float opacity) {
    // A NaN fails both comparisons and is stored as 0.
    m_opacity = opacity >= 0 ? std::min(1.0f, opacity) : 0.0f;
}

void LayerCombiner::SetMode(eMode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    if (mode == eMode::PassThrough)
        m_blend = nullptr;
    else if (const ModeRow* row = findRow(mode))
        m_blend = row;
    else
        m_blend = &normalRow();
}

void LayerCombiner::Apply(PixelPlane& destination, const IRegion& region, const PixelPlane& source,
                          const IPoint& offset, const ChannelSet& channels, const DataChannel* coverage,
                          bool coverageAtOffset) const {
    blend(destination, region, source, offset, channels, coverage, coverageAtOffset, m_opacity);
}

void LayerCombiner::blend(PixelPlane& destination, const IRegion& region, const PixelPlane& source,
                          const IPoint& offset, const ChannelSet& channels, const DataChannel* coverage,
                          bool coverageAtOffset, float opacity) const {
    if (!m_blend || !coverage || !destination.hasChannel(Channel::Alpha) || region.isEmpty())
        return;
    const IPoint coveragePosition = coverageAtOffset ? offset : IPoint();
    if (m_blend->mode == eMode::Dissolve)
        dissolve(destination, region, source, offset, channels, *coverage, coveragePosition);
    else
        blendMode(*m_blend, destination, region, source, offset, channels, *coverage, coveragePosition, opacity);
}

} // namespace Nirax::Document
