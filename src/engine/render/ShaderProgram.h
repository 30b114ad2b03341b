#pragma once
// A linked GLSL ES 3.00 program. Vertex attributes use fixed `layout(location = N)` slots so that one
// vertex array serves every program.

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/GlHandle.h"

namespace engine::render {

class ShaderProgram {
public:
    /// Compiles and links; `defines` is inserted after the version line (e.g. "#define SHADOWS 1\n").
    /// Throws EngineError with the compiler's log when either stage or the link fails.
    ShaderProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
                  std::string_view defines = {});

    void Use() const { glUseProgram(program_.Get()); }
    GLuint Id() const { return program_.Get(); }

    /// Location of a uniform, -1 when the program does not use it (setting -1 is a no-op in GL).
    GLint Uniform(const char* name) const;
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2f(Uniform(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) const { glUniform3f(Uniform(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) const {
        glUniform4f(Uniform(name), value.x, value.y, value.z, value.w);
    }
    void Set(const char* name, const Mat4& value) const;

private:
    std::string name_;
    GlProgram program_;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace engine::render
