#include "postfx/frame/PostFramePlugin.h"

#include "postfx/frame/FrameFields.h"
#include "postfx/library/PictureUrl.h"

using namespace Nirax;

void PostFramePlugin::loadFrom(const PostFrameOption& option) {
    PostFrameOption::operator=(option);
    classic.texture = glue_fitted(classic.texture, PictureUrl::hostBytes);
    objects.texture = glue_fitted(objects.texture, PictureUrl::hostBytes);
}

void PostFramePlugin::unloadTo(PostFrameOption& option) const {
    if (style == NoStyle)
        option.isApply = false;
    else
        option = *this;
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
    FrameFields::isApply.writeTree(*this, tree);
    if (!isApply)
        return;
    FrameFields::style.writeTree(*this, tree);
    FrameFields::forEachStyle(*this, [&](int recordStyle, const auto& table, const auto& record) {
        if (recordStyle == style)
            table.writeTree(record, tree);
    });
}
