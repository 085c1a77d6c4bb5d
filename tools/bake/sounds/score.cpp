// Reads a score line by line, and lays its sections end to end.
#include "bake/sounds/score.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>
#include <utility>

#include "bake/common/baker.h"

namespace {

// Turns the text of a score into players with timed notes. ReadScore hands each line to one
// Reader, whose first word decides what the line does. Players and sections have to be declared
// before lines that use them, and bars go to the section opened last. Nothing sounds until a play
// line, which copies the notes of its sections to the players at the current end of the score and
// moves that end on. The tempo in force at that moment counts, so it may change between plays.
constexpr double kSecondsPerBarAtOneBeatAMinute = 4 * 60;

using Bar = std::vector<std::string>;

struct Section {
  std::size_t bars = 0;
  std::map<std::string, std::vector<Bar>> lines;  // by player
};

// Each option maps to the field it sets, so a new number for a player needs a field and a row
// here.
const std::map<std::string, float Player::*> kPlayerOptions = {
    {"gain", &Player::gain},         {"pan", &Player::pan},         {"send", &Player::send},
    {"highpass", &Player::highpass}, {"lowpass", &Player::lowpass},
};

// Throws when the line has ended or its next word doesn't parse, so a caller never goes on with a
// default value.
template <class Value>
Value Take(std::istream& line, const std::string& what) {
  Value value{};
  if (!(line >> value)) throw std::runtime_error("expected " + what);
  return value;
}

// The result refers into the table, so it can be assigned through, and it mustn't outlive the
// table.
auto& Known(auto& table, const std::string& name, const std::string& what) {
  if (!table.contains(name)) throw std::runtime_error("unknown " + what + " \"" + name + "\"");
  return table.at(name);
}

// A drum's bar has one letter for each step.
Bar Strokes(const std::string& text, const std::string& note) {
  // With the note "c2", the bar "X.x." becomes "c2!", ".", "c2", ".".
  const std::map<std::string, std::string> strokes = {{"X", note + '!'}, {"x", note}, {"o", note + '?'}, {".", "."}};
  Bar bar;
  for (const char stroke : text) {
    if (stroke != ' ') bar.push_back(Known(strokes, {stroke}, "stroke"));
  }
  return bar;
}

// Repeats the bars in turn until there are `count`: two bars over four play as A B A B.
std::vector<Note> NotesOf(const std::vector<Bar>& bars, std::size_t count, double barSeconds) {
  std::vector<std::string> steps;
  std::vector<double> lengths;
  for (std::size_t i = 0; i < count; ++i) {
    const Bar& bar = bars[i % bars.size()];
    steps.insert(steps.end(), bar.begin(), bar.end());
    // The resize fills in just the steps that this bar added, so bars may be divided differently.
    // In a bar of 2 seconds, 4 steps last 0.5 each and 8 last 0.25.
    lengths.resize(steps.size(), barSeconds / static_cast<double>(bar.size()));
  }
  return ReadSteps(steps, lengths);
}

class Reader {
 public:
  Score score;

  void ReadLine(std::istream& line) {
    std::string word;
    // Blank lines and comments leave the state alone, so they don't interrupt a player's run of
    // bars.
    if (!(line >> word) || word.starts_with('#')) return;
    if (word == "tempo") {
      tempo_ = Take<double>(line, "beats a minute");
    } else if (word == "level") {
      score.level = Take<float>(line, "decibels");
    } else if (word == "reverb") {
      score.reverb = Take<float>(line, "seconds");
    } else if (word == "player") {
      ReadPlayer(line);
    } else if (word == "section") {
      ReadSection(line);
    } else if (word == "play") {
      while (line >> word) Play(Known(sections_, word, "section"));
    } else {
      // The keywords are tested first, so a player named after one can't be given bars.
      ReadBars(word, line);
    }
  }

 private:
  void ReadPlayer(std::istream& line) {
    const auto name = Take<std::string>(line, "a name");
    Player& player = score.players[name];
    line >> std::quoted(player.instrument);
    for (std::string option; line >> option;) {
      if (option == "drum") {
        drums_[name] = Take<std::string>(line, "a note");
      } else {
        player.*Known(kPlayerOptions, option, "option") = Take<float>(line, "a number");
      }
    }
  }

  void ReadSection(std::istream& line) {
    const auto name = Take<std::string>(line, "a name");
    const int bars = Take<int>(line, "a number of bars");
    if (bars <= 0) throw std::runtime_error("a section needs a bar at least");
    Section section{static_cast<std::size_t>(bars)};
    if (std::string word; line >> word) {
      if (word != "extends") throw std::runtime_error("expected \"extends\"");
      // Only the lines are inherited, not the number of bars. Play checks later that they fit the
      // new length.
      section.lines = Known(sections_, Take<std::string>(line, "a section"), "section").lines;
    }
    // Map entries don't move when others are added, so the pointer stays good. Forgetting the last
    // player makes the first line of the new section replace inherited bars, even for the player
    // who ended the section before.
    section_ = &(sections_[name] = section);
    lastPlayer_.clear();
  }

  // A player's first line replaces what the section inherited, and the lines right below it continue it.
  void ReadBars(const std::string& player, std::istream& line) {
    Known(score.players, player, "player");
    if (!section_) throw std::runtime_error("bars belong in a section");
    std::vector<Bar>& bars = section_->lines[player];
    // With lines for lead, bass and lead again, the third starts the lead afresh and drops its
    // first line.
    if (std::exchange(lastPlayer_, player) != player) bars.clear();
    // The sign separates bars: right at the end of a line it opens no further one, but at the
    // start it leaves an empty bar before it, which throws.
    for (std::string text; std::getline(line, text, '|');) {
      bars.push_back(drums_.contains(player) ? Strokes(text, drums_[player]) : Words(text));
      if (bars.back().empty()) throw std::runtime_error("a bar is empty");
    }
    if (bars.empty()) throw std::runtime_error("expected bars");
    // A wrong note is to be blamed on this line, not on the one that plays it.
    NotesOf(bars, bars.size(), 1);
  }

  void Play(const Section& section) {
    if (tempo_ <= 0) throw std::runtime_error("there is no tempo");
    // At 120 beats a minute a bar of four beats lasts 240 / 120 = 2 seconds.
    const double barSeconds = kSecondsPerBarAtOneBeatAMinute / tempo_;
    for (const auto& [player, bars] : section.lines) {
      // ReadBars lets no empty list through, so this never divides by zero. Two bars fill a
      // section of 8, three do not.
      if (section.bars % bars.size() != 0) {
        throw std::runtime_error(fmt::format("{} bars of {} do not fill {}", bars.size(), player, section.bars));
      }
      for (Note note : NotesOf(bars, section.bars, barSeconds)) {
        note.start += score.seconds;
        score.players[player].notes.push_back(note);
      }
    }
    // The end moves on once all players are placed, so they start together. The section takes its
    // full time even if nobody plays in it.
    score.seconds += barSeconds * static_cast<double>(section.bars);
  }

  double tempo_ = 0;
  std::map<std::string, std::string> drums_;  // the one note of each
  std::map<std::string, Section> sections_;
  Section* section_ = nullptr;
  std::string lastPlayer_;
};

}  // namespace

Score ReadScore(const std::string& text) {
  Reader reader;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    Within(fmt::format("line {}", ++number), [&] { reader.ReadLine(words); });
  }
  if (reader.score.seconds == 0) throw std::runtime_error("nothing is played");
  // A member isn't moved out by a plain return, so the move is spelled out to spare a copy of the
  // notes.
  return std::move(reader.score);
}
