/*
 * Draws a frame of the world with OpenGL, seen from one camera. draw() brings merged static meshes
 * and GPU caches up to date, gathers lights and debug lines, and hands over to drawCamera(), which
 * culls and sorts draw items and lets drawItems() turn runs of them into instanced draws;
 * particles, debug lines and overlays follow. Lights are passed by index: frameLights holds the
 * frame's lights, cameraLights selects those sent to the shader, and an instance stores positions
 * within cameraLights, so chooseCameraLights() must run before drawItems(). GL state set in one
 * step is relied on by the next.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticBatches.h"
#include "engine/window/Window.h"

namespace engine {

// Levels outside 0 to 2 get the nearest preset: 7 yields {8, 1.0f}, and -1 yields {2, 0.5f}.
QualityPreset qualityPreset(int level) {
    static constexpr std::array<QualityPreset, 3> kPresets{{{2, 0.5f}, {4, 0.75f}, {8, 1.0f}}};
    return kPresets[static_cast<size_t>(std::clamp(level, 0, 2))];
}

namespace {

static_assert(sizeof(MeshVertex) == 48, "MeshVertex is uploaded as 12 packed floats");

// Per-instance attributes of the mesh shader, packed as floats: model matrix rows (3 x 4), normal
// matrix columns (3 x 3), colour (4), texture offset, lit flag and light count (4), light indices
// (8).
constexpr int kInstanceFloats = 12 + 9 + 4 + 4 + 8;
// 37 floats of 4 bytes make 148 bytes per instance.
constexpr GLsizei kInstanceStride = kInstanceFloats * 4;
// One vertex attribute fed from the instance record. The offset counts floats, and drawItems()
// turns it into bytes.
struct InstanceAttribute {
    GLuint location;
    GLint size;
    int offset; // floats
};
// Locations continue after the per-vertex attributes 0 to 3. The offsets must follow the order in
// which appendInstance() writes: the rows take floats 0 to 11, the normal matrix starts at 12, the
// colour at 21, and the last four light indices at 33 end the record at 37.
constexpr InstanceAttribute kInstanceAttributes[] = {
    {4, 4, 0},  {5, 4, 4},   {6, 4, 8},   {7, 3, 12},  {8, 3, 15},
    {9, 3, 18}, {10, 4, 21}, {11, 4, 25}, {12, 4, 29}, {13, 4, 33}};

// A mesh on the GPU with its bounding sphere in mesh space, which addItem() moves into world space
// for culling and level of detail.
struct GpuMesh {
    gl::VertexArray vao;
    gl::Buffer vertices;
    gl::Buffer indices;
    GLsizei indexCount = 0;
    Vec3 center{0, 0, 0};
    float radius = 0;
};

// Records the vertex layout and index buffer in a vertex array, so that drawItems() has to bind
// just that and point the instance attributes. Needs a current GL context.
GpuMesh upload(const MeshGeometry& g) {
    GpuMesh m;
    m.vao = gl::makeVertexArray();
    m.vertices = gl::makeBuffer();
    m.indices = gl::makeBuffer();
    glBindVertexArray(m.vao.id());
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.vertices.size() * sizeof(MeshVertex)),
                 g.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so this has to come after
    // glBindVertexArray().
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(g.indices.size() * 4),
                 g.indices.data(), GL_STATIC_DRAW);
    // Byte offsets into the 48-byte vertex: 3, 3, 2 and 4 floats start at 0, 12, 24 and 32, and
    // the last ends at 48.
    const struct {
        GLuint index;
        GLint size;
        size_t offset;
    } attributes[] = {{0, 3, 0}, {1, 3, 12}, {2, 2, 24}, {3, 4, 32}};
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.index);
        glVertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(a.offset));
    }
    // Instance attributes: pointed into the frame's instance buffer before each draw.
    for (const auto& a : kInstanceAttributes) {
        glEnableVertexAttribArray(a.location);
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(a.location, 1);
    }
    // Unbound here so that a later index buffer binding cannot replace the one recorded in this
    // mesh.
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(g.indices.size());
    m.center = g.boundsCenter();
    m.radius = g.boundsRadius();
    return m;
}

gl::Texture uploadTexture(const PixelBuffer& p) {
    gl::Texture t = gl::makeTexture();
    glBindTexture(GL_TEXTURE_2D, t.id());
    // Rows are tightly packed. With the default alignment of 4, a 3-channel image 5 pixels wide
    // would be read as 16 bytes a row instead of 15, and would come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = p.channels == 3 ? GL_RGB : GL_RGBA;
    glTexImage2D(GL_TEXTURE_2D, 0, p.channels == 3 ? GL_RGB8 : GL_RGBA8, p.width, p.height, 0,
                 format, GL_UNSIGNED_BYTE, p.data.data());
    // The minifying filter below samples mipmaps; without a full chain the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeat, so that scrolling the offset wraps as scene data expects.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

// The program and its uniform locations, looked up once in buildPrograms() rather than each frame.
// A uniform that the linker removed has location -1, which glUniform calls ignore.
struct MeshProgram {
    gl::Program program;
    GLint viewProjection, texture, ambient, cameraPos, lightPos, lightColor, lightSpot,
        lightSpotInner, fogColor, fog;
};

struct ParticleProgram {
    gl::Program program;
    GLint viewProjection, cameraRight, cameraUp, cameraPos, fogColor, fog;
};

struct LineProgram {
    gl::Program program;
    GLint viewProjection;
};

// One light as the shader wants it.
struct LightData {
    // xyz is the position and w the kind: 1 for a point light, 2 for a spot. For a directional
    // light w is 0 and xyz is the direction towards the light.
    Vec4 pos;
    // rgb already multiplied by the intensity, with the range in w.
    Vec4 color;
    // The forward axis, with the cosine of the outer half-angle in w; zero for directional lights.
    Vec4 spot;
    float spotInner;
    bool directional;
    // Position, range and strength, together with the directional flag, serve the ranking of
    // lights on the CPU and are not uploaded from here.
    Vec3 position;
    float range;
    float strength;
};

struct DrawItem {
    // Points into primitiveMeshes or combinedMeshes. A std::map does not move its elements when
    // others are inserted, so meshes uploaded later in the same gathering leave it valid.
    const GpuMesh* mesh;
    GLuint texture;
    Mat4 model;
    Vec4 color;
    Vec2 offset;
    bool lit;
    Vec3 center; // world bounds
    float radius;
    // Distance along the view axis, larger being farther away.
    float viewDepth;
    int queue;      // MeshRenderer::renderQueue: opaque items draw in its order
    int batch = -1; // a merged static mesh: index into StaticBatches::batches()
};

// The six planes of the view volume, taken from a view-projection matrix, with their normals
// pointing inwards.
struct Frustum {
    std::array<Vec4, 6> planes;
    explicit Frustum(const Mat4& m) {
        const Mat4 t = glm::transpose(m);
        // glm stores columns, so after the transpose t[i] is row i. A point is inside when -w <= x
        // <= w in clip space, which gives row 3 plus or minus row 0; y and z go the same way.
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (auto& p : planes) {
            // Scaled to unit normals so that the plane equation yields a distance in world units,
            // which visible() compares with a radius.
            p /= glm::length(Vec3(p));
        }
    }
    // Errs towards drawing: a sphere near a corner can lie outside the volume and still not be
    // fully behind any single plane.
    bool visible(const Vec3& c, float r) const {
        return std::all_of(planes.begin(), planes.end(),
                           [&](const Vec4& p) { return glm::dot(Vec3(p), c) + p.w >= -r; });
    }
};

Vec4 toVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace

// Holds the renderer's state and GL objects. The window's context must be current whenever its
// methods touch GL, which the constructor, draw() and readBack() see to first.
struct Renderer::Impl {
    World& world;
    Window& window;
    RendererConfig config;
    int quality = 2;
    bool debug = false;
    RenderOptions options;
    RenderStats stats;
    StaticBatches statics;
    // Set when a scene is loaded and cleared by prepareStatics() after the rebuild.
    bool staticsStale = true;

    MeshProgram mesh;
    ParticleProgram particles;
    LineProgram lines;

    PrimitiveCache primitives;
    // Keyed by shape and level of detail. Entries stay for the renderer's lifetime, as primitives
    // are shared by name and not tied to an asset.
    std::map<std::pair<PrimitiveShape, int>, GpuMesh> primitiveMeshes;
    float lodPixelsPerUnit = 1; // projected radius in pixels = radius * this / depth
    // The weak pointer lets the cache see that its source is gone without keeping it alive. The
    // map is keyed by raw address, which a later object may be given again, so the address alone
    // does not identify a geometry.
    struct CombinedEntry {
        std::weak_ptr<const MeshGeometry> source;
        GpuMesh gpu;
    };
    std::map<const MeshGeometry*, CombinedEntry> combinedMeshes;
    struct TextureEntry {
        std::weak_ptr<const TextureImage> source;
        gl::Texture gpu;
    };
    std::map<const TextureImage*, TextureEntry> textures;
    // A single white texel, bound for items whose texture is absent or has no pixels.
    gl::Texture white;
    // Keys already reported by warnOnce(). They are kept across scenes, so a repeated problem does
    // not fill the log every frame.
    std::set<std::string> warned;

    gl::VertexArray particleVao;
    gl::Buffer particleCorners;
    gl::Buffer particleInstances;
    gl::VertexArray lineVao;
    gl::Buffer lineBuffer;

    gl::Framebuffer scaledFbo;
    gl::Texture scaledColor;
    gl::Renderbuffer scaledDepth;
    glm::ivec2 scaledSize{0, 0};

    // Shared by debug providers and overlays, so an id handed to the wrong remove function matches
    // nothing.
    int nextId = 1;
    std::vector<std::pair<int, DebugProvider>> debugProviders;
    std::vector<std::pair<int, Overlay>> overlays;

    // Per frame.
    std::vector<LightData> frameLights;
    std::vector<int> cameraLights; // indices into frameLights known to the shader this camera
    std::vector<DrawItem> opaque, transparent;
    std::vector<float> instanceData;
    gl::Buffer instanceBuffer;
    std::vector<float> particleData;
    std::vector<float> lineData;

    Impl(World& w, Window& win, RendererConfig c) : world(w), window(win), config(c) {
        window.makeCurrent();
        const std::string header = config.glslEs ? shaders::kEsHeader : shaders::kDesktopHeader;
        buildPrograms(header);
        const uint8_t px[4] = {255, 255, 255, 255};
        white = uploadTexture(PixelBuffer{1, 1, 4, {px, px + 4}});

        particleVao = gl::makeVertexArray();
        particleCorners = gl::makeBuffer();
        particleInstances = gl::makeBuffer();
        glBindVertexArray(particleVao.id());
        // A unit square around the origin, its corners ordered for a four-vertex triangle strip.
        const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f};
        glBindBuffer(GL_ARRAY_BUFFER, particleCorners.id());
        glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 8, nullptr);
        glBindBuffer(GL_ARRAY_BUFFER, particleInstances.id());
        // A particle instance is 8 floats, 32 bytes: attribute 1 at byte 0 holds position and
        // size, attribute 2 at byte 16 the colour. drawParticles() must write in this order.
        for (GLuint a : {1u, 2u}) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, 4, GL_FLOAT, GL_FALSE, 32,
                                  reinterpret_cast<const void*>(static_cast<size_t>(a - 1) * 16));
            glVertexAttribDivisor(a, 1);
        }
        instanceBuffer = gl::makeBuffer();
        lineVao = gl::makeVertexArray();
        lineBuffer = gl::makeBuffer();
        glBindVertexArray(lineVao.id());
        glBindBuffer(GL_ARRAY_BUFFER, lineBuffer.id());
        glEnableVertexAttribArray(0);
        // A line vertex is 7 floats, 28 bytes: position first, colour from byte 12. The vertex
        // array remembers the buffer, so refilling it each frame needs no new pointers.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 28, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 28, reinterpret_cast<const void*>(12));
        glBindVertexArray(0);
        setQuality(config.qualityLevel);
    }

    void buildPrograms(const std::string& header) {
        mesh.program =
            gl::buildProgram(header, shaders::kMeshVertex, shaders::kMeshFragment, "mesh");
        const GLuint p = mesh.program.id();
        auto u = [p](const char* name) { return glGetUniformLocation(p, name); };
        mesh.viewProjection = u("uViewProjection");
        mesh.texture = u("uTexture");
        mesh.ambient = u("uAmbient");
        mesh.cameraPos = u("uCameraPos");
        mesh.lightPos = u("uLightPos");
        mesh.lightColor = u("uLightColor");
        mesh.lightSpot = u("uLightSpot");
        mesh.lightSpotInner = u("uLightSpotInner");
        mesh.fogColor = u("uFogColor");
        mesh.fog = u("uFog");

        particles.program = gl::buildProgram(header, shaders::kParticleVertex,
                                             shaders::kParticleFragment, "particle");
        const GLuint q = particles.program.id();
        particles.viewProjection = glGetUniformLocation(q, "uViewProjection");
        particles.cameraRight = glGetUniformLocation(q, "uCameraRight");
        particles.cameraUp = glGetUniformLocation(q, "uCameraUp");
        particles.cameraPos = glGetUniformLocation(q, "uCameraPos");
        particles.fogColor = glGetUniformLocation(q, "uFogColor");
        particles.fog = glGetUniformLocation(q, "uFog");

        lines.program =
            gl::buildProgram(header, shaders::kLineVertex, shaders::kLineFragment, "line");
        lines.viewProjection = glGetUniformLocation(lines.program.id(), "uViewProjection");
    }

    // An out-of-range level is logged and clamped, so 5 becomes 2. The change shows at the next
    // draw(), which reads the resolution scale and lets prepareStatics() compare the level of
    // detail.
    void setQuality(int level) {
        if (level < 0 || level > 2) {
            world.log().warning("render quality level " + std::to_string(level) +
                                " is not 0, 1 or 2; using " +
                                std::to_string(std::clamp(level, 0, 2)));
        }
        quality = std::clamp(level, 0, 2);
    }

    // The key decides what counts as a repeat, not the text, so a message may vary while its key
    // stays the same.
    void warnOnce(const std::string& key, const std::string& line) {
        if (warned.insert(key).second) {
            world.log().warning(line);
        }
    }

    // Uploads on first use and then answers from the cache. The pointer stays good because map
    // elements do not move.
    const GpuMesh* primitive(PrimitiveShape s, int detail = 0) {
        const auto key = std::make_pair(s, detail);
        auto it = primitiveMeshes.find(key);
        if (it == primitiveMeshes.end()) {
            it = primitiveMeshes.emplace(key, upload(*primitives.get(s, detail))).first;
        }
        return &it->second;
    }

    // Fewer triangles for round things that cover few pixels; the cheapest quality level never
    // uses the full meshes.
    int detailFor(float radius, float depth) const {
        // The floor on depth prevents division by zero and covers centres behind the camera, which
        // then count as very near. At 935 pixels per unit a radius of 1 covers 93.5 pixels at
        // depth 10 (level 0), 18.7 at depth 50 (level 1) and 9.35 at depth 100 (level 2).
        const float pixels = radius * lodPixelsPerUnit / std::max(depth, 0.01f);
        const int level = pixels >= 48 ? 0 : pixels >= 12 ? 1 : 2;
        return quality == 0 ? std::max(level, 1) : level;
    }

    const GpuMesh* combined(const std::shared_ptr<const MeshGeometry>& g) {
        auto it = combinedMeshes.find(g.get());
        // An expired source under this address means the old geometry was freed and a new one now
        // lives there, so the cached upload belongs to something else and is replaced.
        if (it == combinedMeshes.end() || it->second.source.expired()) {
            CombinedEntry e{g, upload(*g)};
            it = combinedMeshes.insert_or_assign(g.get(), std::move(e)).first;
        }
        return &it->second.gpu;
    }

    // Returns the GL name for an asset and uploads it on first use. The name stays owned by the
    // cache, so callers must not delete it.
    GLuint texture(const AssetRef<TextureImage>& ref) {
        const TextureImage* image = ref.get();
        if (!image || image->pixels.empty()) {
            return white.id();
        }
        auto it = textures.find(image);
        if (it == textures.end() || it->second.source.expired()) {
            TextureEntry e{ref.asset, uploadTexture(image->pixels)};
            it = textures.insert_or_assign(image, std::move(e)).first;
        }
        return it->second.gpu.id();
    }

    // Frees GPU copies whose source is gone. draw() calls it before items are gathered, because
    // DrawItem holds pointers and texture names from these caches.
    void dropStaleCaches() {
        std::erase_if(combinedMeshes, [](const auto& e) { return e.second.source.expired(); });
        std::erase_if(textures, [](const auto& e) { return e.second.source.expired(); });
    }

    // ---- per frame

    void gatherLights() {
        frameLights.clear();
        for (Light* l : world.live<Light>()) {
            // Written as a negation so that a NaN intensity is skipped too.
            if (!(l->intensity > 0)) {
                continue;
            }
            if (!Light::isKnownType(l->lightType)) {
                warnOnce("light:" + l->lightType, "Light on " + l->gameObject().path() +
                                                      ": unknown type \"" + l->lightType +
                                                      "\", drawn as a point light");
            }
            const Transform& t = l->transform();
            const Vec3 rgb = Vec3(l->color.r, l->color.g, l->color.b) * l->intensity;
            const LightType type = l->kind();
            LightData d{};
            d.directional = type == LightType::Directional;
            d.position = t.position();
            // Kept above zero because importance() divides by it.
            d.range = l->range > 0.001f && std::isfinite(l->range) ? l->range : 0.001f;
            // The brightest channel times the intensity: colour (1, 0.5, 0) at intensity 2 has
            // strength 2. It is used for ranking.
            d.strength = l->intensity * std::max({l->color.r, l->color.g, l->color.b});
            d.color = Vec4(rgb, d.range);
            const Vec3 forward = t.forward();
            if (d.directional) {
                d.pos = Vec4(-forward, 0);
            } else {
                d.pos = Vec4(d.position, type == LightType::Spot ? 2.0f : 1.0f);
                // spotAngle is the full opening angle, so it is halved below. The clamp keeps the
                // cone between closed and flat; 30 degrees is used when the value is not finite.
                const float angle = std::isfinite(l->spotAngle) ? l->spotAngle : 30.0f;
                const float half = glm::radians(std::clamp(angle, 1.0f, 179.0f) * 0.5f);
                d.spot = Vec4(forward, std::cos(half));
                // The inner cone is three quarters of the outer one: a spotAngle of 40 gives
                // half-angles of 20 and 15 degrees. As cosines, the inner value is the larger.
                d.spotInner = std::cos(half * 0.75f);
            }
            frameLights.push_back(d);
        }
        stats.lights = static_cast<int>(frameLights.size());
    }

    // How much a light matters at a point: directional lights always, then by strength and
    // nearness within the range. Negative when it cannot reach.
    static float importance(const LightData& l, const Vec3& at, float radius) {
        // The large offset puts directional lights ahead of local ones of ordinary strength, while
        // strength still orders them among themselves.
        if (l.directional) {
            return 1e6f + l.strength;
        }
        // Measured from the surface of the object's bounding sphere, so a light inside the sphere
        // is at distance 0.
        const float dist = std::max(glm::length(l.position - at) - radius, 0.0f);
        if (dist >= l.range) {
            return -1;
        }
        const float t = dist / l.range;
        // Falls from full strength at the surface to 0 at the range: strength 2, range 10 and
        // distance 5 give 2 * (1 - 0.25) = 1.5.
        return l.strength * (1 - t * t);
    }

    // The scene lights this camera's shader gets: all of them up to the shader's table size,
    // else the directional ones and then those whose reach comes nearest the camera (a lamp in
    // this room before a brighter one three rooms away).
    void chooseCameraLights(const Vec3& eye) {
        // Fills cameraLights and uploads the table. The mesh program must be in use, since
        // glUniform calls write to the current program.
        cameraLights.clear();
        for (int i = 0; i < static_cast<int>(frameLights.size()); ++i) {
            cameraLights.push_back(i);
        }
        if (cameraLights.size() > static_cast<size_t>(shaders::kMaxSceneLights)) {
            auto score = [&](int i) {
                const LightData& l = frameLights[static_cast<size_t>(i)];
                if (l.directional) {
                    return 1e6f + l.strength;
                }
                // How far the eye stands outside the light's reach, 0 when within it. A lamp of
                // strength 1 that reaches the eye scores 1, and one of strength 4 whose reach ends
                // 20 units away scores 4 / 21, about 0.19.
                const float gap = std::max(glm::length(l.position - eye) - l.range, 0.0f);
                return l.strength / (1 + gap);
            };
            // Stable, so lights with equal scores keep their gathered order when the table is cut.
            std::stable_sort(cameraLights.begin(), cameraLights.end(),
                             [&](int a, int b) { return score(a) > score(b); });
            cameraLights.resize(shaders::kMaxSceneLights);
        }
        std::array<Vec4, shaders::kMaxSceneLights> pos{}, color{}, spot{};
        std::array<float, shaders::kMaxSceneLights> inner{};
        for (size_t k = 0; k < cameraLights.size(); ++k) {
            const LightData& l = frameLights[static_cast<size_t>(cameraLights[k])];
            pos[k] = l.pos;
            color[k] = l.color;
            spot[k] = l.spot;
            inner[k] = l.spotInner;
        }
        const auto n = static_cast<GLsizei>(cameraLights.size());
        // With no lights the uniforms keep their earlier values; pickLights() and batchLights()
        // then return 0, so instances carry a light count of 0.
        if (n > 0) {
            glUniform4fv(mesh.lightPos, n, &pos[0].x);
            glUniform4fv(mesh.lightColor, n, &color[0].x);
            glUniform4fv(mesh.lightSpot, n, &spot[0].x);
            glUniform1fv(mesh.lightSpotInner, n, inner.data());
        }
    }

    // The camera lights that matter most for an object, strongest first; returns the count.
    int pickLights(const Vec3& center, float radius, std::array<float, shaders::kMaxLights>& out) {
        // The quality preset sets the limit, while the output array always has the full shader
        // size.
        const int cap = qualityPreset(quality).maxLightsPerObject;
        std::array<std::pair<float, int>, shaders::kMaxLights> best{};
        int count = 0;
        for (int k = 0; k < static_cast<int>(cameraLights.size()); ++k) {
            const float score =
                importance(frameLights[static_cast<size_t>(cameraLights[static_cast<size_t>(k)])],
                           center, radius);
            if (score < 0) {
                continue;
            }
            if (count < cap) {
                best[static_cast<size_t>(count++)] = {score, k};
            } else if (score > best[static_cast<size_t>(cap - 1)].first) {
                // best is kept sorted, so its last slot holds the weakest. With a limit of 2 and
                // scores 3, 1, 2 in turn, the 2 replaces the 1.
                best[static_cast<size_t>(cap - 1)] = {score, k};
            } else {
                continue;
            }
            std::sort(best.begin(), best.begin() + count,
                      [](const auto& a, const auto& b) { return a.first > b.first; });
        }
        // Unused slots hold 0, which is also a valid index, so the returned count has to be used
        // with them. The indices refer to cameraLights, which matches the table in the shader, and
        // not to frameLights.
        out.fill(0);
        for (int i = 0; i < count; ++i) {
            out[static_cast<size_t>(i)] = static_cast<float>(best[static_cast<size_t>(i)].second);
        }
        return count;
    }

    // The lights of a merged static mesh: those its members would have had one by one, the most
    // important first, as many as the shader holds. Where more reach one cell than that, the
    // weakest are left out.
    int batchLights(const StaticBatch& batch, std::array<float, shaders::kMaxLights>& out) {
        std::array<float, shaders::kMaxSceneLights> score;
        // -1 marks a light that no member picked. Real scores start at 0, so the test further down
        // can tell them apart.
        score.fill(-1);
        std::array<float, shaders::kMaxLights> picked{};
        for (size_t i : batch.members) {
            const StaticBatches::Member& m = statics.members()[i];
            if (m.left) {
                continue;
            }
            const int n = pickLights(m.center, m.radius, picked);
            for (int k = 0; k < n; ++k) {
                const auto id = static_cast<size_t>(picked[static_cast<size_t>(k)]);
                const float s = importance(frameLights[static_cast<size_t>(cameraLights[id])],
                                           m.center, m.radius);
                // A light counts by the member it matters to most, not by a sum, so many small
                // members do not outweigh one that stands close.
                score[id] = std::max(score[id], s);
            }
        }
        std::array<int, shaders::kMaxSceneLights> order{};
        int count = 0;
        for (int id = 0; id < shaders::kMaxSceneLights; ++id) {
            if (score[static_cast<size_t>(id)] >= 0) {
                order[static_cast<size_t>(count++)] = id;
            }
        }
        std::stable_sort(order.begin(), order.begin() + count, [&](int a, int b) {
            return score[static_cast<size_t>(a)] > score[static_cast<size_t>(b)];
        });
        // Cut to the shader's size rather than the preset's limit: at the lowest level a member
        // picks up to 2, but three members can bring 6 different lights together.
        count = std::min(count, shaders::kMaxLights);
        out.fill(0);
        for (int k = 0; k < count; ++k) {
            out[static_cast<size_t>(k)] = static_cast<float>(order[static_cast<size_t>(k)]);
        }
        return count;
    }

    // Appends one record of kInstanceFloats floats to instanceData. Records must be in item order,
    // as drawItems() finds them by the item's index.
    void appendInstance(const DrawItem& d) {
        const Mat4& m = d.model;
        // The inverse transpose keeps normals perpendicular to their surface when the model is
        // scaled unevenly; the model matrix itself would tilt them.
        const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
        std::array<float, shaders::kMaxLights> lights{};
        // Unlit items skip the light search. Merged meshes rank lights by their members, because
        // the bounds of a whole cell would be a poor measure of what each one is near.
        const int count = !d.lit ? 0
                          : d.batch >= 0
                              ? batchLights(statics.batches()[static_cast<size_t>(d.batch)], lights)
                              : pickLights(d.center, d.radius, lights);
        // Written row by row, while glm indexes the column first, so m[3][0] is the x translation.
        // The fourth row is left out, being 0, 0, 0, 1 for an affine matrix.
        const float values[kInstanceFloats - shaders::kMaxLights] = {m[0][0],
                                                                     m[1][0],
                                                                     m[2][0],
                                                                     m[3][0],
                                                                     m[0][1],
                                                                     m[1][1],
                                                                     m[2][1],
                                                                     m[3][1],
                                                                     m[0][2],
                                                                     m[1][2],
                                                                     m[2][2],
                                                                     m[3][2],
                                                                     n[0][0],
                                                                     n[0][1],
                                                                     n[0][2],
                                                                     n[1][0],
                                                                     n[1][1],
                                                                     n[1][2],
                                                                     n[2][0],
                                                                     n[2][1],
                                                                     n[2][2],
                                                                     d.color.r,
                                                                     d.color.g,
                                                                     d.color.b,
                                                                     d.color.a,
                                                                     d.offset.x,
                                                                     d.offset.y,
                                                                     d.lit ? 1.0f : 0.0f,
                                                                     static_cast<float>(count)};
        instanceData.insert(instanceData.end(), std::begin(values), std::end(values));
        instanceData.insert(instanceData.end(), lights.begin(), lights.end());
    }

    // Consecutive items with the same mesh and texture become one instanced draw.
    void drawItems(const std::vector<DrawItem>& items) {
        // Uploads the records of the whole list at once, then walks it in runs. The caller must
        // have set the program, blending and depth state.
        if (items.empty()) {
            return;
        }
        instanceData.clear();
        for (const DrawItem& d : items) {
            appendInstance(d);
        }
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.id());
        // Gives the buffer new storage each time, so the driver need not wait for earlier draws
        // that still read the old contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData.size() * sizeof(float)),
                     instanceData.data(), GL_STREAM_DRAW);
        // No item has texture name 0, since texture() returns at least the white texel, so the
        // first item always binds.
        GLuint boundTexture = 0;
        for (size_t first = 0; first < items.size();) {
            size_t last = first + 1;
            // Items A, A, B, A give three draws, as only neighbours are joined. With instancing
            // off each item is drawn alone.
            while (options.instancing && last < items.size() &&
                   items[last].mesh == items[first].mesh &&
                   items[last].texture == items[first].texture) {
                ++last;
            }
            const DrawItem& d = items[first];
            if (d.texture != boundTexture) {
                glBindTexture(GL_TEXTURE_2D, d.texture);
                boundTexture = d.texture;
            }
            glBindVertexArray(d.mesh->vao.id());
            for (const auto& a : kInstanceAttributes) {
                // The run's start is put into the attribute offsets, as the draw call takes no
                // first instance. For a run starting at item 3, the attribute at float 12 begins
                // at (3 * 37 + 12) * 4 = 492 bytes. The pointers take the buffer bound to
                // GL_ARRAY_BUFFER, which binding a vertex array does not change.
                const size_t offset = (first * kInstanceFloats + static_cast<size_t>(a.offset)) * 4;
                glVertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, kInstanceStride,
                                      reinterpret_cast<const void*>(offset));
            }
            glDrawElementsInstanced(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(last - first));
            ++stats.drawCalls;
            // Counts items, so a merged static mesh adds one however many members it has.
            stats.objectsDrawn += static_cast<int>(last - first);
            first = last;
        }
    }

    // Culls against the frustum; a primitive then gets the level of detail its size on screen
    // asks for (all levels share the same bounds).
    void addItem(std::vector<DrawItem>& list, const GpuMesh* m, std::optional<PrimitiveShape> shape,
                 GLuint tex, const Mat4& model, const Vec4& color, const Vec2& offset, bool lit,
                 const Frustum& frustum, const Mat4& view, int queue, int batch = -1) {
        const Vec3 center = Vec3(model * Vec4(m->center, 1));
        // The longest axis scales the radius, so the sphere still encloses the mesh when scaled
        // unevenly: a scale of (1, 3, 2) multiplies it by 3.
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                      glm::length(Vec3(model[2]))});
        const float radius = m->radius * scale;
        if (options.viewCulling && !frustum.visible(center, radius)) {
            ++stats.objectsCulled;
            return;
        }
        const float depth = (view * Vec4(center, 1)).z;
        // The mesh passed in served for the bounds; the one that is drawn is chosen here, once the
        // depth is known. Merged and combined meshes pass no shape and keep theirs.
        if (shape) {
            m = primitive(*shape, detailFor(radius, depth));
        }
        list.push_back(
            DrawItem{m, tex, model, color, offset, lit, center, radius, depth, queue, batch});
        if (batch >= 0) {
            ++stats.staticBatches;
        }
    }

    void gatherRenderers(const Frustum& frustum, const Mat4& view) {
        opaque.clear();
        transparent.clear();
        const auto& batches = statics.batches();
        for (size_t b = 0; b < batches.size(); ++b) {
            const StaticBatch& batch = batches[b];
            if (batch.geometry) {
                // Drawn with an identity matrix and a white tint, so placement and colour have to
                // be in the merged vertices already.
                addItem(opaque, combined(batch.geometry), std::nullopt, texture(batch.texture),
                        Mat4(1), Vec4(1), batch.textureOffset, batch.lit, frustum, view,
                        batch.renderQueue, static_cast<int>(b));
            }
        }
        for (MeshRenderer* r : world.live<MeshRenderer>()) {
            // Already drawn as part of its batch; a second draw would repeat the same surface.
            if (statics.contains(*r)) {
                continue;
            }
            const Mat4& model = r->transform().localToWorld();
            const Vec4 tint = toVec4(r->color);
            if (r->combined) {
                // Parts share the renderer's transform, tint and queue, but each has its own
                // shader and texture, so one object may put items in both lists.
                for (const auto& part : r->combined->parts) {
                    if (!part.geometry || part.geometry->indices.empty()) {
                        continue;
                    }
                    const ShaderTraits t = shaderTraits(part.shader);
                    addItem(t.transparent ? transparent : opaque, combined(part.geometry),
                            std::nullopt, texture(part.texture), model, tint, part.textureOffset,
                            t.lit, frustum, view, r->renderQueue);
                }
                continue;
            }
            const auto shape = primitiveFromName(r->mesh);
            if (!shape) {
                warnOnce("mesh:" + r->mesh, "MeshRenderer on " + r->gameObject().path() +
                                                ": unknown mesh \"" + r->mesh + "\", not drawn");
                continue;
            }
            const ShaderTraits t = r->traits();
            if (t.transparent && !(r->color.a > 0)) {
                continue; // fully faded out
            }
            addItem(t.transparent ? transparent : opaque, primitive(*shape), shape,
                    texture(r->texture), model, tint, r->textureOffset, t.lit, frustum, view,
                    r->renderQueue);
        }
        // Front to back saves shading hidden pixels; back to front blends correctly.
        std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.queue != b.queue) {
                return a.queue < b.queue;
            }
            // Mesh and texture come before depth to place equal items side by side, which is what
            // lets drawItems() join them. Depth therefore orders items within such a group and not
            // across the whole list.
            if (a.mesh != b.mesh) {
                return a.mesh < b.mesh;
            }
            if (a.texture != b.texture) {
                return a.texture < b.texture;
            }
            return a.viewDepth < b.viewDepth;
        });
        // Depth alone decides here, so renderQueue has no effect on transparent items. The stable
        // sort keeps items of equal depth in gathered order.
        std::stable_sort(
            transparent.begin(), transparent.end(),
            [](const DrawItem& a, const DrawItem& b) { return a.viewDepth > b.viewDepth; });
    }

    struct FogState {
        Vec3 color{0, 0, 0};
        // x is 1 when fog is on, y the start distance and z the end distance.
        Vec3 params{0, 0, 1};
    };

    FogState fogState(const RenderSettings* s) const {
        FogState f;
        if (s && s->fog) {
            f.color = Vec3(s->fogColor.r, s->fogColor.g, s->fogColor.b);
            // The end is never before the start: 50 and 20 become 50 and 50.
            f.params =
                Vec3(1, s->fogStartDistance, std::max(s->fogEndDistance, s->fogStartDistance));
        }
        return f;
    }

    // Draws the particles of all live systems as camera-facing squares in one instanced call. It
    // runs inside drawCamera() and relies on the depth test being on.
    void drawParticles(const CameraPose& pose, const Mat4& viewProjection, const FogState& fog) {
        particleData.clear();
        struct Sorted {
            float depth;
            size_t offset;
        };
        std::vector<Sorted> order;
        const Vec3 forward = normalizedOrIdentity(pose.rotation) * kForward;
        for (ParticleSystem* ps : world.live<ParticleSystem>()) {
            for (const Particle& p : ps->particles()) {
                // Fade out over the last third of the life.
                const float left = p.lifetime > 0 ? 1 - p.age / p.lifetime : 0;
                // With a lifetime of 6 the fade starts at age 4; at age 5 one sixth is left, and 3
                // / 6 gives half the opacity.
                const float fade = std::clamp(left * 3, 0.0f, 1.0f);
                // The depth is taken along the camera's forward axis. The offset is where this
                // particle's 8 floats start in particleData.
                order.push_back(
                    {glm::dot(p.position - pose.position, forward), particleData.size()});
                particleData.insert(particleData.end(),
                                    {p.position.x, p.position.y, p.position.z, ps->size,
                                     ps->color.r, ps->color.g, ps->color.b,
                                     std::clamp(ps->color.a, 0.0f, 1.0f) * fade});
            }
        }
        stats.particles = static_cast<int>(order.size());
        if (order.empty()) {
            return;
        }
        // Farthest first across all systems together, so that overlapping emitters blend
        // correctly. Small keys are sorted, and the 8-float records are then copied once in that
        // order.
        std::sort(order.begin(), order.end(),
                  [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });
        std::vector<float> sorted;
        sorted.reserve(particleData.size());
        for (const Sorted& s : order) {
            sorted.insert(sorted.end(), particleData.begin() + static_cast<long>(s.offset),
                          particleData.begin() + static_cast<long>(s.offset + 8));
        }
        const Quat q = normalizedOrIdentity(pose.rotation);
        // The camera's own axes, along which the squares are spread so that they face the viewer.
        const Vec3 right = q * kRight;
        const Vec3 up = q * kUp;
        glUseProgram(particles.program.id());
        glUniformMatrix4fv(particles.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3fv(particles.cameraRight, 1, &right.x);
        glUniform3fv(particles.cameraUp, 1, &up.x);
        glUniform3fv(particles.cameraPos, 1, &pose.position.x);
        glUniform3fv(particles.fogColor, 1, &fog.color.x);
        glUniform3fv(particles.fog, 1, &fog.params.x);
        glBindVertexArray(particleVao.id());
        glBindBuffer(GL_ARRAY_BUFFER, particleInstances.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sorted.size() * sizeof(float)),
                     sorted.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Particles are hidden by opaque surfaces but write no depth, so they cannot cut holes in
        // each other.
        glDepthMask(GL_FALSE);
        // The squares need no back faces removed; drawCamera() turns culling on again at its end.
        glDisable(GL_CULL_FACE);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(order.size()));
        ++stats.drawCalls;
    }

    void collectDebugLines() {
        // Cleared even when the debug view is off, so drawDebugLines() finds nothing left from an
        // earlier frame.
        lineData.clear();
        stats.debugLines = 0;
        if (!debug) {
            return;
        }
        DebugLines collected;
        for (auto& [id, provider] : debugProviders) {
            // Caught for each provider, so one that fails does not stop the others or the frame.
            // Lines it added before failing are still drawn.
            try {
                provider(collected);
            } catch (const std::exception& e) {
                warnOnce("debug:" + std::to_string(id),
                         std::string("debug view provider failed: ") + e.what());
            }
        }
        for (const DebugLine& l : collected.lines()) {
            // Each line becomes two vertices of 7 floats, both in the line's colour.
            for (const Vec3& p : {l.a, l.b}) {
                lineData.insert(lineData.end(),
                                {p.x, p.y, p.z, l.color.r, l.color.g, l.color.b, l.color.a});
            }
        }
        stats.debugLines = static_cast<int>(collected.lines().size());
    }

    void drawDebugLines(const Mat4& viewProjection) {
        if (lineData.empty()) {
            return;
        }
        // On top of everything: colliders sit inside the meshes they stand for.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(lines.program.id());
        glUniformMatrix4fv(lines.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glBindVertexArray(lineVao.id());
        glBindBuffer(GL_ARRAY_BUFFER, lineBuffer.id());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineData.size() * sizeof(float)),
                     lineData.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lineData.size() / 7));
        ++stats.drawCalls;
        // Turned back on for whatever is drawn next; the blend state is reset by drawCamera().
        glEnable(GL_DEPTH_TEST);
    }

    void drawCamera(Camera& cam, glm::ivec2 size, const RenderSettings* settings) {
        CameraLens lens = cam.lens();
        // A camera without a positive aspect takes that of the target. draw() has already turned
        // away empty sizes, so the division is by at least 1.
        if (!(cam.aspect > 0)) {
            lens.aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
        }
        const CameraPose pose = cam.pose();
        const Mat4 view = viewMatrix(pose);
        const Mat4 viewProjection = projectionMatrix(lens) * view;
        const Frustum frustum(viewProjection);
        // Pixels covered by one unit at depth 1: half the height over the tangent of half the
        // field of view. A height of 1080 and 60 degrees give 540 / 0.577, about 935. It must be
        // set before gatherRenderers(), which picks levels of detail by it.
        lodPixelsPerUnit =
            static_cast<float>(size.y) * 0.5f / std::tan(glm::radians(lens.fieldOfView) * 0.5f);

        glViewport(0, 0, size.x, size.y);
        // glClear() respects the depth mask, so depth would not be cleared with writes off.
        glDepthMask(GL_TRUE);
        glClearColor(cam.clearColor.r, cam.clearColor.g, cam.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        gatherRenderers(frustum, view);
        const FogState fog = fogState(settings);
        // Without settings the default ambient light is read from a temporary RenderSettings,
        // which keeps the default in one place.
        const Color ambient = settings ? settings->ambientLight : RenderSettings().ambientLight;
        const Vec3 ambientRgb(ambient.r, ambient.g, ambient.b);

        glUseProgram(mesh.program.id());
        glUniformMatrix4fv(mesh.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
        glUniform3fv(mesh.cameraPos, 1, &pose.position.x);
        glUniform3fv(mesh.ambient, 1, &ambientRgb.x);
        glUniform3fv(mesh.fogColor, 1, &fog.color.x);
        glUniform3fv(mesh.fog, 1, &fog.params.x);
        // The sampler reads texture unit 0, the one made active before the draws.
        glUniform1i(mesh.texture, 0);
        chooseCameraLights(pose.position);
        glActiveTexture(GL_TEXTURE0);

        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // Opaque items are drawn first without blending, with depth writes on, so that what
        // follows can be tested against them.
        glDisable(GL_BLEND);
        drawItems(opaque);

        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent items are still tested against the opaque depth but write none, so a near
        // pane does not hide what is drawn behind or after it. drawParticles() and
        // drawDebugLines() follow while this mask is off.
        glDepthMask(GL_FALSE);
        drawItems(transparent);

        drawParticles(pose, viewProjection, fog);
        drawDebugLines(viewProjection);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        ++stats.cameras;
    }

    // Makes the smaller frame that draw() renders into and then stretches to the window. It is
    // rebuilt when the size changes and otherwise reused.
    void prepareScaledTarget(glm::ivec2 size) {
        if (scaledFbo && scaledSize == size) {
            return;
        }
        scaledFbo = gl::makeFramebuffer();
        scaledColor = gl::makeTexture();
        scaledDepth = gl::makeRenderbuffer();
        glBindTexture(GL_TEXTURE_2D, scaledColor.id());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // This texture has a single level, so the filter must not ask for mipmaps, as the default
        // one does.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, scaledFbo.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               scaledColor.id(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  scaledDepth.id());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            warnOnce("fbo", "reduced-resolution frame is not supported here; drawing at full size");
            // An empty framebuffer is the sign by which draw() keeps the full size as its target.
            scaledFbo.reset();
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        scaledSize = size;
    }

    // Merged once per scene (and again when the level of detail changes), then kept up to date
    // with the members that change.
    void prepareStatics() {
        // With merging off the batches are emptied, so that gatherRenderers() draws the members
        // one by one.
        if (!options.staticCombining) {
            statics.clear();
            return;
        }
        // Matches detailFor(), which at quality 0 does not use the full meshes either.
        const int detail = quality == 0 ? 1 : 0;
        if (staticsStale || !statics.built() || statics.detail() != detail) {
            statics.build(world, detail);
            staticsStale = false;
        } else {
            statics.refresh();
        }
    }

    void draw() {
        window.makeCurrent();
        // Reset before the size check, so a minimised window reports zeros rather than the last
        // visible frame.
        stats = RenderStats{};
        const glm::ivec2 size = window.drawableSize();
        if (size.x <= 0 || size.y <= 0) {
            return; // minimised
        }
        prepareStatics();
        dropStaleCaches();
        const float scale = qualityPreset(quality).resolutionScale;
        glm::ivec2 target = size;
        if (scale < 1) {
            // Rounded to the nearest pixel and kept at 1 or more: 1281 x 721 at 0.5 becomes 641 x
            // 361.
            const glm::ivec2 scaled =
                glm::max(glm::ivec2(Vec2(size) * scale + 0.5f), glm::ivec2(1));
            prepareScaledTarget(scaled);
            if (scaledFbo) {
                target = scaled;
            }
        }
        // target differs from size just when the reduced frame is in use. A 1 x 1 window at half
        // scale rounds to 1 x 1 again and is drawn directly, without the copy below.
        glBindFramebuffer(GL_FRAMEBUFFER, target != size ? scaledFbo.id() : 0);

        // Each camera clears the whole target before it draws, so only one is seen: the highest
        // depth, the later created on a tie. Drawing the others would cost a frame each for
        // nothing (the bed view over the player's lens while waking up).
        Camera* seen = nullptr;
        for (Camera* c : world.live<Camera>()) {
            if (!seen || c->depth >= seen->depth) {
                seen = c;
            }
        }
        glFrontFace(GL_CW); // left-handed view: outward faces wind clockwise on screen
        if (!seen) {
            // Without a camera the frame is cleared to black, so that no old contents remain under
            // the overlays.
            glViewport(0, 0, target.x, target.y);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // Both fill per-frame lists that drawCamera() reads, so they have to come first.
            gatherLights();
            collectDebugLines();
            drawCamera(*seen, target, RenderSettings::find(world));
        }
        if (target != size) {
            // Stretches the reduced frame over the window with linear filtering. Depth is not
            // copied. Overlays come later and are therefore drawn at full resolution.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, scaledFbo.id());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, target.x, target.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                              GL_LINEAR);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        // Leave GL as a later drawer (the UI) expects to find it.
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CCW);
        glBindVertexArray(0);
        glUseProgram(0);
        for (auto& [id, overlay] : overlays) {
            // Caught for each overlay, so a failing one does not take the others or the frame with
            // it.
            try {
                overlay(size);
            } catch (const std::exception& e) {
                warnOnce("overlay:" + std::to_string(id),
                         std::string("overlay failed: ") + e.what());
            }
        }
        // An overlay may leave its own vertex array bound, and a later index buffer binding would
        // then be recorded in it.
        glBindVertexArray(0);
    }
};

Renderer::Renderer(World& world, Window& window, RendererConfig config)
    : impl_(std::make_unique<Impl>(world, window, config)) {}

// Defined here, where Impl is complete, because std::unique_ptr needs the full type to delete it.
Renderer::~Renderer() = default;

void Renderer::render() {
    // A loop that does not present gets the last frame shown now, before it is drawn over.
    impl_->window.present();
    impl_->draw();
    impl_->window.markFrameDrawn();
}

// Just sets the flag; the rebuild waits for the next draw(), when the GL context is current.
void Renderer::onSceneLoaded(const std::string&) {
    impl_->staticsStale = true;
}

// Draws without presenting an earlier frame first, which is where it differs from render().
void Renderer::drawFrame() {
    impl_->draw();
    impl_->window.markFrameDrawn();
}

PixelBuffer Renderer::readFrame() {
    drawFrame();
    return readBack();
}

// Copies the window's back buffer into 8-bit RGB. It draws nothing itself, so a frame must already
// be there. A window without area gives an image with no data.
PixelBuffer Renderer::readBack() {
    impl_->window.makeCurrent();
    const glm::ivec2 size = impl_->window.drawableSize();
    PixelBuffer p{size.x, size.y, 3, {}};
    if (size.x <= 0 || size.y <= 0) {
        return p;
    }
    p.data.resize(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The frame just drawn sits in the back buffer until it is presented.
    glReadBuffer(GL_BACK);
    // Rows without padding, as the buffer above is sized: 5 pixels take 15 bytes, where the
    // default alignment would write 16. glReadPixels() delivers the bottom row first.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, p.data.data());
    return p;
}

bool Renderer::screenshot(const std::filesystem::path& file, std::string* error) {
    std::string why;
    // The finished frame when there is one (it has the UI on it), else a fresh one.
    const PixelBuffer p = impl_->window.hasUnpresentedFrame() ? readBack() : readFrame();
    const bool ok = writePng(file, p, why);
    if (!ok) {
        impl_->world.log().error("screenshot: " + why);
        // The text is optional for the caller; the failure is logged either way.
        if (error) {
            *error = why;
        }
    }
    return ok;
}

void Renderer::setQualityLevel(int level) {
    impl_->setQuality(level);
}
int Renderer::qualityLevel() const {
    return impl_->quality;
}
// Takes effect at the next draw; switching staticCombining off empties the batches there.
void Renderer::setOptions(const RenderOptions& options) {
    impl_->options = options;
}
const RenderOptions& Renderer::options() const {
    return impl_->options;
}
void Renderer::setDebugDraw(bool on) {
    impl_->debug = on;
}
bool Renderer::debugDraw() const {
    return impl_->debug;
}

// The returned id is the handle for removeDebugProvider(). Providers are called in the order they
// were added, and just while the debug view is on.
int Renderer::addDebugProvider(DebugProvider provider) {
    const int id = impl_->nextId++;
    impl_->debugProviders.emplace_back(id, std::move(provider));
    return id;
}

void Renderer::removeDebugProvider(int id) {
    std::erase_if(impl_->debugProviders, [id](const auto& p) { return p.first == id; });
}

// Overlays run after the scene in the order they were added, so a later one is drawn over an
// earlier one.
int Renderer::addOverlay(Overlay overlay) {
    const int id = impl_->nextId++;
    impl_->overlays.emplace_back(id, std::move(overlay));
    return id;
}

// An id that is not in the list is ignored, so removing twice does no harm.
void Renderer::removeOverlay(int id) {
    std::erase_if(impl_->overlays, [id](const auto& p) { return p.first == id; });
}

// The window's full size in pixels, also when the scene is drawn at a reduced resolution.
glm::ivec2 Renderer::screenSize() const {
    return impl_->window.drawableSize();
}
// Refers to the live counters, which the next draw() resets; copy them to compare frames.
const RenderStats& Renderer::stats() const {
    return impl_->stats;
}

} // namespace engine
