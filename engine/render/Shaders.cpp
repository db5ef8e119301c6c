/*
 * Holds the GLSL source for three kinds of drawing (instanced lit meshes, camera-facing particles
 * and coloured lines) and turns a vertex and fragment pair into a linked GL program. The sources
 * carry no #version line, so the header string passed to buildProgram must supply it, which lets
 * one body serve both GLSL 3.30 core and GLSL ES 3.00. buildProgram compiles each stage through
 * compile, links them and returns the owning Program; a failure in either step becomes a
 * std::runtime_error carrying the driver's log. A current GL context is needed for all of this.
 * Attribute locations are fixed in the sources, so the vertex setup has to use the same numbers.
 */
#include "engine/render/Shaders.h"

#include <stdexcept>
#include <vector>

#include "engine/render/Gl.h"

namespace engine::shaders {

// Meshes draw instanced: each instance brings its transform (three rows of the model matrix),
// the columns of its normal matrix, its colour, its texture offset, whether it is lit, and the
// indices of up to eight scene lights that reach it.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iParams; // texture offset xy, lit, light count
layout(location = 12) in vec4 iLightsA;
layout(location = 13) in vec4 iLightsB;
uniform mat4 uViewProjection;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
flat out vec2 vLighting; // lit, light count
flat out vec4 vLightsA;
flat out vec4 vLightsB;
void main() {
    vec4 p = vec4(aPosition, 1.0);
    vec3 world = vec3(dot(iModel0, p), dot(iModel1, p), dot(iModel2, p));
    vWorldPos = world;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv + iParams.xy;
    vColor = iColor * aColor;
    vLighting = iParams.zw;
    vLightsA = iLightsA;
    vLightsB = iLightsB;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Scene light i: uLightPos[i].w is the type (0 directional, 1 point, 2 spot); for a directional
// light xyz is the direction towards the light. uLightColor[i].w is the range. uLightSpot[i]
// holds the spot's direction and the cosine of its outer half-angle, uLightSpotInner[i] the inner
// one.
const char* const kMeshFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
flat in vec2 vLighting;
flat in vec4 vLightsA;
flat in vec4 vLightsB;
uniform sampler2D uTexture;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uLightPos[32];
uniform vec4 uLightColor[32];
uniform vec4 uLightSpot[32];
uniform float uLightSpotInner[32];
uniform vec3 uFogColor;
uniform vec3 uFog; // on, start, end
out vec4 fragColor;

vec3 applyFog(vec3 rgb) {
    if (uFog.x < 0.5) {
        return rgb;
    }
    float dist = length(uCameraPos - vWorldPos);
    float f = clamp((uFog.z - dist) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0);
    return mix(uFogColor, rgb, f);
}

void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    vec3 rgb = base.rgb;
    if (vLighting.x > 0.5) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) {
            n = -n;
        }
        vec3 toEye = normalize(uCameraPos - vWorldPos);
        // Ambient a little stronger from above, so unlit faces keep their shape in the dark.
        vec3 diffuse = uAmbient * (0.8 + 0.2 * n.y);
        vec3 specular = vec3(0.0);
        int ids[8] = int[8](int(vLightsA.x), int(vLightsA.y), int(vLightsA.z), int(vLightsA.w),
                            int(vLightsB.x), int(vLightsB.y), int(vLightsB.z), int(vLightsB.w));
        int count = int(vLighting.y + 0.5);
        for (int k = 0; k < 8; ++k) {
            if (k >= count) {
                break;
            }
            int i = ids[k];
            vec4 pos = uLightPos[i];
            vec4 col = uLightColor[i];
            vec3 l;
            float atten = 1.0;
            if (pos.w < 0.5) {
                l = normalize(pos.xyz);
            } else {
                vec3 d = pos.xyz - vWorldPos;
                float dist = length(d);
                l = d / max(dist, 0.0001);
                float t = dist / max(col.w, 0.0001);
                float s = clamp(1.0 - t * t, 0.0, 1.0);
                atten = s * s;
                if (pos.w > 1.5) {
                    float c = dot(-l, uLightSpot[i].xyz);
                    atten *= smoothstep(uLightSpot[i].w, uLightSpotInner[i], c);
                }
            }
            float ndl = max(dot(n, l), 0.0);
            diffuse += col.rgb * (atten * ndl);
            if (ndl > 0.0) {
                vec3 h = normalize(l + toEye);
                specular += col.rgb * (atten * 0.12 * pow(max(dot(n, h), 0.0), 24.0));
            }
        }
        rgb = rgb * diffuse + specular;
    }
    fragColor = vec4(applyFog(rgb), clamp(base.a, 0.0, 1.0));
}
)";

// Builds a quad that faces the camera by moving each corner along the camera's right and up axes.
// aCorner is measured from the centre and vUv adds 0.5, so corners at -0.5 and 0.5 give 0 to 1; w
// is then the full width: with w = 2 the corner (0.5, 0.5) lies 1 unit right and 1 unit up of the
// centre.
const char* const kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
    vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
    vUv = aCorner + 0.5;
    vColor = aColor;
    vWorldPos = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Draws a soft round dot without a texture. Alpha is full up to r = 0.2 and reaches zero at 0.5,
// the middle of the quad's edge; at r = 0.35 smoothstep gives 0.5, so half the alpha is left.
// Nearly invisible pixels are discarded and so write neither colour nor depth. Fog changes the
// colour but not the alpha: with start 10 and end 30, a particle 15 away keeps (30 - 15) / 20 =
// 0.75 of its own colour. The max keeps the division finite when start and end are equal.
const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPos;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    float r = length(vUv - vec2(0.5));
    float a = vColor.a * (1.0 - smoothstep(0.2, 0.5, r));
    if (a <= 0.003) {
        discard;
    }
    vec3 rgb = vColor.rgb;
    if (uFog.x > 0.5) {
        float dist = length(uCameraPos - vWorldPos);
        rgb = mix(uFogColor, rgb, clamp((uFog.z - dist) / max(uFog.z - uFog.y, 0.0001), 0.0, 1.0));
    }
    fragColor = vec4(rgb, a);
}
)";

// Positions are already in world space, so there is no model matrix.
const char* const kLineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines take neither light nor fog, so their colours stay the same at every distance.
const char* const kLineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

} // namespace engine::shaders

namespace engine::gl {

namespace {

// Must be called before the shader is deleted, since the log goes with it.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL reports 0 when there is no log, and otherwise counts the terminating zero. Keeping at
    // least one zeroed byte means data() is a valid C string either way, so the result is then
    // simply empty.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// Returns a shader object that the caller must delete; on failure it deletes the shader itself
// before throwing.
GLuint compile(GLenum kind, const std::string& header, const char* body, const char* name) {
    const GLuint shader = glCreateShader(kind);
    // GL joins the two strings in this order, and the header has to come first because #version
    // may only be preceded by comments and white space. The null length array below tells GL that
    // both strings end in a zero.
    const char* parts[] = {header.c_str(), body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    // Starts at 0, so a query that writes nothing counts as a failure.
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        const std::string log = shaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader ") + name +
                                 (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + log);
    }
    return shader;
}

} // namespace

// The name is used only in error messages. The outputs of the vertex body must match the inputs of
// the fragment body in name and type, or the link fails.
Program buildProgram(const std::string& header, const char* vertexBody, const char* fragmentBody,
                     const char* name) {
    const GLuint vs = compile(GL_VERTEX_SHADER, header, vertexBody, name);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, header, fragmentBody, name);
    } catch (...) {
        // The vertex shader is a bare GL id that no object owns yet, so it has to be released by
        // hand when the fragment stage throws.
        glDeleteShader(vs);
        throw;
    }
    Program program(glCreateProgram());
    glAttachShader(program.id(), vs);
    glAttachShader(program.id(), fs);
    glLinkProgram(program.id());
    // Deleting an attached shader only marks it; GL frees it once the program it is attached to is
    // gone. Doing this before the status check means that the throw below leaves no shader ids to
    // release.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        // A program's log comes from different GL calls than a shader's, so shaderLog cannot be
        // used here; the buffer follows the same rule of at least one byte.
        GLint length = 0;
        glGetProgramiv(program.id(), GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(program.id(), static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error(std::string("shader ") + name + " does not link: " + log.data());
    }
    return program;
}

} // namespace engine::gl
