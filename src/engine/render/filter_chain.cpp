// Hands the picture from surface to surface, and at last to the window.
#include "engine/render/filter_chain.h"

#include <fmt/core.h>

#include <fstream>
#include <glm/common.hpp>
#include <sstream>
#include <utility>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace {

// Plans full-screen passes first and draws them later, moving the picture between a few reused
// surfaces and the window. Set gathers values for the next Run or Overlay, and TakeSteps hands
// over the steps planned since the last call. All planning for a frame must be done before
// BindPicture or Execute, because readsLeft_ then tells whether a later step still has to read the
// picture. Once none does, full-size drawing goes straight to the window.
constexpr std::size_t kMostSurfaces = 6;

// One triangle that covers the target.
constexpr const char* kVertexShader = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

// The added lines declare what a filter may use, and the #line directive makes error messages
// count from the filter's own first line.
std::unique_ptr<Gl::Program> Compile(const std::string& source) {
  return std::make_unique<Gl::Program>(kVertexShader,
                                       "uniform sampler2D source;\nin vec2 uv;\nout vec4 color;\n#line 1\n" + source);
}

std::unique_ptr<Gl::Program> LoadShader(std::string_view name) {
  const std::ifstream file(Assets::Folder() / fmt::format("shaders/{}.frag", name));
  if (!file) return nullptr;
  try {
    return Compile((std::ostringstream() << file.rdbuf()).str());
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("shader {}: {}", name, failure.what()));
    return nullptr;
  }
}

}  // namespace

void FilterChain::BeginFrame(const Gl::Target& window) {
  window_ = window;
  picture_ = nullptr;
  readsLeft_ = 0;
  drawCalls_ = 0;
  TakeSteps();
}

void FilterChain::Set(std::string_view name, float value) { values_.push_back({std::string(name), {value}}); }

void FilterChain::Set(std::string_view name, float x, float y, float z, float w) {
  values_.push_back({std::string(name), {x, y, z, w}, true});
}

void FilterChain::Run(std::string_view shader, float resolution) { Plan(shader, true, resolution); }

void FilterChain::Overlay(std::string_view shader) { Plan(shader, false, 1); }

void FilterChain::Plan(std::string_view shader, bool readsPicture, float resolution) {
  // The values are taken even when the shader turns out to be missing, so they cannot leak into
  // the next filter.
  FilterStep step{ProgramNamed(shader), std::exchange(values_, {}), readsPicture, resolution};
  if (!step.program) return;
  planned_.push_back(std::move(step));
  plannedSize_ = SizeAt(resolution);
  if (readsPicture) ++readsLeft_;
}

std::vector<FilterStep> FilterChain::TakeSteps() {
  values_.clear();
  plannedSize_ = SizeAt(1);
  return std::exchange(planned_, {});
}

void FilterChain::BindPicture() {
  if (!picture_) picture_ = NextSurface(1);
  // A picture left small by a low-resolution step is first copied up to full size. The copy was
  // never planned, so it does not touch readsLeft_.
  if (picture_ && picture_->texture.Size() != SizeAt(1)) Replace({&CopyProgram()});
  (picture_ ? picture_->AsTarget() : window_).Bind();
}

void FilterChain::Execute(const FilterStep& step) {
  if (step.readsPicture) {
    // Counted down before Replace, so that the last reader finds 0 and, at full size, writes to
    // the window.
    --readsLeft_;
    Replace(step);
    return;
  }
  BindPicture();
  // The surface about to be drawn on may still be bound as a texture, and GL leaves reading from
  // one's own target undefined.
  glBindTexture(GL_TEXTURE_2D, 0);
  Gl::SetBlending(true);
  Cover(step);
}

// After a last step at low resolution the picture is still in a surface; binding it now copies it
// to the window.
void FilterChain::EndFrame() { BindPicture(); }

const Gl::Program* FilterChain::ProgramNamed(std::string_view shader) {
  auto found = programs_.find(shader);
  // A failed load is stored as null, so a missing or bad shader is tried and logged once, not
  // every frame.
  if (found == programs_.end()) found = programs_.emplace(shader, LoadShader(shader)).first;
  return found->second.get();
}

const Gl::Program& FilterChain::CopyProgram() {
  if (!copy_) copy_ = Compile("void main() { color = texture(source, uv); }");
  return *copy_;
}

Vec2 FilterChain::SizeAt(float resolution) const {
  const Vec2 full(window_.viewport.width, window_.viewport.height);
  return resolution < 1 ? glm::max(glm::round(full * resolution), Vec2(1)) : full;
}

// Null when the window will do.
const Gl::Surface* FilterChain::NextSurface(float resolution) {
  const Vec2 size = SizeAt(resolution);
  if (readsLeft_ == 0 && size == SizeAt(1)) return nullptr;
  const auto isFree = [&](const Gl::Surface& surface) {
    return &surface != picture_ && surface.texture.Size() == size;
  };
  if (const auto found = std::ranges::find_if(surfaces_, isFree); found != surfaces_.end()) {
    surfaces_.splice(surfaces_.end(), surfaces_, found);
  } else {
    // The surface unused for longest goes. The current picture is safe from this, since it was
    // handed out last and stands at the back.
    if (surfaces_.size() == kMostSurfaces) surfaces_.pop_front();
    surfaces_.emplace_back(static_cast<int>(size.x), static_cast<int>(size.y));
  }
  return &surfaces_.back();
}

void FilterChain::Replace(const FilterStep& step) {
  // NextSurface runs before picture_ changes, so it still sees the source as taken and cannot
  // return it as the target.
  const Gl::Surface* source = std::exchange(picture_, NextSurface(step.resolution));
  (picture_ ? picture_->AsTarget() : window_).Bind();
  glBindTexture(GL_TEXTURE_2D, source->texture.Id());
  Gl::SetBlending(false);
  Cover(step);
}

void FilterChain::Cover(const FilterStep& step) {
  glUseProgram(step.program->Id());
  for (const auto& [name, numbers, isVector] : step.values) {
    const GLint location = step.program->Uniform(name.c_str());
    if (isVector) {
      glUniform4fv(location, 1, numbers.data());
    } else {
      glUniform1f(location, numbers[0]);
    }
  }
  glBindVertexArray(noVertices_.Id());
  // The corners are (-1, -1), (3, -1) and (-1, 3), so uv runs from 0 to 1 across the visible part.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
}
