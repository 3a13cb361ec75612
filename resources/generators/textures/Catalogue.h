// The pictures of the texture library, by section, each with the recipe that makes it.
#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace Textures {

struct Picture {
    const char* name; ///< Below the section. Presets and settings hold it, so it must never change.
    std::function<QImage()> make;
};

/// Strips that tile sideways; the top edge is the frame's outer one.
std::vector<Picture> mouldings();
/// Single objects on a transparent ground.
std::vector<Picture> ornaments();
/// Grey height maps that tile both ways.
std::vector<Picture> surfaces();

} // namespace Textures
