/*
 * Compiles a vertex and a fragment source, links them into one GL program and sets its uniforms by
 * name. Everything that touches GL needs the context to be current, the destructor of a built
 * program included. The setters write to whichever program is in use, so Use() comes before Set().
 * Each Set() looks its location up again by name.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

// The shaders are written for desktop GL 3.3 within what GLSL ES 3.00 also has (Shaders.h); the
// browser's WebGL2 wants only the version line changed.
std::string ForThisGl(const char* source) {
    std::string text(source);
#if defined(__EMSCRIPTEN__)
    constexpr std::string_view kDesktop = "#version 330 core";
    // Only a source that begins with exactly this text is changed; even a newline in front would
    // leave the desktop version line in place.
    if (text.starts_with(kDesktop)) {
        text.replace(0, kDesktop.size(), "#version 300 es");
    }
#endif
    return text;
}

GLuint Compile(GLenum type, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(type);
    // Kept in a local because data points into it until glShaderSource has copied the text.
    const std::string text = ForThisGl(source);
    const char* data = text.c_str();
    glShaderSource(shader, 1, &data, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // GL never hands out 0 as a shader's name, so 0 can stand for failure.
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    // An object that was never built makes no GL call here, so it can be destroyed without a
    // context.
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

bool ShaderProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    std::string error;
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    // The fragment source is skipped once the vertex one has failed, so error keeps the first
    // message.
    const GLuint fs = vs != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (vs == 0 || fs == 0) {
        _error = std::string(name) + ": " + error;
        // Only the vertex shader can be left over here: Compile deletes a shader that fails.
        if (vs != 0) {
            glDeleteShader(vs);
        }
        return false;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    // Deleting an attached shader only marks it; GL frees it when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(_program, sizeof log, nullptr, log);
        _error = std::string(name) + ": " + log;
        glDeleteProgram(_program);
        _program = 0;
        return false;
    }
    return true;
}

void ShaderProgram::Use() const {
    glUseProgram(_program);
}
int ShaderProgram::Location(const char* uniform) const {
    // Gives -1 for a name the linked program does not use, and the glUniform calls silently ignore
    // -1.
    return glGetUniformLocation(_program, uniform);
}
void ShaderProgram::Set(const char* u, const glm::mat4& m) const {
    // GL_FALSE, because glm stores matrices by column, as GL expects them.
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* u, const glm::mat3& m) const {
    glUniformMatrix3fv(Location(u), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* u, const glm::vec4& v) const {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, const glm::vec3& v) const {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void ShaderProgram::Set(const char* u, float v) const {
    glUniform1f(Location(u), v);
}
void ShaderProgram::Set(const char* u, int v) const {
    glUniform1i(Location(u), v);
}
void ShaderProgram::Set(const char* u, const glm::vec4* values, int count) const {
    // An empty array has no values[0] to point at.
    if (count > 0) {
        glUniform4fv(Location(u), count, glm::value_ptr(values[0]));
    }
}

}  // namespace engine
