// The signature's settings as presets and an image-editor host know them: one flat list of values. Plain values.
#pragma once

#include "postfx/PostSignOption.h"
#include "settings/HostExchange.h"

namespace Nirax {

struct SignValues : PostSignOption::FontOption, PostSignOption::TextOption, PostSignOption::ImageOption {
    SignValues() : SignValues(PostSignOption()) {}
    explicit SignValues(const PostSignOption& option);
    PostSignOption option() const;

    bool isApply;
    int opacity;
    bool isImage;
    int side;
    int align;
};

} // namespace Nirax

/// Its texts are cut to the lengths that a host takes.
struct PostSignPlugin : Nirax::SignValues {
    void loadFrom(const PostSignOption& option);
    /// A record without opacity or family is empty, and only switches the option off.
    void unloadTo(PostSignOption& target) const;

    /// Every field takes the tree's value, brought into its range, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the parameters; of a signature that is off, only the switch.
    void unloadTo(Nirax::ptree& tree) const;
};
