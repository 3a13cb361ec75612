// The signature's settings as presets and an image-editor host know them: one flat list of values for presets and the
// tab, and the plain record of a fixed size that a host exchanges, whose texts are UTF-8 ended by a NUL byte. Plain
// values.
#pragma once

#include "postfx/PostSignOption.h"
#include "postfx/library/PictureUrl.h"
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

/// Its texts are cut before the first character that does not fit.
struct PostSignPlugin {
    static constexpr int familyBytes = 400;
    static constexpr int bodyBytes = 512;

    PostSignPlugin() { loadFrom(PostSignOption()); }

    void loadFrom(const PostSignOption& option);
    /// A record without opacity or family is empty, and only switches the option off.
    void unloadTo(PostSignOption& target) const;

    /// Every field takes the tree's value, brought into its range, or else its default.
    void loadFrom(const Nirax::ptree& tree);
    /// Appends the parameters; of a signature that is off, only the switch.
    void unloadTo(Nirax::ptree& tree) const;

    /// The option that the record holds.
    PostSignOption option() const;

    bool on;
    int opacity;
    char family[familyBytes];
    bool bold;
    bool italic;
    bool underline;
    int size;
    int stretch;
    int side;
    int alignment;
    QColor textColor;
    QColor outlineColor;
    char body[bodyBytes];
    bool outline;
    int outlineSize;
    bool pictureMode;
    int scale;
    bool grayscale;
    char url[Nirax::PictureUrl::hostBytes];
};
