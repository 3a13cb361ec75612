// How a node blends its own pixels into its parent's: the combiner filter, the mask, dissolve and blend-if.
#include "document/SceneNodeSupport.h"
#include "document/SceneNodes.h"

#include "datastorage/color/ColorTransfer.h"
#include "datastorage/kernels/Kernels.h"
#include "datastorage/planes/DataProcessing.h"
#include "datastorage/transfer/Transfer.h"
#include "document/AdjustLayer.h"
#include "document/DocumentData.h"
#include "document/Layer.h"

namespace Nirax::Document::Detail {

using namespace DataStorage;

SmartPtr<const LayerCombinerFilter> cBaseNodeSG::CurrentCombinerFilter() const {
    const Layer* current = layer.data();
    const LayerCombinerFilter* filter = current ? neutralAsNull(current->CombinerFilter().get()) : nullptr;
    return filter ? SmartPtr<const LayerCombinerFilter>(new LayerCombinerFilter(*filter)) : nullptr;
}

void cBaseNodeSG::ReadBlendSettings() {
    const Layer* current = layer.data();
    const LayerCombiner* layerCombiner = current ? current->Combiner().get() : nullptr;
    combiner = layerCombiner ? SmartPtr<const LayerCombiner>(layerCombiner->Clone()) : nullptr;
    blendIf = CurrentCombinerFilter();
    blendChannels = current ? current->BlendChannels() : ChannelSet();
    // A mask enabled on a layer that has none leaves the layer as it is, rather than hiding it.
    maskInUse = blendChannels.hasChannel(Channel::Mask) && current && current->Mask();
    blendChannels.remove(Channel::Mask);
}

IRect cBaseNodeSG::scaledMaskBounds(int level) const {
    return scaledToLevel(maskBounds, level);
}

void cBaseNodeSG::multiplyMask(int level, PixelPlane& own, const DataChannel& sourceAlpha, const IRegion& area) {
    if (level >= maskCache.levelCount())
        return;
    const PixelPlane& mask = maskCache.level(level).ValidateData(area, {Channel::Mask});
    const DataChannel* maskChannel = mask.channelReadOnly(Channel::Mask);
    DataChannel* alpha = own.channelReadWrite(Channel::Alpha);
    if (!maskChannel || !alpha)
        return;
    const KernelPtr kernel = GetDataProcessing_mul(alpha->type(), sourceAlpha.type(), maskChannel->type());
    if (kernel)
        DataProcessing(*kernel, {alpha, area}, {&sourceAlpha}, {maskChannel}, nullptr);
}

void cBaseNodeSG::dissolve(PixelPlane& own, const IRegion& area) const {
    if (!combiner || combiner->Mode() != LayerCombiner::eMode::Dissolve || area.isEmpty())
        return;
    DataChannel* alpha = own.channelReadWrite(Channel::Alpha);
    if (!alpha)
        return;
    const KernelPtr kernel = GetDataProcessing_alpha_dissolve(alpha->type(), alpha->type(), 0);
    if (!kernel)
        return;
    kernel->SetMasterCoeff(combiner->OpacityCoeff());
    DataProcessing(*kernel, {alpha, area}, {alpha}, nullptr);
}

/// What lies beneath as blend-if tests it, over the area: a transparent pixel has no colour. The kernels leave
/// different colours under a zero alpha on uniform and on mixed tiles, so the colour there depends on how the level
/// was built.
static PixelPlane testedBeneath(const PixelPlane& out, const DataChannel& alpha, const IRegion& area) {
    const ChannelSet colours = out.channelSet(ChannelFilter::Color);
    PixelPlane tested(colours, out.colorChannelType(), out.size());
    for (Channel channel : colours) {
        const DataChannel* source = out.channelReadOnly(channel);
        DataChannel* target = tested.channelReadWrite(channel);
        if (const KernelPtr kernel = GetDataProcessing_copy_not_zero(target->type(), source->type(), alpha.type()))
            DataProcessing(*kernel, {target, area}, {source}, {&alpha}, nullptr);
    }
    return tested;
}

void cBaseNodeSG::applyBlendIf(PixelPlane& own, const PixelPlane& out, const IRegion& alphaArea) const {
    // Over the area whose alpha was just rebuilt: the dirty pass widens it to every changed colour, and attenuating
    // anywhere else would attenuate twice.
    if (!blendIf || alphaArea.isEmpty() || !own.hasChannel(Channel::Alpha))
        return;
    DataChannel& coverage = *own.channelReadWrite(Channel::Alpha);
    const DataChannel* beneathAlpha = out.hasChannel(Channel::Alpha) ? out.channelReadOnly(Channel::Alpha) : nullptr;
    if (blendIf->underlyingLayer.isNeutral() || !beneathAlpha || out.colorChannelType() == ChannelType::None) {
        blendIf->Apply(coverage, alphaArea, own, {}, out, {});
        return;
    }
    blendIf->Apply(coverage, alphaArea, own, {}, testedBeneath(out, *beneathAlpha, alphaArea), {});
}

void cBaseNodeSG::composite(PixelPlane& out, const PixelPlane& own, const ChannelsDirty& requested,
                            const IRegion& region) const {
    if (region.isEmpty() || !combiner || combiner->OpacityCoeff() <= 0)
        return;
    const ChannelSet channels = blendChannels & requested.channels();
    if (!channels.empty())
        combiner->Apply(out, region, own, {}, channels, own.channelReadOnly(Channel::Alpha), false);
}

} // namespace Nirax::Document::Detail
