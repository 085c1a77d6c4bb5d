// Drives FluidSynth, with a fresh synthesiser for each performance so that none affects another.
#include "bake/sounds/sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "bake/sounds/sources.h"

// FluidSynth and the libraries under it never free what they set up on first use.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib\nleak:libgobject\nleak:libinstpatch\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace {

constexpr int kChannel = 0;
constexpr double kLongestRelease = 3;

// Only rendering moves time on, so Press acts at the frame where the last PlayUntil stopped.
// Select has to come first, as it gives the channel its preset.
class Synth {
 public:
  Synth() {
    // The first synthesiser fills tables that all of them share.
    static std::mutex starting;
    const std::lock_guard lock(starting);
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    settings_.reset(new_fluid_settings());
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kRate);
    // With this on, selecting a preset loads its samples and no others. It has to be set before
    // the synthesiser exists and the fonts are opened.
    fluid_settings_setint(settings_.get(), "synth.dynamic-sample-loading", 1);
    for (const char* feature : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"}) {
      fluid_settings_setint(settings_.get(), feature, 0);
    }
    synth_.reset(new_fluid_synth(settings_.get()));
  }

  void Select(const std::string& instrument) {
    // The noises are searched first, so a name found in both fonts plays from there, and the
    // second font is then not even opened.
    for (const std::string file : {ROTWALL_NOISES, ROTWALL_INSTRUMENTS}) {
      const int id = fluid_synth_sfload(synth_.get(), file.c_str(), 0);
      if (id == FLUID_FAILED) throw std::runtime_error("cannot load " + file);
      fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth_.get(), id);
      fluid_sfont_iteration_start(font);
      while (fluid_preset_t* preset = fluid_sfont_iteration_next(font)) {
        if (fluid_preset_get_name(preset) != instrument) continue;
        // The id pins the choice to this font, since another font may use the same bank and
        // number.
        fluid_synth_program_select(synth_.get(), kChannel, id, fluid_preset_get_banknum(preset),
                                   fluid_preset_get_num(preset));
        return;
      }
    }
    throw std::runtime_error("unknown instrument \"" + instrument + "\"");
  }

  // A velocity of 0 lets the key go.
  void Press(int key, int velocity) { fluid_synth_noteon(synth_.get(), kChannel, key, velocity); }

  // The length of `sound` is the clock: this renders just the frames missing before `frame`, and
  // nothing if they are there already, as for the second note of a chord.
  void PlayUntil(std::size_t frame, Samples& sound) {
    const std::size_t start = sound.size();
    if (frame <= start) return;
    Samples right(frame - start);
    sound.resize(frame);
    // The left channel goes straight into the new end of `sound`. The right has a buffer of its
    // own and is then added at full gain, so the one channel is the sum of the two, not their
    // mean.
    fluid_synth_write_float(synth_.get(), static_cast<int>(right.size()), &sound[start], 0, 1, right.data(), 0, 1);
    MixInto(sound, right, 1, start);
  }

 private:
  // Members are destroyed in reverse order, so the settings have to stand before the synthesiser,
  // which uses them until it is deleted.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings_{nullptr, delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth_{nullptr, delete_fluid_synth};
};

// In order of time, and a key is let go before it is pressed again.
struct KeyEvent {
  // The comparison goes through the members as declared, so their order matters. If key 60 ends
  // and starts again at frame 22050, {22050, 0, 60} sorts before {22050, 90, 60}, and the new note
  // isn't cut off by the old one's release.
  std::size_t frame;
  int velocity;
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

}  // namespace

Samples Perform(const std::string& instrument, const std::vector<Note>& notes) {
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    events.push_back({Frames(note.start), note.velocity, note.key});
    events.push_back({Frames(note.start + note.length), 0, note.key});
  }
  std::ranges::sort(events);

  Synth synth;
  synth.Select(instrument);
  Samples sound;
  for (const KeyEvent& event : events) {
    synth.PlayUntil(event.frame, sound);
    synth.Press(event.key, event.velocity);
  }
  // The last event lets a key go, so three more seconds, 132300 frames, leave room for its
  // release. TrimTail then removes what of that is too faint.
  synth.PlayUntil(sound.size() + Frames(kLongestRelease), sound);
  TrimTail(sound);
  return sound;
}

Samples Phrase(Settings& settings, Dice& /*dice*/) {
  const std::vector<std::string> steps = Words(settings.Text("notes"));
  const std::vector<double> lengths(steps.size(), settings.Number("step", 1));
  return Perform(settings.Text("instrument"), ReadSteps(steps, lengths));
}
