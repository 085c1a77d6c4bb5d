// Phonemes spoken by eSpeak NG.
#include <fmt/core.h>
#include <glib.h>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "bake/sounds/filters.h"
#include "bake/sounds/sources.h"

namespace {

constexpr float kSpeechRate = 22050;
constexpr std::size_t kHeaderWords = 22;  // of the WAV file that it writes
constexpr float kUsualPitch = 50;
constexpr float kUsualWordsPerMinute = 175;

std::string Quoted(const std::string& text) {
  return std::unique_ptr<gchar, decltype(&g_free)>(g_shell_quote(text.c_str()), g_free).get();
}

Samples Listen(const std::string& command) {
  std::FILE* pipe = popen(command.c_str(), "re");  // NOLINT(bugprone-command-processor): every word of it is quoted
  if (!pipe) throw std::runtime_error("cannot run " + command);
  Samples sound;
  for (std::int16_t word = 0; std::fread(&word, sizeof word, 1, pipe) == 1;) sound.push_back(word);
  if (pclose(pipe) != 0 || sound.size() <= kHeaderWords) throw std::runtime_error("nothing came of " + command);
  sound.erase(sound.begin(), sound.begin() + kHeaderWords);
  return sound;
}

}  // namespace

// It runs as a program, once for each utterance: as a library it serves one thread only, and what it has said before
// changes what it says next.
Samples Speech(Settings& settings, Dice& /*dice*/) {
  const Samples spoken =
      Listen(fmt::format("{} --stdout -z -a 60 -v {} -p {:.0f} -s {:.0f} -- {}", Quoted(ROTWALL_SPEAKER),
                         Quoted(settings.Text("voice")), settings.Number("pitch", kUsualPitch),
                         settings.Number("pace", kUsualWordsPerMinute), Quoted(settings.Text("say"))));
  Samples sound = AtSpeed(spoken, {{kSpeechRate / kRate}});
  TrimTail(sound);
  return sound;
}
