// The frame's settings as an image-editor host knows them: a plain record of a fixed size, whose two urls are UTF-8
// texts ended by a NUL byte.
#pragma once

#include "postfx/PostFrameOption.h"
#include "postfx/library/PictureUrl.h"
#include "settings/HostExchange.h"

/// Its urls are cut before the first character that does not fit.
struct PostFramePlugin {
    struct Classic {
        char texture[Nirax::PictureUrl::hostBytes];
        int brightness;
        int width;
        bool flipVertical;
        bool scaleImage;
        bool mirror;
        bool averageBrightness;
    };

    struct Objects {
        char texture[Nirax::PictureUrl::hostBytes];
        int brightness;
        int width;
        bool flipVertical;
        bool flipHorizontal;
        bool tumble;
        bool tumbleCorners;
    };

    PostFramePlugin() { loadFrom(PostFrameOption()); }

    void loadFrom(const PostFrameOption& option);
    /// A record without a style is empty, and only switches the option off.
    void unloadTo(PostFrameOption& option) const;

    /// Every field takes the tree's value as it is, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the switch and, of a frame that is on, the chosen style and its parameters.
    void unloadTo(Nirax::ptree& tree) const;

    /// The option that the record holds.
    PostFrameOption option() const;

    bool isApply;
    int style;
    Classic classic;
    Objects objects;
    s_FrameStrokes strokes;
    s_FrameVintage vintage;
    s_FramePartout partout;
};
