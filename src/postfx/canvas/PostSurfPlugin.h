// The canvas settings as presets and an image-editor host know them: one flat list of values, with the texture's url
// split into a flag and a name. Plain values.
#pragma once

#include "postfx/PostSurfOption.h"
#include "settings/HostExchange.h"

namespace Nirax {

struct SurfValues {
    SurfValues() : SurfValues(PostSurfOption()) {}
    explicit SurfValues(const PostSurfOption& option);
    PostSurfOption option() const;

    bool isApply;
    bool isZip = true; ///< The name is that of a library item, not the path of a file.
    QString name;
    int scale;
    int mode;
    double lightX;
    double lightY;
    int brightness;
    int embossment;
    int distortion;
};

} // namespace Nirax

/// Its name is cut to the length that a host takes.
struct PostSurfPlugin : Nirax::SurfValues {
    void loadFrom(const PostSurfOption& option);
    /// A record without a scale is empty, and only switches the option off.
    void unloadTo(PostSurfOption& target) const;

    /// Every field takes the tree's value, brought into its range, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the parameters; of a canvas that is off, only the switch.
    void unloadTo(Nirax::ptree& tree) const;
};
