#include "common/geometry/gl_lights.h"

#include <GL/gl.h>

namespace {

const GLColourClass FlatAmbient{1, 1, 1, 1};
const GLColourClass FlatOther{0, 0, 0, 1};

} // namespace

GLSpotLightClass::GLSpotLightClass()
{
    Direction.point = {0, 0, -1, 0};
}

GLOneLightClass::GLOneLightClass(int index) : index_(index)
{
    Position.point = {0, 10, 0, 0};
}

uint32_t GLOneLightClass::LightNumber() const
{
    return GL_LIGHT0 + static_cast<uint32_t>(index_);
}

GLPointType GLOneLightClass::EffectivePosition(const GLLightingState& state) const
{
    if (IsEyeLight()) {
        return {static_cast<float>(state.Eye.X), static_cast<float>(state.Eye.Y),
                static_cast<float>(state.Eye.Z), 1};
    }
    GLPointType position = Position.point;
    position[3] = IsPointLight ? 1 : 0;
    return position;
}

void GLOneLightClass::Setup(const GLLightingState& state) const
{
    const GLenum light = LightNumber();
    if (!IsOn) {
        glDisable(light);
        return;
    }
    glLightfv(light, GL_AMBIENT, (state.FlatColours ? FlatAmbient : Ambient).point.data());
    glLightfv(light, GL_DIFFUSE, (state.FlatColours ? FlatOther : Diffuse).point.data());
    glLightfv(light, GL_SPECULAR, (state.FlatColours ? FlatOther : Specular).point.data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, (IsEyeLight() || IsPointLight) ? GL_TRUE : GL_FALSE);
    glLightfv(light, GL_POSITION, EffectivePosition(state).data());
    if (IsSpotLight) {
        glLightfv(light, GL_SPOT_DIRECTION, SpotLight.Direction.point.data());
        glLightf(light, GL_SPOT_EXPONENT, SpotLight.Exponent);
        glLightf(light, GL_SPOT_CUTOFF, SpotLight.Cutoff);
        glLightf(light, GL_CONSTANT_ATTENUATION, SpotLight.ConstantAttenuation);
        glLightf(light, GL_LINEAR_ATTENUATION, SpotLight.LinearAttenuation);
        glLightf(light, GL_QUADRATIC_ATTENUATION, SpotLight.QuadraticAttenuation);
    }
    glEnable(light);
}

GLLightsClass::GLLightsClass(const TPoint3Dd& eye)
{
    for (int i = 0; i < LightCount; ++i) {
        lights_[i] = std::make_unique<GLOneLightClass>(i);
    }
    EyeLight().IsOn = true;
    EyeLight().IsPointLight = true;
    EyeLight().Position.point = {static_cast<float>(eye.X), static_cast<float>(eye.Y),
                                 static_cast<float>(eye.Z), EyeLight().Position.point[3]};
}

GLOneLightClass* GLLightsClass::GetIt(uint32_t lightNumber)
{
    if (lightNumber < GL_LIGHT0 || lightNumber >= GL_LIGHT0 + LightCount) {
        return nullptr;
    }
    return lights_[lightNumber - GL_LIGHT0].get();
}

void GLLightsClass::Lighting(const GLLightingState& state) const
{
    glEnable(GL_LIGHTING);
    for (const auto& light : lights_) {
        light->Setup(state);
    }
}

void GLFlatLight()
{
    const GLfloat direction[4] = {0, 1, 30, 0};
    glLightfv(GL_LIGHT0, GL_AMBIENT, FlatAmbient.point.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, FlatOther.point.data());
    glLightfv(GL_LIGHT0, GL_SPECULAR, FlatOther.point.data());
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    for (GLenum light = GL_LIGHT1; light <= GL_LIGHT7; ++light) {
        glDisable(light);
    }
}
