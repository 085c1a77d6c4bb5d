// Carries out the pilot's commands, and describes the scene.
#include "pilot/script.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/settings.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"

namespace {

using Json = nlohmann::ordered_json;

// Reads one command line from left to right. Every call uses up what it returns, so the order of
// calls is the order of the words.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  template <class T>
  T Next() {
    T value{};
    // Refuses a word that is only partly a value, such as "3x" or "2.5" for an int. The end is
    // tested first, because peeking there gives no space and would refuse a good last argument.
    if (!(words_ >> value) || (!words_.eof() && !std::isspace(words_.peek()))) {
      throw std::invalid_argument("an argument is missing or malformed");
    }
    return value;
  }

  // The braces matter: they fix the order, x before y, which ordinary call arguments would not.
  Vec2 NextPixel() { return {Next<float>(), Next<float>()}; }

  // Keeps spaces inside the text, so paths may have them. With nothing left it gives an empty
  // string.
  std::string Rest() {
    std::string rest;
    std::getline(words_ >> std::ws, rest);
    return rest;
  }

 private:
  std::istringstream words_;
};

Json Describe(const SceneObject& object) {
  Json components = Json::array();
  for (const auto& component : object.Components()) components.push_back(component->TypeName());
  const Vec3 world = object.WorldPosition();
  const Vec2 pixel = Pilot::PixelOf(object);
  const Text* text = object.Get<Text>();
  // The text is empty both without a Text component and with one that is switched off.
  return {{"name", object.name},         {"components", components},
          {"layer", object.layer},       {"world", {world.x, world.y, world.z}},
          {"pixel", {pixel.x, pixel.y}}, {"text", text && text->Enabled() ? text->text : ""}};
}

Json Look() {
  Json objects = Json::array();
  for (const SceneObject* object : Scene::Current().Objects()) {
    if (object->ActiveInHierarchy()) objects.push_back(Describe(*object));
  }
  return {{"time", Time::Now()}, {"errors", Log::ErrorCount()}, {"objects", objects}};
}

bool Exists(const std::string& path) {
  return ObjectTemplate::Find(path) || Sprite::Find(path) || Material::Find(path);
}

Json Execute(Pilot& pilot, Arguments arguments) {
  const auto command = arguments.Next<std::string>();
  if (command == "look") return Look();
  if (command == "exists") return {{"exists", Exists(arguments.Rest())}};

  if (command == "step") {
    const int frames = arguments.Next<int>();
    // Pilot::Step would run no frames for a negative count and the answer would be ok, so it is
    // refused here. Zero is allowed.
    if (frames < 0) throw std::invalid_argument("time does not run backwards");
    pilot.Step(frames);
  } else if (command == "down" || command == "move") {
    // Read in a statement of its own, since the order of arguments within one call is not fixed.
    const int finger = arguments.Next<int>();
    (command == "down" ? Input::FingerDown : Input::FingerMove)(finger, arguments.NextPixel());
  } else if (command == "up") {
    Input::FingerUp(arguments.Next<int>());
  } else if (command == "set") {
    const auto name = arguments.Next<std::string>();
    // "set a b c" becomes "a=b c".
    ApplySetting(name + '=' + arguments.Rest());
  } else if (command == "shot") {
    pilot.Shot(arguments.Rest());
  } else {
    throw std::invalid_argument("there is no command " + command);
  }
  return {{"ok", true}};
}

}  // namespace

bool RunScript(const Pilot::Config& config, std::istream& commands, std::ostream& answers) {
  Pilot pilot(config);
  bool allTaken = true;
  for (std::string line; std::getline(commands, line);) {
    // For a line of blanks alone the search gives npos, and npos + 1 is 0, so the whole line goes.
    line.erase(line.find_last_not_of(" \t\r") + 1);
    if (line.empty()) continue;
    Json answer;
    try {
      // Stopped is no std::exception, so it passes the catch below and ends the script instead of
      // becoming an answer.
      answer = Execute(pilot, Arguments(line));
    } catch (const std::exception& failure) {
      answer = {{"ok", false}, {"error", failure.what()}};
      allTaken = false;
    }
    // Invalid UTF-8 is replaced, as dump would otherwise throw out here, beyond the catch. The
    // flush lets a caller wait for each answer before sending more.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return allTaken;
}
