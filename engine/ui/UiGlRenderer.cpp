/*
 * Uploads a UiBatch to GL and draws it command by command with one shader, one vertex array and
 * one texture per command. create() builds the shaders, the buffers and a white texel; draw() then
 * saves the GL state it changes, uploads the font atlas when the font is a different one, refills
 * both buffers and issues the draw calls, loading sprites as their commands come up. Rectangles,
 * glyphs and sprites can share the shader because each is a texel multiplied by the vertex colour.
 * The GL objects belong to the context that was current in create().
 */
#include "engine/ui/UiGlRenderer.h"

// Has to come before the SDL header, which declares the newer GL functions only when this is set.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiBatch.h"

namespace engine {

namespace {

// The body is shared by GLSL 3.30 core and GLSL ES 3.00; only the header differs.
constexpr const char* kVertexBody = R"(
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With the white texel bound this yields the plain vertex colour, so rectangles need no shader of
// their own.
constexpr const char* kFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// ES contexts name themselves in the version string; a null string counts as desktop GL.
bool isGles() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strstr(version, "OpenGL ES") != nullptr;
}

// Returns 0 with `error` filled on failure. The failed shader is already deleted then, so a caller
// only has to free the shaders it got earlier.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("UI shader does not compile: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// The smaller levels, each a 2 x 2 box of the one above (edges repeated on odd sizes). Made here
// rather than by glGenerateMipmap: with a software GL that compiles a blit program per format,
// which made the first frame that shows a text or a sprite several times slower.
void uploadMipmaps(int channels, int w, int h, const uint8_t* pixels, GLenum format,
                   GLint internalFormat) {
    // Holds the level uploaded last, so each level is averaged from the one before it and not from
    // the full image.
    std::vector<uint8_t> above(pixels, pixels + static_cast<size_t>(w) * h * channels);
    std::vector<uint8_t> level;
    // Goes on until both sides are 1, because a mipmapping filter needs the whole chain: 8 x 2 is
    // followed by 4 x 1, 2 x 1 and 1 x 1.
    for (int mip = 1; w > 1 || h > 1; ++mip) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        level.assign(static_cast<size_t>(nw) * nh * channels, 0);
        for (int y = 0; y < nh; ++y) {
            // The clamp matters once a side has shrunk to 1: 2 * y + 1 would be row 1 of a level
            // with a single row, so row 0 is read twice instead.
            const int y0 = std::min(2 * y, h - 1), y1 = std::min(2 * y + 1, h - 1);
            for (int x = 0; x < nw; ++x) {
                const int x0 = std::min(2 * x, w - 1), x1 = std::min(2 * x + 1, w - 1);
                for (int c = 0; c < channels; ++c) {
                    auto at = [&](int px, int py) {
                        return static_cast<int>(
                            above[(static_cast<size_t>(py) * w + px) * channels + c]);
                    };
                    // The + 2 rounds to nearest: 10, 10, 11 and 11 add up to 42, and 44 / 4 = 11.
                    level[(static_cast<size_t>(y) * nw + x) * channels + c] = static_cast<uint8_t>(
                        (at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
                }
            }
        }
        glTexImage2D(GL_TEXTURE_2D, mip, internalFormat, nw, nh, 0, format, GL_UNSIGNED_BYTE,
                     level.data());
        // The pixels and w, h must change together, as the lookup uses w as the row length of
        // `above`.
        above.swap(level);
        w = nw;
        h = nh;
    }
}

// Leaves the new texture bound, which lets draw() set the font's swizzle right afterwards.
// Restoring the earlier binding is up to the caller.
GLuint makeTexture(GLint internalFormat, GLenum format, int w, int h, const void* pixels,
                   bool mipmaps) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed: an RGB row of 5 pixels has 15 bytes, while the default alignment of
    // 4 would step 16 and skew the picture.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        // The channel count follows from `format`; anything but red and RGB is read as four bytes
        // a pixel. The pixels are read on the CPU here, so they must not be null.
        uploadMipmaps(format == GL_RED   ? 1
                      : format == GL_RGB ? 3
                                         : 4,
                      w, h, static_cast<const uint8_t*>(pixels), format, internalFormat);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return t;
}

// GL state the UI pass changes, put back afterwards so the 3D pass finds what it left.
struct SavedState {
    GLboolean blend, depth, cull, scissor;
    GLint program, vao, arrayBuffer, texture, activeTexture;
    GLint viewport[4];
    GLint blendSrcRgb, blendDstRgb, blendSrcAlpha, blendDstAlpha;

    // The constructor takes the snapshot and the destructor puts it back, so an instance must be
    // made before the first GL change and live until after the last.
    SavedState() {
        blend = glIsEnabled(GL_BLEND);
        depth = glIsEnabled(GL_DEPTH_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // A texture binding belongs to a unit. Unit 0 is the one the UI draws with, so it is
        // selected before the query, and the caller's active unit has to be read before that.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
    }
    ~SavedState() {
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        set(GL_BLEND, blend);
        set(GL_DEPTH_TEST, depth);
        set(GL_CULL_FACE, cull);
        set(GL_SCISSOR_TEST, scissor);
        glBlendFuncSeparate(static_cast<GLenum>(blendSrcRgb), static_cast<GLenum>(blendDstRgb),
                            static_cast<GLenum>(blendSrcAlpha), static_cast<GLenum>(blendDstAlpha));
        glUseProgram(static_cast<GLuint>(program));
        // Also brings back the caller's index buffer, whose binding is part of the vertex array.
        glBindVertexArray(static_cast<GLuint>(vao));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));
        // Relies on unit 0 still being active; the caller's unit is selected only after its
        // binding is restored.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
        glActiveTexture(static_cast<GLenum>(activeTexture));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
};

} // namespace

std::unique_ptr<UiGlRenderer> UiGlRenderer::create(std::string& error) {
    if (!SDL_GL_GetCurrentContext()) {
        error = "no current GL context";
        return nullptr;
    }
    // The constructor is private, out of reach of make_unique. If build() fails, the destructor
    // frees what was made up to then, such as a program that did not link.
    auto r = std::unique_ptr<UiGlRenderer>(new UiGlRenderer());
    if (!r->build(error)) {
        return nullptr;
    }
    return r;
}

// Shaders come first, so a compile or link error returns before any buffer or texture exists.
bool UiGlRenderer::build(std::string& error) {
    const std::string header =
        isGles() ? "#version 300 es\nprecision mediump float;\n" : "#version 330 core\n";
    const GLuint vs = compile(GL_VERTEX_SHADER, header + kVertexBody, error);
    if (!vs) {
        return false;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, header + kFragmentBody, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Locations take effect at link time, so they are bound before glLinkProgram. The numbers must
    // match the attribute pointers set up below.
    glBindAttribLocation(program_, 0, "aPosition");
    glBindAttribLocation(program_, 1, "aUv");
    glBindAttribLocation(program_, 2, "aColor");
    glLinkProgram(program_);
    // The program keeps attached shaders alive; this only marks them to go when it is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("UI shader does not link: ") + log;
        return false;
    }
    screenLocation_ = glGetUniformLocation(program_, "uScreen");
    textureLocation_ = glGetUniformLocation(program_, "uTexture");

    // SavedState guards draw() only, so the bindings changed from here on are put back by hand.
    GLint previousVao = 0, previousBuffer = 0, previousTexture = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previousVao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &previousBuffer);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previousTexture);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array records this binding, so draw() gets the index buffer by binding vao_
    // alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    // Normalized, so bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, r)));
    glBindVertexArray(static_cast<GLuint>(previousVao));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(previousBuffer));

    const uint8_t white[4] = {255, 255, 255, 255};
    // One texel is enough: whatever the uv, the sample is white.
    white_ = makeTexture(GL_RGBA8, GL_RGBA, 1, 1, white, false);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
    return true;
}

UiGlRenderer::~UiGlRenderer() {
    // The window may have gone first, taking the context and everything in it.
    if (!SDL_GL_GetCurrentContext()) {
        return;
    }
    for (const auto& [name, texture] : sprites_) {
        if (texture) {
            glDeleteTextures(1, &texture);
        }
    }
    for (GLuint t : {white_, fontTexture_}) {
        if (t) {
            glDeleteTextures(1, &t);
        }
    }
    if (vbo_) {
        glDeleteBuffers(1, &vbo_);
    }
    if (ebo_) {
        glDeleteBuffers(1, &ebo_);
    }
    if (vao_) {
        glDeleteVertexArrays(1, &vao_);
    }
    if (program_) {
        glDeleteProgram(program_);
    }
}

uint32_t UiGlRenderer::spriteTexture(const std::string& name, Assets& assets, const Log& log) {
    // A stored 0 counts as found, so a sprite that failed is neither loaded nor logged again.
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        return it->second;
    }
    GLuint texture = 0;
    std::string error;
    const auto image = assets.load<TextureImage>(name, error);
    const PixelBuffer* p = image ? &image->pixels : nullptr;
    // Only three and four channel images have a GL format here. An image can load without an error
    // and still be turned down, hence the fallback wording in the message.
    if (!p || p->empty() || (p->channels != 3 && p->channels != 4)) {
        log.warning("ui: sprite \"" + name + "\": " + (error.empty() ? "unusable image" : error) +
                    "; drawn as a plain rectangle");
    } else {
        const bool rgba = p->channels == 4;
        texture = makeTexture(rgba ? GL_RGBA8 : GL_RGB8, rgba ? GL_RGBA : GL_RGB, p->width,
                              p->height, p->data.data(), true);
    }
    sprites_.emplace(name, texture);
    return texture;
}

void UiGlRenderer::draw(const UiBatch& batch, Vec2 layoutPixels, Vec2 framePixels, const Font* font,
                        Assets& assets, const Log& log) {
    // Returns before any GL call. The size checks also keep the vertex shader from dividing by
    // zero, and they reject NaN.
    if (batch.commands().empty() || !(layoutPixels.x > 0) || !(layoutPixels.y > 0) ||
        !(framePixels.x > 0) || !(framePixels.y > 0)) {
        return;
    }
    const SavedState saved;
    // The font is recognised by its address, so its atlas is uploaded once and not every frame. A
    // null font leaves the current texture in place.
    if (font && font != uploadedFont_) {
        if (fontTexture_) {
            glDeleteTextures(1, &fontTexture_);
        }
        fontTexture_ = makeTexture(GL_R8, GL_RED, font->atlasWidth(), font->atlasHeight(),
                                   font->atlas().data(), true);
        // Coverage in red becomes white with that alpha, so one shader draws glyphs too.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        uploadedFont_ = font;
    }

    glViewport(0, 0, static_cast<GLsizei>(framePixels.x), static_cast<GLsizei>(framePixels.y));
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque frame stays opaque: 0.5 drawn over 1 gives 0.5 +
    // 1 * 0.5 = 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glUseProgram(program_);
    // The shader divides by the layout size, and the viewport spans the frame. With a 400 x 300
    // layout on an 800 x 600 frame, (200, 150) becomes 0, 0 in clip space and lands on pixel (400,
    // 300).
    glUniform2f(screenLocation_, layoutPixels.x, layoutPixels.y);
    glUniform1i(textureLocation_, 0);
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao_);
    // Unlike the index buffer, this binding is not part of the vertex array, so it is made again
    // for the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex)),
                 batch.vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(batch.indices().size() * sizeof(uint32_t)),
                 batch.indices().data(), GL_STREAM_DRAW);

    // Depth testing is off, so later commands cover earlier ones and the order must be kept.
    for (const UiDrawCommand& cmd : batch.commands()) {
        GLuint texture = white_;
        if (cmd.texture == UiTexture::kFont) {
            texture = fontTexture_;
        } else if (cmd.texture >= UiTexture::kFirstSprite) {
            const size_t index = cmd.texture - UiTexture::kFirstSprite;
            if (index < batch.spriteNames().size()) {
                // A first use uploads the sprite and changes the texture binding, so the bind for
                // the draw has to come after this.
                texture = spriteTexture(batch.spriteNames()[index], assets, log);
            }
        }
        // Zero stands for a sprite that could not be loaded or for glyphs without an uploaded
        // font.
        if (!texture) {
            texture = white_;
        }
        glBindTexture(GL_TEXTURE_2D, texture);
        // The offset is in bytes: firstIndex 12 starts at byte 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(cmd.firstIndex * sizeof(uint32_t)));
    }
}

} // namespace engine
