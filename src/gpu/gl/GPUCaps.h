// What is known about the graphics card. One record serves all screens and lives as long as the process; it is filled
// by a single probe. GUI thread only.
#pragma once

#include "gpu/gl/DisplayMode.h"
#include "gpu/gl/Extensions.h"
#include "gpu/gl/TexFormat.h"

#include <QString>

#include <array>

namespace Nirax::GPU {

class tGPUCaps {
public:
    enum eTestState { Failed = -1, NotTested, Passed };

    explicit tGPUCaps(int screenIndex) : screen(screenIndex) {}

    /// -1 stands for the primary screen.
    static tGPUCaps* Get(int screen);
    static sDisplayMode VideoMode(int screen);

    /// Probes the card through a temporary context.
    bool Init(OGL::Extensions requested);
    bool Supports(eTexFormat format) const { return format != eTexFormat::None && textureFormats[int(format)]; }

    QString InitsErrorText() const { return initsErrorText; }
    void SetInitsErrorText(const QString& text, eTestState state);

    eTestState testState = NotTested;
    int screen;
    QString glVersion;
    QString glVendor;
    QString glRenderer;
    int maxTextureSize = -1;
    int textureUnits = -1;
    int maxAnisotropy = -1;
    std::array<bool, texFormatCount> textureFormats{};
    OGL::Extensions extensions;
    QString initsErrorText; ///< Translated; a widget without a context shows it.
};

namespace OGL {

/// Logs a failure, with the pending GL error unless it is skipped. On a tested card the text is also kept in `caps`.
void SetAndPrintError(tGPUCaps& caps, const QString& message, bool skipGlError);

} // namespace OGL
} // namespace Nirax::GPU
