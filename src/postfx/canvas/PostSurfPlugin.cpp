#include "postfx/canvas/PostSurfPlugin.h"

#include "postfx/canvas/SurfFields.h"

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

void PostSurfPlugin::loadFrom(const SurfValues& values) {
    on = values.isApply;
    isZip = values.isZip;
    copyToArray(name, values.name);
    scale = values.scale;
    mode = values.mode;
    lightX = values.lightX;
    lightY = values.lightY;
    brightness = values.brightness;
    embossment = values.embossment;
    distortion = values.distortion;
}

SurfValues PostSurfPlugin::values() const {
    SurfValues values;
    values.isApply = on;
    values.isZip = isZip;
    values.name = textOfArray(name);
    values.scale = scale;
    values.mode = mode;
    values.lightX = lightX;
    values.lightY = lightY;
    values.brightness = brightness;
    values.embossment = embossment;
    values.distortion = distortion;
    return values;
}

void PostSurfPlugin::loadFrom(const PostSurfOption& option) {
    loadFrom(SurfValues(option));
}

PostSurfOption PostSurfPlugin::option() const {
    return values().option();
}

void PostSurfPlugin::unloadTo(PostSurfOption& target) const {
    if (scale == 0)
        target.isApply = false;
    else
        target = option();
}

void PostSurfPlugin::loadFrom(const ptree& tree) {
    SurfValues read;
    SurfFields::all.readTree(tree, read);
    loadFrom(read);
}

void PostSurfPlugin::unloadTo(ptree& tree) const {
    if (on)
        SurfFields::all.writeTree(values(), tree);
    else
        OptionTable{SurfFields::isApply}.writeTree(values(), tree);
}
