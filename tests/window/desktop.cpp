// Runs Xvfb and xdotool, and reads the server's frame buffer from its file.
#include "window/desktop.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <bit>
#include <chrono>
#include <csignal>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>
#include "support/files.h"

namespace {

// Gives tests a private X server, mouse and keyboard input, and the pixels on screen. Process
// forks and runs a command, optionally with one stream sent to a file, and is the base for the
// rest. Desktop starts Xvfb through it, waits for the display number in that file, and exports it
// so that later children connect there. Input goes through one xdotool run per call, built from
// command strings such as this one. Look does not ask the server but decodes the frame buffer file
// that Xvfb keeps in the temporary folder.
std::string MoveTo(Vec2 pixel) { return fmt::format("mousemove {:.0f} {:.0f}", pixel.x, pixel.y); }

// Of the header that the frame buffer's file starts with.
enum class Field {
  // The values are indices of four-byte words, so BytesPerLine, at 12, occupies bytes 48 to 51.
  HeaderSize = 0,
  ByteOrder = 7,
  BytesPerLine = 12,
  RedMask = 14,
  GreenMask = 15,
  BlueMask = 16,
  Colors = 19
};
constexpr std::size_t kMostSignificantFirst = 1;
constexpr std::size_t kBytesPerColor = 12;
constexpr std::size_t kBytesPerPixel = 4;

std::size_t Read(const std::string& dump, Field field) {
  std::size_t value = 0;
  for (const char byte : dump.substr(4 * static_cast<std::size_t>(field), 4)) {
    // Header words are stored high byte first: 0, 0, 5, 0 gives 5 * 256 = 1280. Without the cast a
    // byte above 127 could be negative and set all the higher bits.
    value = value << 8 | static_cast<unsigned char>(byte);
  }
  return value;
}

}  // namespace

Process::Process(std::vector<std::string> command, const std::filesystem::path& output, int stream) {
  // The pointers refer to the strings in `command`, which must stay unchanged until execvp. The
  // list has to end with a null pointer.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  // The parent leaves here, and what follows runs in the child alone.
  if (id_ > 0) return;
  // The kernel sends SIGTERM to the child if the thread that started it dies, so a crashed test
  // leaves no server running. The setting survives execvp.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  // creat empties an existing file, so a log that is reused holds the output of the latest process
  // alone.
  if (!output.empty()) dup2(creat(output.c_str(), 0600), stream);
  execvp(arguments.front(), arguments.data());
  // Reached only if execvp fails. _exit skips the exit handlers and buffers inherited from the
  // test, and Wait reports 127.
  _exit(127);
}

Process::~Process() {
  // Zero marks a process already waited for. Calling kill with 0 would signal the test's whole
  // process group.
  if (id_ != 0) Terminate();
}

int Process::Wait() {
  int status = 0;
  // The id is cleared as it is used, so the destructor does not signal a process that has been
  // reaped.
  waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Terminate(int signal) {
  kill(id_, signal);
  // This blocks until the child has ended. A child that catches the signal and exits gives its own
  // status, not -1.
  return Wait();
}

bool Eventually(const std::function<bool()>& attempt, int seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // The first attempt comes before any look at the clock, and a slow attempt is not interrupted.
  // The steady clock keeps changes of the system time out of the limit.
  while (!attempt()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

Desktop::Desktop(Vec2 size)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", folder_.Path(), "-screen", "0",
               fmt::format("{:.0f}x{:.0f}x24", size.x, size.y)},
              folder_.Path() / "display") {
  const auto number = [&] { return ContentOf(folder_.Path() / "display"); };
  // The newline shows that the number is complete. Without it, a partial write of "12" could be
  // read as 1.
  if (!Eventually([&] { return number().ends_with('\n'); })) throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", fmt::format(":{}", std::stoi(number())).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

void Desktop::Do(const std::string& command) { Ask(command); }

std::string Desktop::Ask(const std::string& command) {
  std::istringstream words("xdotool " + command);
  const std::filesystem::path answer = folder_.Path() / "answer";
  // The command is split at white space, with no regard for quotes, so an argument cannot contain
  // a space.
  Process tool({std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()}, answer);
  if (tool.Wait() != 0) throw std::runtime_error("xdotool failed: " + command);
  return ContentOf(answer);
}

void Desktop::Click(Vec2 pixel) { Do(MoveTo(pixel) + " click 1 sleep 0.05"); }

// The button stays down afterwards, until Release is called.
void Desktop::Hold(Vec2 from, Vec2 to) { Do(MoveTo(from) + " mousedown 1 sleep 0.05 " + MoveTo(to) + " sleep 0.05"); }

void Desktop::Release() { Do("mouseup 1 sleep 0.05"); }

std::string Desktop::Look(const Rect& pixels) const {
  const std::string dump = ContentOf(folder_.Path() / "Xvfb_screen0");
  // The pixels come after the header and a colour table of 12 bytes an entry.
  const std::size_t first = Read(dump, Field::HeaderSize) + Read(dump, Field::Colors) * kBytesPerColor;
  const bool mostSignificantFirst = Read(dump, Field::ByteOrder) == kMostSignificantFirst;
  const std::array masks{Read(dump, Field::RedMask), Read(dump, Field::GreenMask), Read(dump, Field::BlueMask)};
  const glm::uvec2 from(pixels.min);
  const glm::uvec2 to(pixels.max);
  std::string bytes;
  // The upper bounds are exclusive, and fractions are cut off. The area must lie within the
  // screen, as the index into the dump is not checked.
  for (std::size_t y = from.y; y < to.y; ++y) {
    // Rows are stepped by the stored line length, which may include padding beyond the width.
    const std::size_t line = first + y * Read(dump, Field::BytesPerLine);
    for (std::size_t x = from.x; x < to.x; ++x) {
      std::size_t pixel = 0;
      for (std::size_t k = 0; k < kBytesPerPixel; ++k) {
        const std::size_t byte = static_cast<unsigned char>(dump[line + x * kBytesPerPixel + k]);
        // With the low byte first, byte k goes to bit 8k. Otherwise byte 0 goes to bit 24, byte 1
        // to bit 16, and so on.
        pixel |= byte << 8 * (mostSignificantFirst ? kBytesPerPixel - 1 - k : k);
      }
      // The mask's trailing zeros give the shift: 0xff0000 has 16, which brings that colour down
      // to the range 0 to 255.
      for (const std::size_t mask : masks) bytes += static_cast<char>((pixel & mask) >> std::countr_zero(mask));
    }
  }
  return bytes;
}
