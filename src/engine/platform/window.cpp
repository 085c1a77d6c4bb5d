// SDL's window, context and events.
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

#include <stdexcept>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/lost_display.h"
#include "engine/platform/muted_standard_error.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/view.h"

#ifdef __SANITIZE_ADDRESS__
// A GL driver keeps some memory for good. Once it is unloaded, the leak check could not tell that from a leak of ours.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
#endif

namespace {

// Narrower loses the buttons at the edges of menus; wider outgrows the smallest town.
constexpr float kNarrowestAspect = 16.0f / 10;
constexpr float kWidestAspect = 2;

Key KeyAt(SDL_Scancode position) {
  switch (position) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_Q: return Key::Q;
    case SDL_SCANCODE_E: return Key::E;
    case SDL_SCANCODE_R: return Key::R;
    case SDL_SCANCODE_F: return Key::F;
    case SDL_SCANCODE_SPACE: return Key::Space;
    default: return Key::None;
  }
}

Vec2 Fit(float aspect, Vec2 room) {
  return {std::min(room.x, std::round(room.y * aspect)), std::min(room.y, std::round(room.x / aspect))};
}

// False for SDL's drivers that draw where nobody looks.
bool HasScreen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy";
}

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

void StartVideo(bool offscreen) {
  // SDL would turn only two of the signals that ask for an end into a quit.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  } else {
    // A window that a player sees ends as though it were closed.
    QuitSignals::Catch();
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  const MutedStandardError muted;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

  // Left to itself, SDL would rather show nothing than fail.
  if (!HasScreen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) throw std::runtime_error("the display cannot be reached");
}

// A window that the screen cannot hold would only cost memory for pixels that nobody sees: it shrinks to fit, keeping
// its shape.
void FitToScreen(SDL_Rect& area) {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (area.w <= room.w && area.h <= room.h)) return;
  const Vec2 fitted = Fit(static_cast<float>(area.w) / static_cast<float>(area.h), Vec2(room.w, room.h));
  const int width = static_cast<int>(fitted.x);
  const int height = static_cast<int>(fitted.y);
  Log::Print(
      fmt::format("a window of {}x{} would not fit on the screen, so it is {}x{}", area.w, area.h, width, height));
  area = {room.x + (room.w - width) / 2, room.y + (room.h - height) / 2, width, height};
}

}  // namespace

Vec2 Window::ViewSizeFor(Vec2 windowSize) {
  return Fit(std::clamp(windowSize.x / windowSize.y, kNarrowestAspect, kWidestAspect), windowSize);
}

Window::Window(const Config& config) {
  try {
    StartVideo(config.offscreen);
    Open(config);
  } catch (...) {
    SDL_Quit();
    throw;
  }
}

void Window::Open(const Config& config) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height};
  if (config.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The view takes its shape from the first size, which a window manager would only correct later.
    SDL_GetDisplayBounds(0, &area);
  } else if (HasScreen()) {
    FitToScreen(area);
  }
  window_ = SDL_CreateWindow(config.title.c_str(), area.x, area.y, area.w, area.h, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("OpenGL ES 3 is not available");
  SDL_GL_SetSwapInterval(1);
  // Otherwise an input method may swallow a held key.
  SDL_StopTextInput();
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void Window::SetIcon(const std::filesystem::path& png) {
  constexpr int kChannels = 4;
  int width = 0;
  int height = 0;
  stbi_uc* pixels = stbi_load(png.c_str(), &width, &height, nullptr, kChannels);
  if (!pixels) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 8 * kChannels, width * kChannels,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
  stbi_image_free(pixels);
}

Vec2 Window::Size() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return Vec2(std::max(width, 1), std::max(height, 1));
}

Viewport Window::ViewArea() const {
  const Vec2 size = Fit(View::Aspect(), Size());
  const Vec2 bar = (Size() - size) * 0.5f;
  return {static_cast<int>(bar.x), static_cast<int>(bar.y), static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vec2 Window::ToView(Vec2 share) const {
  const Viewport area = ViewArea();
  return (share * Size() - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * View::size;
}

Vec2 Window::MouseToView(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_, &width, &height);
  return ToView(Vec2(x, y) / Vec2(width, height));
}

void Window::PumpEvents() {
  SDL_Event event;
  // With a time limit, because a signal does not wake the wait.
  constexpr int kNapMilliseconds = 250;
  if (InBackground() && SDL_WaitEventTimeout(&event, kNapMilliseconds)) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
  if (QuitSignals::Caught()) closed_ = true;
}

void Window::Handle(const SDL_Event& event) {
  const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32); };
  const auto fingerPlace = [&] { return ToView({event.tfinger.x, event.tfinger.y}); };
  switch (event.type) {
    case SDL_QUIT: closed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: suspended_ = true; break;
    case SDL_APP_DIDENTERFOREGROUND: suspended_ = false; break;
    case SDL_WINDOWEVENT: minimized_ = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: Input::SetKey(KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN); break;
    case SDL_FINGERDOWN: Input::FingerDown(finger(), fingerPlace()); break;
    case SDL_FINGERMOTION: Input::FingerMove(finger(), fingerPlace()); break;
    case SDL_FINGERUP: Input::FingerUp(finger()); break;
    case SDL_MOUSEMOTION: Input::FingerMove(Input::kMouseFinger, MouseToView(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) {
        Input::FingerDown(Input::kMouseFinger, MouseToView(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::FingerUp(Input::kMouseFinger);
      break;
    default: break;
  }
}

void Window::WhenDisplayLost(std::function<void()> lastWords) {
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") LostDisplay::WhenLost(std::move(lastWords));
}

void Window::Present() { SDL_GL_SwapWindow(window_); }
