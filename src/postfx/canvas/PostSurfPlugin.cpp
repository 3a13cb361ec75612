#include "postfx/canvas/PostSurfPlugin.h"

#include "postfx/canvas/SurfFields.h"
#include "postfx/library/PictureUrl.h"

using namespace Nirax;

SurfValues::SurfValues(const PostSurfOption& option)
    : isApply(option.isApply), name(option.texture.url), scale(option.texture.scale), mode(option.texture.mode),
      lightX(option.lightX), lightY(option.lightY), brightness(option.brightness), embossment(option.embossment),
      distortion(option.distortion) {
    const std::optional<PictureUrl> url = PictureUrl::split(name);
    isZip = url ? url->scheme == PictureUrl::libraryScheme : name.isEmpty();
    if (url)
        name = url->name;
}

PostSurfOption SurfValues::option() const {
    const QString url = name.isEmpty() ? QString() : isZip ? PictureUrl::ofLibraryItem(name) : PictureUrl::ofFile(name);
    return {isApply, {url, scale, mode}, lightX, lightY, brightness, embossment, distortion};
}

void PostSurfPlugin::loadFrom(const PostSurfOption& option) {
    SurfValues::operator=(SurfValues(option));
    name = glue_fitted(name, PictureUrl::hostBytes);
}

void PostSurfPlugin::unloadTo(PostSurfOption& target) const {
    if (scale == 0)
        target.isApply = false;
    else
        target = option();
}

void PostSurfPlugin::loadFrom(const ptree& tree) {
    SurfFields::all.readTree(tree, *this);
    name = glue_fitted(name, PictureUrl::hostBytes);
}

void PostSurfPlugin::unloadTo(ptree& tree) const {
    if (isApply)
        SurfFields::all.writeTree(*this, tree);
    else
        OptionTable{SurfFields::isApply}.writeTree(*this, tree);
}
