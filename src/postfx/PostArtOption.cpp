#include "postfx/PostArtOption.h"

void PostArtOption::clear() {
    order = {};

    sign.isApply = sign.isImage = false;
    sign.opacity = sign.side = sign.align = 0;
    sign.font.clear();
    sign.text.clear();
    sign.image.clear();

    surf.isApply = false;
    surf.texture.clear();
    surf.lightX = surf.lightY = 0;
    surf.brightness = surf.embossment = surf.distortion = 0;

    frame.clear();
}

bool PostArtOption::operator==(const PostArtOption& other) const {
    if (appliedCount() == 0 && other.appliedCount() == 0)
        return true;
    return order == other.order && sign == other.sign && surf == other.surf && frame == other.frame;
}
