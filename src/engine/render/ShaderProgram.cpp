/*
 * Builds a GL program from two sources and caches its uniform locations. The constructor inserts
 * the defines into both sources, compiles each stage, links, and throws with the driver's log on
 * failure, so a constructed object always holds a linked program. The Set methods act on whichever
 * program is current in GL, so Use must come first.
 */
#include "engine/render/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <vector>

#include <fmt/core.h>

#include "engine/core/Error.h"

namespace engine::render {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The extra zero byte keeps the text terminated even when the driver reports a length of 0.
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

/// Puts `defines` after the source's first line, which must be the version directive.
std::string WithDefines(std::string_view source, std::string_view defines) {
    size_t lineEnd = source.find('\n');
    std::string result(source.substr(0, lineEnd + 1));
    // GLSL ES gives fragment shaders no default float precision, so it is set here, ahead of any
    // defines or declarations.
    result += "precision highp float;\nprecision highp int;\n";
    result += defines;
    result += source.substr(lineEnd + 1);
    return result;
}

GLuint Compile(std::string_view name, GLenum stage, const std::string& source) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader and must be read before the shader is deleted.
        std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw EngineError(fmt::format("shader '{}' ({} stage) does not compile: {}", name,
                                      stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertexSource,
                             std::string_view fragmentSource, std::string_view defines)
    : name_(name) {
    GLuint vertex = Compile(name, GL_VERTEX_SHADER, WithDefines(vertexSource, defines));
    GLuint fragment = 0;
    try {
        fragment = Compile(name, GL_FRAGMENT_SHADER, WithDefines(fragmentSource, defines));
    } catch (...) {
        // The vertex shader is a bare GL name at this point, so nothing else would free it.
        glDeleteShader(vertex);
        throw;
    }
    program_.Reset(glCreateProgram());
    glAttachShader(program_.Get(), vertex);
    glAttachShader(program_.Get(), fragment);
    glLinkProgram(program_.Get());
    // An attached shader is only marked here; GL frees it once the program no longer holds it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.Get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        throw EngineError(fmt::format("shader '{}' does not link: {}", name, InfoLog(program_.Get(), true)));
    }
}

GLint ShaderProgram::Uniform(const char* name) const {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    GLint location = glGetUniformLocation(program_.Get(), name);
    // A location of -1 is cached too, so unused names are not looked up again. Locations are fixed
    // at link time, so entries do not go stale.
    uniforms_.emplace(name, location);
    return location;
}

void ShaderProgram::Set(const char* name, const Mat4& value) const {
    // GLM stores matrices by column, as GL expects, hence no transpose.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::render
