// The benchmark's scenes and stopwatches. The figures mean something only for a release build on a quiet machine.
#include "pilot/bench.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <numeric>

#include "actors/enemy.h"
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "definitions/save_file.h"
#include "engine/core/log.h"
#include "missions/quest.h"
#include "pilot/bench_layers.h"
#include "pilot/bot/bot.h"
#include "pilot/bot/tactics.h"
#include "pilot/temp_folder.h"
#include "shell/game.h"

namespace {

// Runs the game through a bot, times what it does and holds each figure to a budget. RunBench
// takes the measurements in turn. Those that need play build an Arena, enter a mission through it
// and time single frames, gather the durations in Samples and hand a condensed figure to the
// shared Report. Play is planned from the global Game::instance and Quest::instance, so Enter has
// to come before the frames, and Fight leaves a mission before the next one is entered.
constexpr int kLayersPerFrame = 8;
constexpr double kKilobytesPerMegabyte = 1024;

template <class Work>
double Milliseconds(Work&& work) {
  // The steady clock cannot be set back, so a change of the system's time while the work runs does
  // not distort the figure.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

class Samples {
 public:
  // Inserting at the upper bound keeps the values in ascending order, which Percentile relies on
  // when it indexes straight into them.
  void Add(double value) { values_.insert(std::ranges::upper_bound(values_, value), value); }
  double Mean() const { return std::reduce(values_.begin(), values_.end()) / static_cast<double>(values_.size()); }
  // Rounds the index down: of 4 samples the 50th percentile is index 3 * 50 / 100 = 1, the lower
  // of the middle two, and of 200 the 99th is index 197. With no samples, at() throws.
  double Percentile(std::size_t percent) const { return values_.at((values_.size() - 1) * percent / 100); }

 private:
  std::vector<double> values_;
};

class Report {
 public:
  void Add(std::string_view figure, double value, double budget, std::string_view unit) {
    // One figure over its budget keeps the result false for good. A value equal to the budget
    // passes, and NaN counts as over because the comparison is false.
    allHold_ &= value <= budget;
    fmt::print("{:<52} {:>8.3f} {:<6} at most {:.4g}{}\n", figure, value, unit, budget,
               value <= budget ? "" : "   OVER");
    // Shows each figure as soon as it is known, even when the output is piped and a later
    // measurement throws.
    std::fflush(stdout);
  }

  bool AllHold() const { return allHold_; }

 private:
  bool allHold_ = true;
};

double DrawnFrame(Engine& engine) {
  // Draw may return while the graphics driver still has work queued. Without glFinish the
  // stopwatch would miss that part of the cost.
  return Milliseconds([&] {
    engine.Draw();
    glFinish();
  });
}

// "VmRSS" is the memory in use now, and "VmHWM" the most that ever was.
double Megabytes(const std::string& figure) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The colon makes the match exact. std::stod skips the blanks after it and stops at the unit,
    // so a figure of 204800 kB gives 200.
    if (line.starts_with(figure + ':')) return std::stod(line.substr(figure.size() + 1)) / kKilobytesPerMegabyte;
  }
  throw std::runtime_error("the system does not tell " + figure);
}

// The game in the safe house, with a player who has every weapon and cannot be hurt.
class Arena {
 public:
  explicit Arena(const Pilot::Config& config) : bot_(config) { bot_.PlayUntilFree(); }

  Engine& GetEngine() { return bot_.GetPilot().GetEngine(); }

  // The opening scene is played here, untimed, so that the first call of Frame already falls
  // within the fight.
  void Enter(const G::QuestType& mission) {
    Game& game = *Game::instance;
    game.currQuestType = &mission;
    game.nextbg = mission.bg;
    game.BeginQuest();
    bot_.PlayUntilFight();
  }

  // Gives what the frame cost.
  double Frame(const Move& move) {
    // The thumbs are placed before the stopwatch starts, so that just the game's step is timed.
    thumbs_.Steer(move.stick);
    thumbs_.Hold(move.fire);
    return Milliseconds([this] { bot_.GetPilot().Step(); });
  }

  void Leave() {
    // These thumbs belong to the arena, not to the bot, which lets go of its own alone. They must
    // be lifted before the bot takes over.
    thumbs_.LetGo();
    bot_.PlayUntilFree(Bot::Intent::Surrender);
  }

 private:
  Bot bot_;
  Thumbs thumbs_;
};

// Several missions share a name.
std::string_view KeyOf(const G::QuestType& mission) {
  const auto found = std::ranges::find(G::dicQuests, &mission, [](const auto& entry) { return entry.second; });
  return found == G::dicQuests.end() ? mission.name : found->first;
}

struct MissionCost {
  Samples frames;
  Samples drawn;
  Samples layers;  // the yardstick, each time just after a drawn frame
  int drawCalls = 0;
};

MissionCost Fight(Arena& arena, const G::QuestType& mission, int framesPerPicture,
                  LayerYardstick* yardstick = nullptr) {
  constexpr float kLongestFight = 60;
  MissionCost cost;
  arena.Enter(mission);
  // Counting from 1 puts the first picture after a full interval: with 30 frames per picture,
  // frames 30, 60 and so on are drawn. A fight that ends sooner leaves `drawn` and `layers` empty.
  for (int frame = 1; !Quest::instance->won && Quest::instance->battleTime < kLongestFight; ++frame) {
    cost.frames.Add(arena.Frame(PlanMove(*Game::instance->player, *Quest::instance)));
    if (frame % framesPerPicture != 0) continue;
    cost.drawn.Add(DrawnFrame(arena.GetEngine()));
    cost.drawCalls = std::max(cost.drawCalls, arena.GetEngine().GetRenderer().DrawCalls());
    if (yardstick) cost.layers.Add(yardstick->Milliseconds());
  }
  arena.Leave();
  return cost;
}

// Each figure is that of the mission in which it is worst, and every mission is fought. A drawn frame is held to the
// yardstick drawn just after it, so that both pay for whatever else the machine is doing at the time.
void MeasureMissions(const Pilot::Config& config, Report& report) {
  constexpr int kFramesPerPicture = 30;
  Arena arena(config);
  LayerYardstick yardstick(arena.GetEngine(), kLayersPerFrame);
  double mean = 0;
  double slow = 0;
  double drawn = 0;
  // Starts the ratio at 0 / 1, so that the first mission with a measurable drawn frame becomes the
  // heaviest and no division by zero occurs.
  double layers = 1;
  const G::QuestType* heaviest = nullptr;
  int drawCalls = 0;
  for (const G::QuestType* mission : G::quests) {
    if (!mission) continue;
    const MissionCost cost = Fight(arena, *mission, kFramesPerPicture, &yardstick);
    mean = std::max(mean, cost.frames.Mean());
    slow = std::max(slow, cost.frames.Percentile(99));
    const double medianFrame = cost.drawn.Percentile(50);
    const double medianLayers = cost.layers.Percentile(50);
    // Compares ratios rather than times: 6 ms against layers of 4 ms (1.5) outweighs 8 ms against
    // layers of 8 ms (1.0), because the machine may have been busier during the second.
    if (medianFrame / medianLayers > drawn / layers) {
      drawn = medianFrame;
      layers = medianLayers;
      heaviest = mission;
    }
    drawCalls = std::max(drawCalls, cost.drawCalls);
  }
  report.Add("frame without drawing, heaviest mission: mean", mean, 0.25, "ms");
  report.Add("frame without drawing, heaviest mission: 99th", slow, 1, "ms");
  // The budget here is itself measured: the median time of the layers from the same mission.
  report.Add(fmt::format("drawn frame of {}, against {} layers", KeyOf(*heaviest), kLayersPerFrame), drawn, layers,
             "ms");
  report.Add("draw calls in a frame", drawCalls, 30, "");
}

double CrowdCost(const Pilot::Config& config, int enemies) {
  constexpr int kFramesToGather = 600;
  constexpr int kFrames = 1200;
  constexpr float kEndlessLife = 1e9f;
  Arena arena(config);
  arena.Enter(G::quest3);
  // With spawning off and lives too long to be shot away, the crowd stays at the size asked for
  // while it is measured.
  Quest::instance->spawning = false;
  while (Enemy::NumAlive() < enemies) Game::instance->CreateEnemy(G::cr_bluefat).hp = kEndlessLife;

  Samples frames;
  // The 600 frames from -600 to -1 let the crowd close in and are not recorded. Frames 0 to 1199
  // are.
  for (int frame = -kFramesToGather; frame < kFrames; ++frame) {
    Human::GunStatus& gun = Game::instance->player->gunStatuses.front();
    // Refilled before each frame, so that the shooting does not stop for want of ammunition and
    // make later frames cheaper.
    gun.ammo = static_cast<float>(gun.maxammo);
    const double cost = arena.Frame({.fire = 0});
    if (frame >= 0) frames.Add(cost);
  }
  return frames.Mean();
}

void MeasureCrowds(const Pilot::Config& config, Report& report) {
  const double few = CrowdCost(config, 20);
  const double many = CrowdCost(config, 200);
  report.Add("frame with 200 enemies under fire", many, 4, "ms");
  // Ten times the enemies may cost up to twelve times as much, which leaves little room for work
  // that grows with the square of the crowd.
  report.Add("the same, against 20 enemies", many / few, 12, "times");
}

// From starting the real program, beside this one, to its line about the first frame.
double StartUpSeconds() {
  const TempFolder data;
  // /proc/self/exe leads to the running benchmark, so the game's program must lie in the same
  // folder.
  std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("rotwall");
  std::string option = "--data-dir=" + data.Path().string();
  const std::array<char*, 3> arguments = {program.data(), option.data(), nullptr};
  // Set in this process, and passed on to the child through `environ`.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);

  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);

  pid_t child = 0;
  std::string log;
  const double milliseconds = Milliseconds([&] {
    posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    // The parent's copy of the writing end has to go. While it is open, read() would wait for ever
    // if the child died before printing the line.
    close(ends[1]);
    // Reading single bytes stops the watch right at the end of the awaited line. The loop also
    // ends when the pipe closes or fails, which the check after the cleanup tells apart.
    for (char c = 0; !log.ends_with(Engine::kFirstFrameLine) && read(ends[0], &c, 1) == 1;) log += c;
  });
  // The test for a positive id matters, since kill() with 0 would signal this process's whole
  // group. waitpid then reaps the child.
  if (child > 0 && kill(child, SIGTERM) == 0) waitpid(child, nullptr, 0);
  close(ends[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!log.ends_with(Engine::kFirstFrameLine)) throw std::runtime_error("the game did not start: " + log);
  return milliseconds / 1000;
}

void MeasureMemory(const Pilot::Config& config, Report& report) {
  constexpr float kWarmUp = 30 * 60;
  constexpr float kTwoHours = 2 * 60 * 60;
  constexpr int kFramesPerPicture = 600;
  Arena arena(config);
  const auto playUntil = [&arena](float time) {
    // The time is looked at between rounds of three missions, so play runs past the mark by up to
    // a round.
    while (Time::Now() < time) {
      for (const G::QuestType* mission : {&G::quest5b, &G::quest8, &G::quest9b})
        Fight(arena, *mission, kFramesPerPicture);
    }
    return Megabytes("VmRSS");
  };
  // The clock runs on from one call to the next, so the early reading has to be taken first.
  const double early = playUntil(kWarmUp);
  const double late = playUntil(kTwoHours);
  report.Add("peak memory", Megabytes("VmHWM"), 200, "MB");
  report.Add("growth from half an hour to two hours of play", late - early, 5, "MB");
}

void MeasureSaves(Report& report) {
  constexpr int kRounds = 50;
  SaveData save;
  save.Reset();
  Samples encoding;
  Samples decoding;
  for (int i = 0; i < kRounds; ++i) {
    std::string bytes;
    encoding.Add(Milliseconds([&] { bytes = EncodeSave(save); }));
    // value() throws when decoding gives nothing, so a refused save cannot pass for a quick one.
    decoding.Add(Milliseconds([&] { DecodeSave(bytes).value(); }));
  }
  report.Add("encoding a save", encoding.Percentile(50), 2, "ms");
  report.Add("decoding a save", decoding.Percentile(50), 2, "ms");
}

}  // namespace

bool RunBench(Pilot::Config config) {
  config.settings.insert(config.settings.end(), {"customsave=true", "godmode=true"});
  Log::SetSink([](std::string_view line) {
    if (line.starts_with("error")) fmt::print(stderr, "{}\n", line);
  });
  Report report;
  // Memory comes first because VmHWM is the peak of the whole process and does not fall again.
  // Later measurements would otherwise raise it.
  MeasureMemory(config, report);
  MeasureMissions(config, report);
  MeasureCrowds(config, report);
  report.Add("start to first frame", StartUpSeconds(), 0.5, "s");
  MeasureSaves(report);
  return report.AllHold();
}
