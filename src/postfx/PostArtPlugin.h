// All post-effect settings as an image-editor host knows them. A plain value.
#pragma once

#include "postfx/PostArtOption.h"
#include "postfx/canvas/PostSurfPlugin.h"
#include "postfx/frame/PostFramePlugin.h"
#include "postfx/signature/PostSignPlugin.h"

struct PostArtPlugin {
    void loadFrom(const PostArtOption& option);
    /// A record whose order is invalid leaves the option as it is.
    void unloadTo(PostArtOption& option) const;

    /// What the tree does not mention takes its default, as does an invalid order.
    void loadFrom(const Nirax::ptree& tree);
    void unloadTo(Nirax::ptree& tree) const;

    PostArtOption::Order order{};
    PostSignPlugin sign;
    PostSurfPlugin surf;
    PostFramePlugin frame;
};
