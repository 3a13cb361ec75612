#include "gpu/gl/Combiner.h"

#include "gpu/gl/Extensions.h"

namespace Nirax::GPU::OGL {

namespace {

void setEnvironment(GLenum parameter, GLint value) {
    glTexEnvi(GL_TEXTURE_ENV, parameter, value);
}

GLint alphaForm(GLint modifier) {
    switch (modifier) {
    case GL_SRC_COLOR: return GL_SRC_ALPHA;
    case GL_ONE_MINUS_SRC_COLOR: return GL_ONE_MINUS_SRC_ALPHA;
    default: return modifier;
    }
}

} // namespace

void EnableUnit(int unit, const sCombiner& rgb, const sCombiner& alpha) {
    glActiveTextureARB(GL_TEXTURE0 + unit);
    glEnable(GL_TEXTURE_2D);
    setEnvironment(GL_TEXTURE_ENV_MODE, GL_COMBINE);
    setEnvironment(GL_COMBINE_RGB, rgb.function);
    setEnvironment(GL_COMBINE_ALPHA, alpha.function);
    for (GLenum i = 0; i < rgb.arguments.size(); ++i) {
        setEnvironment(GL_SOURCE0_RGB + i, rgb.arguments[i].source);
        setEnvironment(GL_OPERAND0_RGB + i, rgb.arguments[i].modifier);
        setEnvironment(GL_SOURCE0_ALPHA + i, alpha.arguments[i].source);
        setEnvironment(GL_OPERAND0_ALPHA + i, alphaForm(alpha.arguments[i].modifier));
    }
    setEnvironment(GL_RGB_SCALE, 1);
    setEnvironment(GL_ALPHA_SCALE, 1);
}

void DisableUnit(int unit) {
    glActiveTextureARB(GL_TEXTURE0 + unit);
    setEnvironment(GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

void SetConstantColor(const QColor& color) {
    glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, Components(color).data());
}

std::array<GLfloat, 4> Components(const QColor& color) {
    return {color.red() / 255.f, color.green() / 255.f, color.blue() / 255.f, color.alpha() / 255.f};
}

} // namespace Nirax::GPU::OGL
