// One frame: each camera's quads, then its filters.
#include "engine/render/renderer.h"

#include <stb_image_write.h>

#include <utility>

#include "engine/platform/files.h"
#include "engine/render/batcher.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/drawable.h"
#include "engine/render/filter_chain.h"
#include "engine/scene/guard.h"

namespace {

// Draws the running cameras one over another into a single target, each followed by its filters,
// and calls the behaviours' hooks once the frame is complete. The filters of all cameras are asked
// before anything is drawn, because the filter chain needs to know how many passes will still read
// the picture. DrawFrame and Capture share one State and differ in their target: the window's
// viewport, or a surface that is read back.
constexpr int kChannels = 4;

struct CameraPlan {
  Ref<Camera> camera;
  std::vector<FilterStep> filters;
};

// An object's own filters come before those of its children, depth first, and that is the order in
// which they run.
void AskFilters(const SceneObject& object, FilterPass& pass) {
  for (ScreenFilter* filter : object.GetAll<ScreenFilter>()) {
    if (filter->IsRunning()) Guarded(*filter, "OnRenderFrame", [&] { filter->OnRenderFrame(pass); });
  }
  for (const SceneObject* child : object.Children()) AskFilters(*child, pass);
}

void TellBehaviours(const Camera& camera) {
  for (Behaviour* behaviour : camera.Object().GetAll<Behaviour>()) {
    if (behaviour->IsRunning()) Guarded(*behaviour, "OnAfterRender", [&] { behaviour->OnAfterRender(); });
  }
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Clearing takes no notice of the viewport, so bars need the scissors.
void ClearViewport(Color color) {
  // Asked of GL because BindPicture may have bound either the window, with its offset, or a
  // surface that starts at 0.
  std::array<GLint, 4> box{};
  glGetIntegerv(GL_VIEWPORT, box.data());
  const bool hasBars = box[0] != 0 || box[1] != 0;
  if (!hasBars) return Clear(color);
  glEnable(GL_SCISSOR_TEST);
  glScissor(box[0], box[1], box[2], box[3]);
  Clear(color);
  glDisable(GL_SCISSOR_TEST);
}

Picture ReadPixels(int width, int height) {
  const std::ptrdiff_t row = std::ptrdiff_t{width} * kChannels;
  Picture picture{width, height, std::vector<std::uint8_t>(row * height)};
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
  // GL gives the bottom row first, a Picture starts at the top. Of three rows, the first and last
  // change places and the middle one stays.
  for (auto top = picture.rgba.begin(), bottom = picture.rgba.end() - row; top < bottom; top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  // Blending may leave any alpha in the target; the picture itself is meant to be opaque.
  for (std::size_t alpha = kChannels - 1; alpha < picture.rgba.size(); alpha += kChannels) picture.rgba[alpha] = 255;
  return picture;
}

}  // namespace

struct Renderer::State {
  void Draw(const Gl::Target& target);
  std::vector<CameraPlan> Plan();
  void DrawCamera(const Camera& camera, Vec2 pixels, bool isFirst);
  void AfterRender();

  DrawList list;
  Batcher batcher;
  FilterChain filters;
  int drawCalls = 0;
  bool inAfterRender = false;
};

std::vector<CameraPlan> Renderer::State::Plan() {
  std::vector<CameraPlan> plans;
  for (Camera* camera : Camera::InOrder()) {
    if (!camera->IsRunning()) continue;
    AskFilters(camera->Object(), filters);
    // Taking the steps also drops values that a filter set without running a shader, so the next
    // camera starts with none.
    plans.push_back({camera, filters.TakeSteps()});
  }
  return plans;
}

void Renderer::State::Draw(const Gl::Target& target) {
  target.Bind();
  // Reaches beyond the viewport, which blackens the bars, and leaves a black picture when no
  // camera runs.
  Clear(Color::Black());
  filters.BeginFrame(target);
  drawCalls = 0;
  const std::vector<CameraPlan> plans = Plan();
  for (const CameraPlan& plan : plans) {
    // The first is the first running camera, since Plan has left out the others.
    DrawCamera(*plan.camera, Vec2(target.viewport.width, target.viewport.height), &plan == &plans.front());
    for (const FilterStep& step : plan.filters) filters.Execute(step);
  }
  filters.EndFrame();
  drawCalls += filters.DrawCalls();
}

void Renderer::State::DrawCamera(const Camera& camera, Vec2 pixels, bool isFirst) {
  const Vec2 centre(camera.Object().WorldPosition());
  // Uses the target's own shape, so a capture is not stretched: 1600 by 800 pixels with halfHeight
  // 5 shows 10 units to each side and 5 up and down.
  const Vec2 half = pixels * (camera.halfHeight / pixels.y);
  list.Begin({centre - half, centre + half}, pixels);
  for (const Drawable& drawable : Drawable::drawables) {
    if (drawable.IsRunning() && (camera.layers & LayerBit(drawable.Object().layer))) drawable.Draw(list);
  }
  if (isFirst) DebugDraw::Draw(list);

  // Must precede both the clearing and the batcher, which work on whatever target is bound.
  filters.BindPicture();
  // Later cameras draw over the picture so far. The first has to clear even off screen, as a
  // reused surface still holds an older picture.
  if (isFirst) ClearViewport(camera.background);
  drawCalls += batcher.Draw(list.Sorted(), pixels);
}

// The hooks wait for the whole frame, so that one of them may take a picture of its own.
void Renderer::State::AfterRender() {
  // A hook that calls Capture comes back here while the flag is set and returns at once, so hooks
  // do not set each other off without end.
  if (std::exchange(inAfterRender, true)) return;
  for (const Camera* camera : Camera::InOrder()) {
    if (camera->IsRunning()) TellBehaviours(*camera);
  }
  inAfterRender = false;
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::DrawFrame(const Viewport& viewport) {
  // An empty viewport, as of a minimised window, gets neither a frame nor hooks; DrawCamera
  // divides by the height.
  if (viewport.width <= 0 || viewport.height <= 0) return;
  state_->Draw({0, viewport});
  state_->AfterRender();
}

Picture Renderer::Capture(int width, int height) {
  const Gl::Surface surface(width, height);
  state_->Draw(surface.AsTarget());
  // Read before the hooks run, since one that takes its own picture would leave another
  // framebuffer bound.
  Picture picture = ReadPixels(width, height);
  state_->AfterRender();
  return picture;
}

int Renderer::DrawCalls() const { return state_->drawCalls; }

bool Picture::SavePng(const std::filesystem::path& file) const {
  std::string png;
  const auto append = [](void* bytes, void* more, int size) {
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(more), size);
  };
  // The picture is encoded in memory first, so a failure there leaves the file on disk untouched.
  return stbi_write_png_to_func(append, &png, width, height, kChannels, rgba.data(), 0) != 0 &&
         WriteFileAtomically(file, png);
}
