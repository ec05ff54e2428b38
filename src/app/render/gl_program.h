#pragma once

#include <epoxy/gl.h>

#include <string>

namespace app {

// A linked vertex + fragment shader pair. Compile errors are logged with the shader's
// name and leave the program invalid, which the renderers check before drawing.
class GlProgram final {
public:
    GlProgram() = default;
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;

    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return id_ != 0 ? glGetUniformLocation(id_, name) : -1; }
    void use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

}  // namespace app
