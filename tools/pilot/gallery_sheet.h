// Photographs things one at a time on an empty stage, and pastes the pictures into pages.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

// Hides everything that has been made so far. The gallery never runs a frame, so nothing can be destroyed instead.
void ClearStage();

class Sheet {
 public:
  struct Grid {
    int columns = 1;
    int rowsPerPage = 1;
    int cellWidth = 0;
    int cellHeight = 0;
  };

  // Pages are FOLDER/NAME-1.png and so on.
  Sheet(const std::filesystem::path& folder, std::string_view name, const Grid& grid);

  // Fills the next cell with the stage, seen through a camera of that half height.
  void Add(std::string_view label, Vec2 centre, float halfHeight);

  // Writes the last page.
  void Finish();

 private:
  void WritePage();

  std::filesystem::path stem_;
  Grid grid_;
  std::vector<Picture> cells_;
  int pages_ = 0;
};
