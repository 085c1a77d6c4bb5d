// Rotwall 2.
#include <random>

#include "app/command_line.h"
#include "app/start_up.h"
#include "engine/core/assets.h"
#include "engine/engine.h"
#include "engine/platform/system.h"

namespace {

int Play(const CommandLine& options) {
  // Missing assets are better found before a window flashes up.
  const std::filesystem::path icon = Assets::Folder() / "icon.png";
  auto window = std::make_unique<Window>(options.window);
  window->SetIcon(icon);
  System::UseDeviceLocale();
  System::SetDataFolder(options.dataFolder);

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
