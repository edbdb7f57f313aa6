#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

// A linked vertex + fragment program. Sources are GLSL "#version 330 core"
// kept within what GLSL ES 3.00 also accepts, so a phone or browser build
// only swaps the version line.
class ShaderProgram {
  public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // False with the compiler's message in error() when it does not build.
    bool Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    const std::string& error() const { return _error; }

    void Use() const;
    int Location(const char* uniform) const;
    void Set(const char* uniform, const glm::mat4& m) const;
    void Set(const char* uniform, const glm::mat3& m) const;
    void Set(const char* uniform, const glm::vec4& v) const;
    void Set(const char* uniform, const glm::vec3& v) const;
    void Set(const char* uniform, float v) const;
    void Set(const char* uniform, int v) const;
    // An array uniform ("uName[0]" is looked up as "uName").
    void Set(const char* uniform, const glm::vec4* values, int count) const;

  private:
    unsigned _program = 0;
    std::string _error;
};

}  // namespace engine
