#include "postfx/PostArtPlugin.h"

#include "postfx/signature/SignFields.h"

#include <optional>

using namespace Nirax;

void PostArtPlugin::loadFrom(const PostArtOption& option) {
    order = option.order;
    sign.loadFrom(option.sign);
    surf.loadFrom(option.surf);
    frame.loadFrom(option.frame);
}

void PostArtPlugin::unloadTo(PostArtOption& option) const {
    if (!PostArtOption::isValid(order))
        return;
    option.order = order;
    sign.unloadTo(option.sign);
    surf.unloadTo(option.surf);
    frame.unloadTo(option.frame);
}

void PostArtPlugin::loadFrom(const ptree& tree) {
    order = PostArtOption::defaultOrder;
    std::optional<int> signOpacity;
    glue_readParams(tree, [&](FourCharCode key, const ptree& node) {
        for (std::size_t step = 0; step < order.size(); ++step)
            if (key == PostArtOption::orderKeys[step])
                Detail::readParam(node, order[step]);
        if (key == PostArtOption::signOpacityKey) {
            int opacity = 0;
            Detail::readParam(node, opacity);
            signOpacity = opacity;
        }
    });
    if (!PostArtOption::isValid(order))
        order = PostArtOption::defaultOrder;

    sign.loadFrom(tree);
    surf.loadFrom(tree);
    frame.loadFrom(tree);
    // The shared opacity is the signature's own, read with the order and kept over the one the signature read.
    if (signOpacity)
        sign.opacity = SignFields::opacity.decode(*signOpacity);
}

void PostArtPlugin::unloadTo(ptree& tree) const {
    for (std::size_t step = 0; step < order.size(); ++step)
        glue_addIntParam(tree, PostArtOption::orderKeys[step], order[step]);
    sign.unloadTo(tree);
    surf.unloadTo(tree);
    frame.unloadTo(tree);
    if (sign.on && frame.isApply && frame.style == PostFrameOption::Strokes)
        glue_addIntParam(tree, PostArtOption::signOpacityKey, sign.opacity);
}
