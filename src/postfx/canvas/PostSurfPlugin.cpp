#include "postfx/canvas/PostSurfPlugin.h"

#include "postfx/canvas/SurfFields.h"

using namespace Nirax;

SurfValues::SurfValues(const PostSurfOption& option)
    : SurfRecord{option.isApply, true,          option.texture.url, option.texture.scale, option.texture.mode,
                 option.lightX,  option.lightY, option.brightness,  option.embossment,    option.distortion} {
    const std::optional<PictureUrl> url = PictureUrl::split(name);
    isZip = url ? url->scheme == PictureUrl::libraryScheme : name.isEmpty();
    if (url)
        name = url->name;
}

PostSurfOption SurfValues::option() const {
    const QString url = name.isEmpty() ? QString() : isZip ? PictureUrl::ofLibraryItem(name) : PictureUrl::ofFile(name);
    return {on, {url, scale, mode}, lightX, lightY, brightness, embossment, distortion};
}

namespace {

void copyName(QString& to, const char (&from)[PictureUrl::hostBytes]) {
    to = textOfArray(from);
}

void copyName(char (&to)[PictureUrl::hostBytes], const QString& from) {
    copyToArray(to, from);
}

/// Between the record and the values of presets and the tab, which differ only in how they hold the name.
template <class To, class From>
void copyFields(To& to, const From& from) {
    to.on = from.on;
    to.isZip = from.isZip;
    copyName(to.name, from.name);
    to.scale = from.scale;
    to.mode = from.mode;
    to.lightX = from.lightX;
    to.lightY = from.lightY;
    to.brightness = from.brightness;
    to.embossment = from.embossment;
    to.distortion = from.distortion;
}

} // namespace

void PostSurfPlugin::loadFrom(const SurfValues& values) {
    copyFields(*this, values);
}

SurfValues PostSurfPlugin::values() const {
    SurfValues values;
    copyFields(values, *this);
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
