// A fixture that builds objects from JSON, and looks at what a camera makes of them.
#pragma once

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/scene/object_template.h"
#include "support/engine_test.h"

// Builds objects from JSON, has the engine draw them and reads single pixels back by world
// position. Both forms of Make go through ObjectTemplate, so a component gets its fields as it
// would from a template. Shoot must run before At or PixelAt: they read the last picture, but find
// the pixel with the camera as it stands now, so a camera moved after Shoot gives the wrong pixel.
class PictureTest : public EngineTest {
 protected:
  static constexpr const char* kBlack = "000000";
  static constexpr const char* kWhite = "ffffff";
  static constexpr const char* kRed = "ff0000";
  static constexpr const char* kGreen = "00ff00";
  static constexpr const char* kBlue = "0000ff";

  PictureTest() : EngineTest({.viewSize = {640, 360}}) {}

  static SceneObject& Make(std::string_view description) {
    const auto json = nlohmann::ordered_json::parse(description);
    return ObjectTemplate("thing", json).Instantiate();
  }

  // An object with just that component.
  template <class T>
  static T& Make(std::string_view type, std::string_view fields, Vec3 position = {}) {
    SceneObject& object = Make(fmt::format(R"({{"components": {{"{}": {}}}}})", type, fields));
    object.position = position;
    return object.Require<T>();
  }

  void Shoot() { picture = engine.Capture(); }

  const std::uint8_t* PixelAt(Vec2 world) const {
    const glm::ivec2 pixel(camera.WorldToScreen(world));
    // Four bytes a pixel, row by row: in a picture 640 wide, pixel (10, 2) starts at 4 * (2 * 640
    // + 10) = 5160.
    return &picture.rgba.at(4 * static_cast<std::size_t>(pixel.y * picture.width + pixel.x));
  }

  std::string At(float x, float y) const {
    const std::uint8_t* pixel = PixelAt({x, y});
    return fmt::format("{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
  }

  Camera& camera = SceneObject::Create("camera").Add<Camera>();
  Picture picture;
};
