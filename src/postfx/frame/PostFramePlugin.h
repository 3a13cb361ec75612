// The frame's settings as an image-editor host knows them. A plain value.
#pragma once

#include "postfx/PostFrameOption.h"
#include "settings/HostExchange.h"

/// Its urls are cut to the length that a host takes.
struct PostFramePlugin : PostFrameOption {
    void loadFrom(const PostFrameOption& option);
    /// A record without a style is empty, and only switches the option off.
    void unloadTo(PostFrameOption& option) const;

    /// Every field takes the tree's value as it is, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the switch and, of a frame that is on, the chosen style and its parameters.
    void unloadTo(Nirax::ptree& tree) const;
};
