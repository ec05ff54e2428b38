/*
 * Compiles a vertex and a fragment shader and links them into an OpenGL program owned by one
 * object at a time. Failures are logged under the given name rather than thrown, and an id_ of 0
 * means there is no program to delete.
 */
#include "app/render/gl_program.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace app {
namespace {

GLuint compile(const char* name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_FALSE) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zero byte, so log.data() is a valid empty string when the driver gives no
        // message.
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        engine::Log::error(std::string("shader \"") + name + "\" (" +
                           (kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + ") did not compile: " + log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex shader failed, so one run logs the errors of both.
    const GLuint fs = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (fs != 0) glDeleteShader(fs);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_FALSE) {
        GLint length = 0;
        glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
        glGetProgramInfoLog(id_, length, nullptr, log.data());
        engine::Log::error(std::string("shader \"") + name + "\" did not link: " + log.data());
        glDeleteProgram(id_);
        // Keeps the destructor from deleting the same name twice.
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_ != 0) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    // Without this test, moving an object onto itself would delete its program and keep the dead
    // name.
    if (this != &other) {
        if (id_ != 0) glDeleteProgram(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace app
