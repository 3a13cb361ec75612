// The canvas settings as presets and an image-editor host know them, with the texture's url split into a flag and a
// name: one flat list of values for presets and the tab, and the plain record of a fixed size that a host exchanges,
// whose name is UTF-8 ended by a NUL byte. Plain values.
#pragma once

#include "postfx/PostSurfOption.h"
#include "postfx/library/PictureUrl.h"
#include "settings/HostExchange.h"

namespace Nirax {

/// The canvas fields in the order of the host's record; the name is held as the holder keeps its texts.
template <class Name>
struct SurfRecord {
    bool on;
    bool isZip = true; ///< The name is that of a library item, not the path of a file.
    Name name;
    int scale;
    int mode;
    double lightX;
    double lightY;
    int brightness;
    int embossment;
    int distortion;
};

struct SurfValues : SurfRecord<QString> {
    SurfValues() : SurfValues(PostSurfOption()) {}
    explicit SurfValues(const PostSurfOption& option);
    PostSurfOption option() const;
};

} // namespace Nirax

/// Its name is cut before the first character that does not fit.
struct PostSurfPlugin : Nirax::SurfRecord<char[Nirax::PictureUrl::hostBytes]> {
    PostSurfPlugin() { loadFrom(PostSurfOption()); }

    void loadFrom(const PostSurfOption& option);
    /// A record without a scale is empty, and only switches the option off.
    void unloadTo(PostSurfOption& target) const;

    /// Every field takes the tree's value, brought into its range, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the parameters; of a canvas that is off, only the switch.
    void unloadTo(Nirax::ptree& tree) const;

    /// The option that the record holds.
    PostSurfOption option() const;

private:
    void loadFrom(const Nirax::SurfValues& values);
    Nirax::SurfValues values() const;
};
