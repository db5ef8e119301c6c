#pragma once
// The renderer's GLSL. Bodies are written to the common subset of GLSL 330 core and GLSL ES 300,
// so only the header line changes between desktop and a GLES 3.0 device.
namespace engine::shaders {

inline constexpr const char* kDesktopHeader = "#version 330 core\n";
inline constexpr const char* kEsHeader = "#version 300 es\nprecision highp float;\n";

// Lights reaching one object, and lights of the whole scene the shader knows per frame.
inline constexpr int kMaxLights = 8;
inline constexpr int kMaxSceneLights = 32;

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kLineVertex;
extern const char* const kLineFragment;

} // namespace engine::shaders
