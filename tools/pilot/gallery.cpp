// Empties the game's stage, and writes the sheets of effects, places and sprites.
#include "pilot/gallery.h"

#include <fmt/core.h>

#include <map>

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen_filter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object_template.h"
#include "pilot/gallery_figures.h"
#include "pilot/gallery_sheet.h"
#include "shell/game.h"
#include "shell/scenery/background.h"

namespace {

namespace fs = std::filesystem;

// Frames since an effect began: close together at first, where the punch is.
constexpr std::array kEffectFrames{2, 4, 8, 14, 22, 34, 54, 90};

// Visits the object's own components first and then each child's, depth first. T has to be named
// at the call, since a lambda gives the compiler nothing to deduce it from.
template <class T>
void ForEachBelow(const SceneObject& object, const std::function<void(T&)>& visit) {
  for (T* component : object.GetAll<T>()) visit(*component);
  for (const SceneObject* child : object.Children()) ForEachBelow(*child, visit);
}

// Leaves the main camera alone, without its filters, showing every layer.
void TakeOverCameras() {
  for (Camera* camera : Camera::InOrder()) {
    camera->SetEnabled(camera == Game::instance->maincam);
    camera->layers = kAllLayers;
    ForEachBelow<ScreenFilter>(camera->Object(), [](ScreenFilter& filter) { filter.SetEnabled(false); });
  }
}

// Plays the effect from its start on an empty stage, advancing the particles by hand one physics
// step at a time. It runs through all 90 frames, but `look` is called only at those listed in
// kEffectFrames.
void PlayEffect(const std::string& path, const std::function<void(const SceneObject&, int frame)>& look) {
  ClearStage();
  const SceneObject& effect = Instantiate(path);
  ForEachBelow<ParticleSystem>(effect, &ParticleSystem::Play);
  for (int frame = 1; frame <= kEffectFrames.back(); ++frame) {
    ParticleSystem::UpdateAll(Time::kPhysicsStep);
    if (std::ranges::count(kEffectFrames, frame) > 0) look(effect, frame);
  }
}

// A half height at which nearly all of an effect shows. A few strays may leave the picture.
float ReachOf(const std::string& path) {
  constexpr float kWidestView = 8;
  // The 1 keeps the list from being empty when an effect shows no particles, so the index below
  // stays valid.
  std::vector<float> reaches{1};
  PlayEffect(path, [&](const SceneObject& effect, int) {
    ForEachBelow<ParticleSystem>(effect, [&](ParticleSystem& system) {
      for (const Particle& particle : system.Particles()) {
        // Measured from the world's origin, where the effect's pictures are centred, to the far
        // edge of the particle.
        reaches.push_back(glm::length(system.Object().WorldFrame().Point(particle.position)) + particle.size / 2);
      }
    });
  });
  std::ranges::sort(reaches);
  // Takes the value nine tenths of the way up the sorted list: of 100 reaches, the one at index
  // 90, with nine after it. A reach of 2.3 becomes 3, and one of 11 is held to 8.
  return std::min(std::ceil(reaches[reaches.size() * 9 / 10]), kWidestView);
}

void WriteEffects(const fs::path& folder) {
  Sheet sheet(folder, "effects", {static_cast<int>(kEffectFrames.size()), 7, 250, 220});
  for (const std::string& path : ObjectTemplate::AllPaths()) {
    if (fs::path(path).parent_path() != "peffs") continue;
    // Each effect is played twice, once to measure it and once to draw it, so that its whole row
    // of eight cells has the same scale.
    const float reach = ReachOf(path);
    PlayEffect(path, [&](const SceneObject&, int frame) {
      const std::string label = frame == kEffectFrames.front()
                                    ? fmt::format("{}, {} high", fs::path(path).filename().string(), 2 * reach)
                                    : fmt::format("{:.2f} s", static_cast<float>(frame) * Time::kPhysicsStep);
      sheet.Add(label, Vec2(0), reach);
    });
  }
  sheet.Finish();
}

void WritePlace(const fs::path& folder, const std::string& path) {
  ClearStage();
  SceneObject& place = Instantiate(path);
  place.SetActive(true);
  // The backgrounds' frame hooks are called by hand, as this function steps no frames of the game.
  ForEachBelow<Background>(place, &Background::OnFirstFrame);
  Sheet sheet(folder, "place-" + fs::path(path).filename().string(), {2, 3, 960, 480});
  for (const float x : {-18.0f, 0.0f, 18.0f}) {
    // Sheet::Add moves the camera to the same x, but only after OnLateFrame has run, so the camera
    // must already be in place here.
    Game::instance->maincam->Object().position.x = x;
    ForEachBelow<Background>(place, &Background::OnLateFrame);
    for (const float halfHeight : {5.0f, 8.0f})
      sheet.Add(fmt::format("x {}, size {}", x, halfHeight), {x, 0}, halfHeight);
  }
  sheet.Finish();
}

// One sheet for each top folder. Scenery shows in its places.
void WriteSprites(const fs::path& folder) {
  constexpr float kMargin = 1.3f;
  std::map<std::string, Sheet> sheets;
  for (const Sprite* sprite : Sprite::All()) {
    const std::string family = sprite->path.substr(0, sprite->path.find('/'));
    // Without a slash, find returns npos and the family is the whole path. Such a sprite lies in
    // no folder and is left out.
    if (family == "scenery" || family == sprite->path) continue;
    ClearStage();
    SceneObject::Create().Add<SpriteRenderer>().sprite = sprite;
    // Sprites of one family share a sheet even when others come between them, because try_emplace
    // returns the sheet that is already there.
    Sheet& sheet = sheets.try_emplace(family, folder, "sprites-" + family, Sheet::Grid{9, 7, 200, 200}).first->second;
    // The cells are square, so fitting the longer side fits both: a sprite of 2 by 1 gets a half
    // height of 1.3, a view 2.6 units across.
    sheet.Add(sprite->Name(), sprite->bounds.Center(), std::max(sprite->Size().x, sprite->Size().y) / 2 * kMargin);
  }
  for (auto& [family, sheet] : sheets) sheet.Finish();
}

void CopyClips(const fs::path& folder) {
  fs::create_directories(folder);
  for (const AudioClip* clip : AudioClip::All()) {
    fs::copy_file(clip->File(), folder / (clip->Name() + ".wav"), fs::copy_options::overwrite_existing);
  }
}

}  // namespace

void WriteGallery(const Pilot::Config& config, const fs::path& folder) {
  // Making sounds/ also makes the gallery folder above it, before the first sheet is written
  // there.
  CopyClips(folder / "sounds");
  Pilot pilot(config);
  pilot.Step();
  TakeOverCameras();
  WriteFigureSheets(folder);
  WriteEffects(folder);
  for (const std::string& path : ObjectTemplate::AllPaths()) {
    if (fs::path(path).parent_path() == "places") WritePlace(folder, path);
  }
  WriteSprites(folder);
}
