// Makes textures, framebuffers and shader programs.
#include "engine/render/gl.h"

#include <array>
#include <stdexcept>

namespace {

// Returns the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version before anything else, so it is put in front here and the sources must
  // come without one.
  const std::array parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  std::array<char, 1024> complaints{};
  glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
  glAttachShader(program, shader);
  // GL keeps an attached shader alive until its program is deleted, so nobody has to remember its
  // id.
  glDeleteShader(shader);
  return complaints.data();
}

}  // namespace

Gl::Texture::Texture(GLenum format, int columns, int rows) : width(columns), height(rows) {
  glGenTextures(1, &id_);
  glBindTexture(GL_TEXTURE_2D, id_);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  // The default here chooses among mip levels, and this texture has just one. Magnifying is linear
  // by default.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Gl::Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

// Leaves the new framebuffer and texture bound, so a caller must bind its own target and source
// afterwards, as FilterChain::Replace does.
Gl::Surface::Surface(int width, int height) : texture(GL_RGBA8, width, height) {
  glGenFramebuffers(1, &id_);
  glBindFramebuffer(GL_FRAMEBUFFER, id_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

Gl::Surface::~Surface() {
  glDeleteFramebuffers(1, &id_);
  glDeleteRenderbuffers(1, &depth_);
}

Gl::Program::Program(const std::string& vertexSource, const std::string& fragmentSource) {
  id_ = glCreateProgram();
  std::string complaints = Attach(id_, GL_VERTEX_SHADER, vertexSource);
  complaints += Attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  // Compiling is not checked on its own: a stage that failed to compile makes the link fail too,
  // and the gathered complaints then say why.
  if (linked == GL_TRUE) return;
  // The destructor does not run for an object whose constructor throws, so the program is deleted
  // by hand.
  glDeleteProgram(id_);
  throw std::runtime_error(complaints.empty() ? "a shader does not link" : complaints);
}

void Gl::SetBlending(bool blending) {
  if (!blending) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // The result is source plus background times one minus alpha: premultiplied (0.5, 0, 0) at alpha
  // 0.5 over white gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
