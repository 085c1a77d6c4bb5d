// Runs the game without a window: for scripts, pictures, long tests and measurements.
#include <iostream>
#include <limits>
#include <optional>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/platform/quit_signals.h"
#include "pilot/bench.h"
#include "pilot/campaign.h"
#include "pilot/gallery.h"
#include "pilot/monkey.h"
#include "pilot/pilot.h"
#include "pilot/scratch_folder.h"
#include "pilot/script.h"

namespace {

// One way of using the pilot. It gives false when it has failed.
struct Mode {
  // CLI11 keeps the subcommand inside the app it was added to, so a Mode must not outlive that
  // app.
  CLI::App* command;
  std::function<bool(const Pilot::Config&)> run;
};

// Runs before anything is parsed. Each option writes into a shared value that the mode's lambda
// also holds, which keeps it alive after this function returns and until parsing fills it in.
std::vector<Mode> AddModes(CLI::App& app) {
  std::vector<Mode> modes;

  modes.push_back({app.add_subcommand("script", "Answers commands from standard input with lines of JSON"),
                   [](const Pilot::Config& config) { return RunScript(config, std::cin, std::cout); }});

  const auto gallery = std::make_shared<std::string>();
  modes.push_back({app.add_subcommand("gallery", "Writes contact sheets of the art, and every clip"),
                   [gallery](const Pilot::Config& config) {
                     // Returning at all counts as success here. Errors that the log has counted
                     // still fail the run, in main.
                     WriteGallery(config, *gallery);
                     return true;
                   }});
  modes.back().command->add_option("DIR", *gallery, "Folder to write into")->required();

  const auto pictures = std::make_shared<std::string>();
  modes.push_back({app.add_subcommand("campaign", "Plays the whole game by touch"),
                   [pictures](const Pilot::Config& config) { return RunCampaign(config, *pictures); }});
  modes.back()
      .command->add_option("--shots", *pictures, "Folder for a picture of each screen and fight")
      ->type_name("DIR");

  // Without --minutes the monkey gets 1, which is 60 seconds of game time.
  const auto minutes = std::make_shared<float>(1);
  modes.push_back({app.add_subcommand("monkey", "Throws random touches at the game"),
                   [minutes](const Pilot::Config& config) { return RunMonkey(config, *minutes); }});
  modes.back()
      .command
      ->add_option_function<std::string>(
          "--minutes",
          [minutes](const std::string& text) {
            // The number is read first and then judged, so 0 and -2 are refused although they are
            // numbers.
            if (!CommandLine::ReadNumber(text, *minutes) || *minutes <= 0) {
              throw std::invalid_argument(fmt::format("--minutes takes a number above 0, not \"{}\"", text));
            }
          },
          "How long, in game time")
      ->type_name("N");

  modes.push_back({app.add_subcommand("bench", "Measures frames, memory, start-up and saves"), RunBench});

  return modes;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine options("Drives Rotwall 2 offscreen, on a stepped clock.", "rotwall-pilot");
  Pilot::Config config;
  options
      .add_option_function<std::string>(
          "--seed",
          [&config](const std::string& text) {
            // The value goes straight into the config, and the message takes its upper limit from
            // that field's type, so the two stay in step.
            if (!CommandLine::ReadNumber(text, config.engine.seed)) {
              throw std::invalid_argument(fmt::format("--seed takes a whole number from 0 to {}, not \"{}\"",
                                                      std::numeric_limits<decltype(config.engine.seed)>::max(), text));
            }
          },
          "The same seed and input give the same game")
      ->type_name("N");
  // The transformer runs before the range check: "uneven" becomes 0, which the range lets through,
  // while 61 is refused.
  options.add_option("--fps", config.fps, "Frames a second, or \"uneven\"")
      ->transform(CLI::Transformer(std::map<std::string, int>{{"uneven", Pilot::kUneven}}).description(""))
      ->check(CLI::Range(Pilot::kUneven, 60));
  // Must come before AddModes, because CLI11 subcommands inherit fallthrough when they are made.
  // It lets the common options follow the mode, as in "monkey --seed 5".
  options.fallthrough()->require_subcommand(1);
  const std::vector<Mode> modes = AddModes(options);

  // Asked to end, the pilot first removes what it has made.
  QuitSignals::Catch();
  const int status = options.ParseAndRun(argc, argv, [&] {
    // Unless asked to, the pilot keeps away from the player's own save.
    std::optional<ScratchFolder> scratch;
    // The optional stays empty when a folder was given. It is declared outside the try, so a
    // scratch folder outlasts the mode and the Pilot inside it.
    config.dataFolder = options.dataFolder.empty() ? scratch.emplace().Path().string() : options.dataFolder;
    config.engine.viewSize = Window::ViewSizeFor(Vec2(options.window.width, options.window.height));
    config.settings = options.settings;
    // Needs no test for a miss, since exactly one subcommand is required.
    const auto mode = std::ranges::find_if(modes, [](const Mode& candidate) { return candidate.command->parsed(); });
    try {
      // The mode runs first and the errors are counted after it, so a mode that gives true can
      // still fail.
      return mode->run(config) && Log::ErrorCount() == 0 ? 0 : CommandLine::kFailure;
    } catch (const Pilot::Stopped&) {
      return CommandLine::kFailure;
    }
  });
  // Comes after the callback has returned, so that its locals, the scratch folder among them, have
  // been destroyed before the process ends.
  if (QuitSignals::Caught()) QuitSignals::EndAsCaught();
  return status;
}
