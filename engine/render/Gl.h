#pragma once
// OpenGL 3.3 core entry points (GL_GLEXT_PROTOTYPES is set for this library by its CMake file)
// and small owners of GL objects. Only the renderer's sources include this.
#include <SDL_opengl.h>

#include <string>
#include <utility>

namespace engine::gl {

// Owns one GL object name; `Delete` frees it.
template <void (*Delete)(GLuint)> class Object {
public:
    Object() = default;
    explicit Object(GLuint id) : id_(id) {}
    ~Object() { reset(); }
    Object(Object&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    Object& operator=(Object&& o) noexcept {
        if (this != &o) {
            reset();
            id_ = std::exchange(o.id_, 0);
        }
        return *this;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_ != 0) {
            Delete(id_);
            id_ = 0;
        }
    }

private:
    GLuint id_ = 0;
};

// Objects made and freed in batches by GL (glGen*/glDelete*), one name at a time here.
template <void (*Free)(GLsizei, const GLuint*)> void freeOne(GLuint id) {
    Free(1, &id);
}
inline void deleteProgram(GLuint id) {
    glDeleteProgram(id);
}

using Buffer = Object<freeOne<glDeleteBuffers>>;
using VertexArray = Object<freeOne<glDeleteVertexArrays>>;
using Texture = Object<freeOne<glDeleteTextures>>;
using Framebuffer = Object<freeOne<glDeleteFramebuffers>>;
using Renderbuffer = Object<freeOne<glDeleteRenderbuffers>>;
using Program = Object<deleteProgram>;

template <class Owner, void (*Make)(GLsizei, GLuint*)> Owner makeOne() {
    GLuint id = 0;
    Make(1, &id);
    return Owner(id);
}
inline Buffer makeBuffer() {
    return makeOne<Buffer, glGenBuffers>();
}
inline VertexArray makeVertexArray() {
    return makeOne<VertexArray, glGenVertexArrays>();
}
inline Texture makeTexture() {
    return makeOne<Texture, glGenTextures>();
}
inline Framebuffer makeFramebuffer() {
    return makeOne<Framebuffer, glGenFramebuffers>();
}
inline Renderbuffer makeRenderbuffer() {
    return makeOne<Renderbuffer, glGenRenderbuffers>();
}

// Compiles and links; throws std::runtime_error with the driver's log on failure.
Program buildProgram(const std::string& header, const char* vertexBody, const char* fragmentBody,
                     const char* name);

} // namespace engine::gl
