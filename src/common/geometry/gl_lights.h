#pragma once

// The eight lights of a 3D view. Light 0 is the eye light: a point light that follows the camera's eye.
// Lights 1 to 7 are free for owners and off until switched on. Each paint sets every light up again
// after the camera transform, so light positions are in model coordinates.

#include "common/geometry/gl_camera.h"

#include <array>
#include <cstdint>
#include <memory>

// Red, green, blue and alpha, each 1 after creation. Changes are not notified.
class GLColourClass
{
public:
    GLColourClass() = default;
    GLColourClass(float red, float green, float blue, float alpha) : point{red, green, blue, alpha} {}

    GLPointType point{1, 1, 1, 1};

    float Red() const { return point[0]; }
    float Green() const { return point[1]; }
    float Blue() const { return point[2]; }
    float Alpha() const { return point[3]; }
    void SetRed(float value) { point[0] = value; }
    void SetGreen(float value) { point[1] = value; }
    void SetBlue(float value) { point[2] = value; }
    void SetAlpha(float value) { point[3] = value; }
};

class GLSpotLightClass
{
public:
    GLSpotLightClass();

    GLPointClass Direction;
    float Exponent = 0;
    float Cutoff = 180; // degrees
    float ConstantAttenuation = 1;
    float LinearAttenuation = 0;
    float QuadraticAttenuation = 0;
};

// What a light needs to know of its view while it is set up.
struct GLLightingState
{
    // The view shows flat, unshaded colours (no hidden-surface removal, or flat lighting asked for).
    bool FlatColours = false;
    // The camera's eye at this paint, where the eye light stands.
    TPoint3Dd Eye;
};

class GLOneLightClass
{
public:
    // `index` 0 to 7: the light GL_LIGHT0 + index.
    explicit GLOneLightClass(int index);
    GLOneLightClass(const GLOneLightClass&) = delete;
    GLOneLightClass& operator=(const GLOneLightClass&) = delete;

    bool IsOn = false;
    bool IsPointLight = false;
    bool IsSpotLight = false;
    GLPointClass Position;
    GLColourClass Ambient{0.1f, 0.1f, 0.1f, 1};
    GLColourClass Diffuse{0.9f, 0.9f, 0.9f, 1};
    GLColourClass Specular{0.9f, 0.9f, 0.9f, 1};
    GLSpotLightClass SpotLight;
    // Kept for the settings that store them; they change nothing in the picture.
    bool doFlare = false;
    bool visible = true;

    uint32_t LightNumber() const;
    bool IsEyeLight() const { return index_ == 0; }

    // Sets the light up in the current GL context (once per paint, after the camera transform).
    void Setup(const GLLightingState& state) const;
    // The position handed to GL: the eye with w = 1 for the eye light, else Position with w = 1 for a
    // point light and 0 (a direction) otherwise.
    GLPointType EffectivePosition(const GLLightingState& state) const;

private:
    int index_;
};

class GLLightsClass
{
public:
    static constexpr int LightCount = 8;

    // The eye light is on, a point light, standing at `eye`; the other seven are off.
    explicit GLLightsClass(const TPoint3Dd& eye);
    GLLightsClass(const GLLightsClass&) = delete;
    GLLightsClass& operator=(const GLLightsClass&) = delete;

    // The light of a GL light number (GL_LIGHT0 ... GL_LIGHT7); nullptr for any other number.
    GLOneLightClass* GetIt(uint32_t lightNumber);
    GLOneLightClass& EyeLight() { return *lights_[0]; }
    // Light1 ... Light7 by their index 1 to 7.
    GLOneLightClass& Light(int index) { return *lights_.at(index); }

    // Enables lighting and sets up the eight lights in order.
    void Lighting(const GLLightingState& state) const;

private:
    std::array<std::unique_ptr<GLOneLightClass>, LightCount> lights_;
};

// One white ambient light from the front with no shading, lights 1 to 7 off: every colour shows at full
// strength (the orientation cube draws this way).
void GLFlatLight();
