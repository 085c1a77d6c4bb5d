// Turns written steps into timed notes.
#include "bake/sounds/notation.h"

#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int kSoft = 66;
constexpr int kPlain = 96;
constexpr int kLoud = 120;

std::vector<Note> ChordOf(std::string step, double start) {
  const int velocity = step.ends_with('!') ? kLoud : step.ends_with('?') ? kSoft : kPlain;
  // The mark goes before the names are split, so it counts for the whole chord: both notes of
  // "C4+E4!" are loud.
  if (velocity != kPlain) step.pop_back();
  std::vector<Note> chord;
  std::istringstream names(step);
  for (std::string name; std::getline(names, name, '+');) chord.push_back({start, 0, KeyOf(name), velocity});
  return chord;
}

}  // namespace

std::vector<std::string> Words(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

int KeyOf(const std::string& name) {
  // A letter's place in these 12 characters is its distance from C in semitones. "A4" gives 12 *
  // (4 + 1) + 9 = 69.
  constexpr std::string_view kOctave = "C D EF G A B";
  const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') {
    throw std::runtime_error("\"" + name + "\" is not a note");
  }
  const int natural = static_cast<int>(kOctave.size() * (name.back() - '0' + 1) + kOctave.find(name[0]));
  return natural + (!altered ? 0 : name[1] == '#' ? 1 : -1);
}

std::vector<Note> ReadSteps(const std::vector<std::string>& steps, const std::vector<double>& lengths) {
  std::vector<Note> notes;
  // How many notes at the end of the list a hold would lengthen: 2 after "C4+E4", and 0 after a
  // rest or before the first note.
  std::size_t sounding = 0;
  double now = 0;
  for (std::size_t i = 0; i < steps.size(); now += lengths[i++]) {
    if (steps[i] != "-") {
      const std::vector<Note> chord = steps[i] == "." ? std::vector<Note>() : ChordOf(steps[i], now);
      notes.insert(notes.end(), chord.begin(), chord.end());
      sounding = chord.size();
    }
    // A new chord starts with length 0 and gets its own step here, as holds do. "C4 -" with steps
    // of 0.5 seconds gives one note of 1 second. There must be a length for every step.
    for (Note& note : std::span(notes).last(sounding)) note.length += lengths[i];
  }
  return notes;
}
