// Owners of the few kinds of GL object that the renderer uses, for its own files and the benchmark's yardstick.
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace Gl {

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  GLuint Id() const { return id_; }

 protected:
  Object() = default;
  ~Object() = default;

  GLuint id_ = 0;
};

// Filtered linearly, with clamped edges. It is left bound.
class Texture : public Object {
 public:
  Texture(GLenum format, int columns, int rows);
  ~Texture() { glDeleteTextures(1, &id_); }

  Vec2 Size() const { return Vec2(width, height); }

  const int width;
  const int height;
};

// A part of a framebuffer to draw in.
struct Target {
  GLuint framebuffer = 0;
  Viewport viewport;

  void Bind() const;
};

// A texture that can be drawn into.
class Surface : public Object {
 public:
  Surface(int width, int height);
  ~Surface();

  Target AsTarget() const { return {id_, {0, 0, texture.width, texture.height}}; }

  const Texture texture;

 private:
  GLuint depth_ = 0;
};

class Buffer : public Object {
 public:
  Buffer() { glGenBuffers(1, &id_); }
  ~Buffer() { glDeleteBuffers(1, &id_); }
};

class VertexArray : public Object {
 public:
  VertexArray() { glGenVertexArrays(1, &id_); }
  ~VertexArray() { glDeleteVertexArrays(1, &id_); }
};

class Program : public Object {
 public:
  // The sources come without a version line. Throws what the compiler says of a bad one.
  Program(const std::string& vertexSource, const std::string& fragmentSource);
  ~Program() { glDeleteProgram(id_); }

  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
};

// Whether what is drawn next is laid over the picture, with premultiplied alpha, or replaces it.
void SetBlending(bool blending);

}  // namespace Gl
