/*
 * Builds a program from two asset files and sets its uniforms by name. Both files are read before
 * any driver object exists, so a missing one throws with nothing to clean up. Compiling is not
 * checked stage by stage: a stage that fails makes the link fail, and only then are the logs
 * gathered.
 */
#include "platform/render/gl/Shader.h"

#include <stdexcept>

#include <GLES3/gl3.h>

#include "platform/base/Files.h"

namespace vandoria::render {
namespace {

constexpr int kMessageSize = 2048;

std::string Source(const std::string& file, std::span<const std::string> switches) {
    const std::string path = AssetPath("shaders/" + file);
    const std::optional<std::string> body = ReadFile(path);
    if (!body) throw std::runtime_error(path + " is missing");

    // The version line must come before all else, so the switches follow it and the file's text
    // comes last.
    std::string source = "#version 300 es\nprecision highp float;\n";
    for (const std::string& name : switches) source += "#define " + name + "\n";
    // Restarting the count makes line numbers in the compiler's messages match the file.
    return source + "#line 1\n" + *body;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* const text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // While attached, the shader is only marked for deletion; it goes when the program does.
    glDeleteShader(shader);
}

std::string Complaints(GLuint program) {
    char message[kMessageSize] = "";
    glGetProgramInfoLog(program, kMessageSize, nullptr, message);
    std::string all = message;

    GLuint stages[2] = {};
    glGetAttachedShaders(program, 2, nullptr, stages);
    for (const GLuint stage : stages) {
        glGetShaderInfoLog(stage, kMessageSize, nullptr, message);
        all += message;
    }
    return all;
}

}  // namespace

Shader::Shader(const std::string& name, std::span<const std::string> switches) {
    const std::string vertex = Source(name + ".vert", switches);
    const std::string fragment = Source(name + ".frag", switches);
    program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertex);
    Attach(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    // Logs are read before the program and its shaders go. A constructor that throws never reaches
    // its destructor, so the program is deleted here.
    const std::string complaints = Complaints(program);
    glDeleteProgram(program);
    throw std::runtime_error("the shader " + name + " does not compile: " + complaints);
}

Shader::~Shader() {
    glDeleteProgram(program);
}

void Shader::Use() const {
    glUseProgram(program);
}

void Shader::Set(const char* uniform, float value) const {
    // An unknown name gives location -1, which OpenGL ignores without an error.
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void Shader::Set(const char* uniform, Vec2 value) const {
    glUniform2fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(program, uniform), 1, &value.x);
}

void Shader::Set(const char* uniform, const Mat4& value) const {
    Set(uniform, std::span(&value, 1));
}

void Shader::Set(const char* uniform, std::span<const Mat4> values) const {
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), static_cast<GLsizei>(values.size()), GL_FALSE,
                       reinterpret_cast<const float*>(values.data()));
}

}  // namespace vandoria::render
