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

inline void deleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void deleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void deleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void deleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void deleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void deleteProgram(GLuint id) {
    glDeleteProgram(id);
}

using Buffer = Object<deleteBuffer>;
using VertexArray = Object<deleteVertexArray>;
using Texture = Object<deleteTexture>;
using Framebuffer = Object<deleteFramebuffer>;
using Renderbuffer = Object<deleteRenderbuffer>;
using Program = Object<deleteProgram>;

inline Buffer makeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
inline VertexArray makeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
inline Texture makeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
inline Framebuffer makeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
inline Renderbuffer makeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

// Compiles and links; throws std::runtime_error with the driver's log on failure.
Program buildProgram(const std::string& header, const char* vertexBody, const char* fragmentBody,
                     const char* name);

} // namespace engine::gl
