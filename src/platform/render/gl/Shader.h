#pragma once

#include <span>
#include <string>

#include "platform/engine/Maths.h"

namespace vandoria::render {

/// A program made of assets/shaders/NAME.vert and NAME.frag, which leave out the version and precision lines.
class Shader {
public:
    /// Each of `switches` is defined as a macro in both files. Throws with the compiler's message.
    explicit Shader(const std::string& name, std::span<const std::string> switches = {});
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    void Use() const;

    // These set a uniform of the shader in use; one that it does not have is passed over.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Mat4> values) const;

private:
    unsigned program;
};

}  // namespace vandoria::render
