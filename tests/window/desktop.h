// An X display of the test's own, with a real mouse, real keys and a picture to look at.
#pragma once

#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "pilot/temp_folder.h"

// A child process, which never outlives this.
class Process {
 public:
  // What it writes to `stream` goes to the file, if one is given.
  explicit Process(std::vector<std::string> command, const std::filesystem::path& output = {},
                   int stream = STDOUT_FILENO);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Both give the exit status, or -1 for a process that a signal has ended.
  int Wait();
  int Terminate(int signal = SIGTERM);

 private:
  pid_t id_ = 0;
};

// Calls `attempt` again and again until it gives true. False once that has taken so many seconds.
bool Eventually(const std::function<bool()>& attempt, int seconds = 60);

class Desktop {
 public:
  // Processes that start from now on open their windows here.
  explicit Desktop(Vec2 size);

  void Click(Vec2 pixel);
  void Hold(Vec2 from, Vec2 to);
  void Release();

  // An xdotool command, such as "keydown a". Ask gives what it prints.
  void Do(const std::string& command);
  std::string Ask(const std::string& command);

  // The red, green and blue bytes of each pixel of an area, row by row.
  std::string Look(const Rect& pixels) const;

 private:
  TempFolder folder_;
  Process server_;
};
