#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "engine/render/Screen.h"

/// Owners of GL's objects. Each needs the context that made it to be current for as long as it lives.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &m_Name); }
    ~Name() { Delete(1, &m_Name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;

template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size_bytes(), items.data(), usage);
}

/// A vertex and a fragment shader, linked.
class Program {
public:
    Program(const char* vertexSource, const char* fragmentSource);
    ~Program() { glDeleteProgram(m_Name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use(const Mat4& toClip) const;
    void Set(const char* uniform, Vec3 value) const;

private:
    GLuint m_Name;
};

/// Somewhere to draw: multisampled and with depth, for models; plain with depth, for what is laid over them once
/// they are resolved; or plain.
class Target {
public:
    enum class Kind { Plain, Deep, Multisampled };

    Target(Resolution size, Kind kind);

    Resolution Size() const { return m_Size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer); }
    /// Copies all of its colours into a rectangle of another framebuffer; 0 is the window's.
    void CopyTo(GLuint framebuffer, Rect area) const;
    /// Resolves it into another target of its size, with the depth if both hold one.
    void CopyTo(const Target& other) const;

private:
    Resolution m_Size;
    bool m_HasDepth;
    Framebuffer m_Framebuffer;
    Renderbuffer m_Color;
    Renderbuffer m_Depth;
};

}  // namespace engine::gl
