// The texture-combine environment of the active unit. Its ARB and EXT forms share their enumerants, so one record
// serves both.
#pragma once

#include <QColor>
#include <qopengl.h>

#include <array>

namespace Nirax::GPU::OGL {

struct sArgument {
    GLint source = GL_PREVIOUS;
    GLint modifier = GL_SRC_COLOR;
};

inline constexpr sArgument textureColor{GL_TEXTURE, GL_SRC_COLOR};
inline constexpr sArgument textureAlpha{GL_TEXTURE, GL_SRC_ALPHA};
inline constexpr sArgument invertedTextureAlpha{GL_TEXTURE, GL_ONE_MINUS_SRC_ALPHA};
// These two give colour in the colour half and alpha in the alpha half.
inline constexpr sArgument previous{GL_PREVIOUS, GL_SRC_COLOR};
inline constexpr sArgument constant{GL_CONSTANT, GL_SRC_COLOR};

/// How one half, colour or alpha, of a unit's result is computed.
struct sCombiner {
    GLint function;
    std::array<sArgument, 3> arguments;
};

constexpr sCombiner Replace(sArgument a) {
    return {GL_REPLACE, {a, {}, {}}};
}
constexpr sCombiner Modulate(sArgument a, sArgument b) {
    return {GL_MODULATE, {a, b, {}}};
}
/// a * weight + b * (1 - weight)
constexpr sCombiner Interpolate(sArgument a, sArgument b, sArgument weight) {
    return {GL_INTERPOLATE, {a, b, weight}};
}

/// Makes the unit the active one and switches its texturing on.
void EnableUnit(int unit, const sCombiner& rgb, const sCombiner& alpha);
void DisableUnit(int unit);
void SetConstantColor(const QColor& color);

/// Each 8-bit component divided by 255.
std::array<GLfloat, 4> Components(const QColor& color);

} // namespace Nirax::GPU::OGL
