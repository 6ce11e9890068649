/*
 * Compiles and links shader programs, and makes the framebuffers that are drawn into and copied
 * from. Use has to come before Set, as GL writes uniforms to the program in use. A new Target
 * stays bound, while both copies change the framebuffer bindings and leave the scissor test off,
 * so whoever draws next has to set these again. What the driver refuses ends in an exception.
 */
#include "engine/render/gl/GlObjects.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  ///< The most that every GL ES 3.0 device offers.
constexpr int kLogLength = 1024;

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    char log[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, log);
    glAttachShader(program, shader);
    // The shader is only marked for deletion here: the program it is attached to keeps it alive.
    glDeleteShader(shader);
    if (!isCompiled) throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

// Works on whichever framebuffer is bound, so the target binds itself first. With 0 samples the
// storage is an ordinary one.
void AttachStorage(const Renderbuffer& buffer, GLenum attachment, GLenum format, Resolution size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : m_Name(glCreateProgram()) {
    AttachShader(m_Name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(m_Name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_Name);
    GLint isLinked = 0;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error("The graphics driver could not link the shaders.");
}

void Program::Use(const Mat4& toClip) const {
    glUseProgram(m_Name);
    glUniformMatrix4fv(glGetUniformLocation(m_Name, "toClip"), 1, GL_FALSE, &toClip[0].x);
}

// A name that the linked program does not use gets location -1, which GL ignores without an error.
void Program::Set(const char* uniform, Vec3 value) const {
    glUniform3f(glGetUniformLocation(m_Name, uniform), value.x, value.y, value.z);
}

Target::Target(Resolution size, Kind kind) : m_Size(size), m_HasDepth(kind != Kind::Plain) {
    Bind();
    const int samples = kind == Kind::Multisampled ? kSamples : 0;
    AttachStorage(m_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    if (m_HasDepth) AttachStorage(m_Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}.", size.width, size.height));
    }
}

// GL ES resolves samples only into an identical rectangle, so a multisampled target has to be
// copied to a plain one before it can be scaled or moved.
void Target::CopyTo(GLuint framebuffer, Rect area) const {
    const bool isScaled = area.Size() != Vec2(m_Size.width, m_Size.height);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_Size.width, m_Size.height, area.min.x, area.min.y, area.max.x, area.max.y,
                      GL_COLOR_BUFFER_BIT, isScaled ? GL_LINEAR : GL_NEAREST);
}

void Target::CopyTo(const Target& other) const {
    // Depth can only be copied unscaled and between equal formats, which all targets with depth
    // share.
    const GLbitfield what = GL_COLOR_BUFFER_BIT | (m_HasDepth && other.m_HasDepth ? GL_DEPTH_BUFFER_BIT : 0);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.m_Framebuffer);
    glBlitFramebuffer(0, 0, m_Size.width, m_Size.height, 0, 0, m_Size.width, m_Size.height, what, GL_NEAREST);
}

}  // namespace engine::gl
