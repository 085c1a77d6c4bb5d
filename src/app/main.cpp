// Rotwall 2.
#include <random>

#include "app/command_line.h"
#include "app/start_up.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/platform/system.h"

namespace {

// Found missing any later, they would flash a window up and fill the log.
void RequireAssets() {
  for (const char* name : {"sprites.json", "pictures.bin", "font.json", "font.bin", "figures", "shaders", "sounds"}) {
    const std::filesystem::path path = Assets::Folder() / name;
    if (!std::filesystem::exists(path)) throw std::runtime_error("the game's assets lack " + path.string());
  }
}

int Play(const CommandLine& options) {
  RequireAssets();
  System::SetDataFolder(options.dataFolder);  // a copy that may not play opens no window
  auto window = std::make_unique<Window>(options.window);
  window->SetIcon(Assets::Folder() / "icon.png");
  System::UseDeviceLocale();

  const Engine::Config config{
      .seed = std::random_device()(), .viewSize = Window::ViewSizeFor(window->Size()), .audio = AudioOutput::Device};
  Engine engine(config, std::move(window));
  StartGame(options.settings);
  engine.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options("Rotwall 2: talk to the townspeople, then deal with everyone else.", "rotwall");
  return options.ParseAndRun(argc, argv, [&] { return Play(options); });
}
