// How a picture is laid over what is behind it.
#pragma once

#include <string_view>

enum class Blend { Alpha, Add };

struct Material {
  // Null when there is none at that path.
  static const Material* Find(std::string_view path);

  Blend blend = Blend::Alpha;
};
