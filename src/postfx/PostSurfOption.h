// The settings of the canvas: a texture that is lit as a relief and laid over the finished image. A plain value.
#pragma once

#include <QString>

#include <cmath>

struct PostSurfOption {
    struct TextureOption {
        /// The values of `mode`: how the texture comes to cover the image.
        enum Mode { Repetition = 0, Reflection = 1, Alignment = 2 };

        void clear() { *this = {{}, 0, 0}; }
        bool operator==(const TextureOption&) const = default;

        QString url;
        int scale = 100; ///< Percent.
        int mode = Reflection;
    };

    /// Whether both render the same picture: a canvas that is switched off has no settings that count.
    bool operator==(const PostSurfOption& other) const {
        if (!isApply || !other.isApply)
            return isApply == other.isApply;
        constexpr double tolerance = 1e-12;
        return texture == other.texture && std::abs(lightX - other.lightX) <= tolerance
               && std::abs(lightY - other.lightY) <= tolerance && brightness == other.brightness
               && embossment == other.embossment && distortion == other.distortion;
    }

    bool isApply = false;
    TextureOption texture;
    /// The light's direction, a point of the unit disc.
    double lightX = -0.55;
    double lightY = -0.55;
    int brightness = 50;
    int embossment = 25;
    int distortion = 0;
};
