#pragma once
// Owning wrappers for GL object names. Each deletes its object when destroyed; a current GL context
// must exist then. Not copyable; moving hands the object over.

#include <epoxy/gl.h>

#include <utility>

#include "engine/core/Math.h"

namespace engine::render {

template <void (*Delete)(GLuint)>
class GlHandle {
public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        if (this != &other) Reset(std::exchange(other.id_, 0));
        return *this;
    }
    ~GlHandle() { Reset(); }

    GLuint Get() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void Reset(GLuint id = 0) {
        if (id_ != 0) Delete(id_);
        id_ = id;
    }

private:
    GLuint id_ = 0;
};

namespace gl {
inline void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
inline void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
inline void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

inline GLuint NewBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return id;
}
inline GLuint NewVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return id;
}
inline GLuint NewTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return id;
}
/// Gives `texture` one level of `format` at `size`, sampled with `filter` and clamped at its edges;
/// leaves it bound to GL_TEXTURE_2D.
inline void StoreTexture(GLuint texture, GLenum format, IVec2 size, GLint filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
inline GLuint NewFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return id;
}
inline GLuint NewRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return id;
}
}  // namespace gl

using GlBuffer = GlHandle<gl::DeleteBuffer>;
using GlVertexArray = GlHandle<gl::DeleteVertexArray>;
using GlTexture = GlHandle<gl::DeleteTexture>;
using GlFramebuffer = GlHandle<gl::DeleteFramebuffer>;
using GlRenderbuffer = GlHandle<gl::DeleteRenderbuffer>;
using GlProgram = GlHandle<gl::DeleteProgram>;

}  // namespace engine::render
