// The options that the program and the pilot share, and how either of them ends.
#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/platform/window.h"

class CommandLine : public CLI::App {
 public:
  static constexpr int kFailure = 1;
  static constexpr int kBadUsage = 2;

  CommandLine(const std::string& description, const std::string& program) : CLI::App(description, program) {
    set_version_flag("--version", program + " " ROTWALL_VERSION);
    add_option_function<std::string>(
        "--window", [this](const std::string& size) { ReadWindowSize(size); }, "Size of the window (1280x720)")
        ->type_name("WxH");
    add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    add_option("--data-dir", dataFolder, "Folder of the save file")->type_name("DIR");
    add_option("--set", settings, "A setting or a developer switch; may be repeated")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
  }

  // Gives the exit status: that of `run`, or one that goes with a line on standard error.
  int ParseAndRun(int argc, char** argv, const std::function<int()>& run) {
    try {
      parse(argc, argv);
      for (const std::string& setting : settings) CheckSetting(setting);
    } catch (const CLI::Success& helpOrVersion) {
      return exit(helpOrVersion);
    } catch (const std::exception& failure) {
      return Report(failure, kBadUsage);
    }
    try {
      return run();
    } catch (const std::exception& failure) {
      return Report(failure, kFailure);
    }
  }

  // True when the whole of `text` is one number of that type, and a finite one, which is put in `number`. Neither a
  // sign that the type cannot hold nor a value out of its range is taken.
  template <class Number>
  static bool ReadNumber(std::string_view text, Number& number) {
    Number read{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), read);
    if (error != std::errc() || end != text.end() || !std::isfinite(static_cast<double>(read))) return false;
    number = read;
    return true;
  }

  Window::Config window{.title = "Rotwall 2"};
  std::string dataFolder;
  std::vector<std::string> settings;

 private:
  void ReadWindowSize(const std::string& size) {
    constexpr int kSmallest = 100;
    constexpr int kLargest = 8192;
    const std::size_t cross = size.find('x');
    const auto read = [](std::string_view text, int& side) {
      return ReadNumber(text, side) && side >= kSmallest && side <= kLargest;
    };
    if (cross == std::string::npos || !read(size.substr(0, cross), window.width) ||
        !read(size.substr(cross + 1), window.height)) {
      throw std::invalid_argument(fmt::format("--window takes WxH, each from {} to {}", kSmallest, kLargest));
    }
  }

  int Report(const std::exception& failure, int status) const {
    Log::Print(fmt::format("{}: {}", get_name(), failure.what()));
    return status;
  }
};
