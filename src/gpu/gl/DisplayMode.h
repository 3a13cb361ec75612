// The pixel format that a GPU widget asks for, and later the one that it got.
#pragma once

namespace Nirax::GPU {

struct sDisplayMode {
    // A negative size or colour depth stands for the screen's.
    int width = -1;
    int height = -1;
    int colorBits = -1;
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    bool windowed = true; ///< The buffer follows the widget's size.
    bool doubleBuffer = true;
    bool vsync = true; ///< Honoured only when not windowed.
    // 0 means none; -1 lets CheckDepthStencil choose.
    int depthBits = 0;
    int stencilBits = 0;

    /// The depths of the single channels are not compared.
    bool operator==(const sDisplayMode& other) const;
};

/// Settles open depth and stencil requests and lowers those that the colour depth cannot have.
void CheckDepthStencil(sDisplayMode& mode);

} // namespace Nirax::GPU
