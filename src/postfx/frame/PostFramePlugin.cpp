#include "postfx/frame/PostFramePlugin.h"

#include "postfx/frame/FrameFields.h"

using namespace Nirax;

void PostFramePlugin::loadFrom(const PostFrameOption& option) {
    isApply = option.isApply;
    style = option.style;
    const s_FrameClassic& c = option.classic;
    classic = {{}, c.brightness, c.width, c.flipVertical, c.scaleImage, c.mirror, c.averageBrightness};
    copyToArray(classic.texture, c.texture);
    const s_FrameObjects& o = option.objects;
    objects = {{}, o.brightness, o.width, o.flipVertical, o.flipHorizontal, o.tumble, o.tumbleCorners};
    copyToArray(objects.texture, o.texture);
    strokes = option.strokes;
    vintage = option.vintage;
    partout = option.partout;
}

PostFrameOption PostFramePlugin::option() const {
    PostFrameOption option;
    option.isApply = isApply;
    option.style = style;
    const Classic& c = classic;
    option.classic = {textOfArray(c.texture), c.brightness, c.width, c.flipVertical, c.scaleImage, c.mirror,
                      c.averageBrightness};
    const Objects& o = objects;
    option.objects = {textOfArray(o.texture), o.brightness, o.width,        o.flipVertical,
                      o.flipHorizontal,       o.tumble,     o.tumbleCorners};
    option.strokes = strokes;
    option.vintage = vintage;
    option.partout = partout;
    return option;
}

void PostFramePlugin::unloadTo(PostFrameOption& option) const {
    if (style == PostFrameOption::NoStyle)
        option.isApply = false;
    else
        option = this->option();
}

void PostFramePlugin::loadFrom(const ptree& tree) {
    // One pass for all tables, so that a parameter that cannot be read is logged once.
    PostFrameOption option;
    FrameFields::forEachTable(option, [](const auto& table, auto& record) { table.reset(record); });
    glue_readParams(tree, [&](FourCharCode key, const ptree& node) {
        FrameFields::forEachTable(option,
                                  [&](const auto& table, auto& record) { table.readParamAsStored(key, node, record); });
    });
    loadFrom(option);
}

void PostFramePlugin::unloadTo(ptree& tree) const {
    const PostFrameOption held = option();
    FrameFields::isApply.writeTree(held, tree);
    if (!isApply)
        return;
    FrameFields::style.writeTree(held, tree);
    FrameFields::forEachStyle(held, [&](int recordStyle, const auto& table, const auto& record) {
        if (recordStyle == style)
            table.writeTree(record, tree);
    });
}
