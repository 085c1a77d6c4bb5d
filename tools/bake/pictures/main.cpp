// Bakes everything that is seen: sprites, figures, the font and the shaders.
#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/common/baker.h"
#include "bake/common/cache.h"
#include "bake/pictures/cache.h"
#include "bake/pictures/font.h"
#include "bake/pictures/skeleton.h"

namespace {

struct Drawing {
  fs::path file;
  DrawingKind kind = DrawingKind::Sprite;
  std::vector<BakedPicture> pictures;
};

std::vector<Drawing> BakeDrawings(const fs::path& assets) {
  std::vector<Drawing> drawings;
  for (const fs::path& file : FilesUnder(assets / "figures", ".svg")) drawings.push_back({file, DrawingKind::Skin});
  for (const fs::path& file : FilesUnder(assets / "sprites", ".svg")) {
    const bool isScenery = ResourcePath(file, assets / "sprites").starts_with("scenery/");
    drawings.push_back({file, isScenery ? DrawingKind::Scenery : DrawingKind::Sprite});
  }
  // The list is complete by now, so the references that the tasks take into it stay valid.
  InParallel(drawings.size(), [&](std::size_t i) {
    Drawing& drawing = drawings[i];
    Blaming(drawing.file, [&] { drawing.pictures = BakeOrRecall(ReadFile(drawing.file), drawing.kind); });
  });
  ForgetUnusedEntries(kPictureCache);
  return drawings;
}

std::string Lowered(std::string text) {
  // The character is taken as unsigned because std::tolower is undefined for negative values other
  // than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// All the pictures in one file, and where each of them lies in it.
class Pack {
 public:
  // Each picture starts where the bytes so far end. Tiles of 300 and then 200 bytes get the
  // offsets 0 and 300.
  void Add(const Drawing& drawing, const fs::path& assets) {
    for (const BakedPicture& picture : drawing.pictures) {
      const Json entry{{"area", picture.area}, {"offset", bytes_.size()}};
      bytes_ += picture.tiles;
      if (picture.isPiece) {
        // Filed by the figure's folder, then by the skin, which is the file's name without its
        // extension, then by the piece. The skins of one folder thus end up in one figure.
        skinsByFolder_[drawing.file.parent_path()][drawing.file.stem().string()][picture.name] = entry;
      } else {
        AddSprite(drawing.kind == DrawingKind::Skin ? picture.name : ResourcePath(drawing.file, assets / "sprites"),
                  entry, drawing.file);
      }
    }
  }

  void Write(const fs::path& baked) const {
    // Clears out figures whose source is gone, which would otherwise keep offsets into an older
    // pictures.bin.
    fs::remove_all(baked / "figures");
    for (const auto& [folder, skins] : skinsByFolder_) {
      WriteFile(baked / "figures" / (folder.filename().string() + ".json"), BakeFigure(folder, skins).dump());
    }
    // A game that is running keeps reading the file that it opened.
    fs::remove(baked / "pictures.bin");
    WriteFile(baked / "pictures.bin", bytes_);
    WriteFile(baked / "sprites.json", sprites_.dump());
  }

 private:
  void AddSprite(const std::string& path, const Json& entry, const fs::path& file) {
    // Paths that differ only in case count as the same sprite, so "ui/Star" clashes with
    // "ui/star". A failed emplace leaves the first file in place, and the message can name it.
    const auto [owner, isNew] = owners_.emplace(Lowered(path), file);
    if (!isNew) throw AssetError(file, "the sprite \"" + path + "\" is also in " + owner->second.string());
    sprites_[path] = entry;
  }

  std::string bytes_;
  Json sprites_ = Json::object();
  std::map<std::string, fs::path> owners_;
  std::map<fs::path, Json> skinsByFolder_;
};

void CopyShaders(const fs::path& from, const fs::path& to) {
  // A shader deleted from the assets must not linger among the baked ones.
  fs::remove_all(to);
  for (const fs::path& file : FilesUnder(from, ".frag")) WriteFile(to / file.lexically_relative(from), ReadFile(file));
}

// The font changes only with the baker, and takes longer than all the rest of a bake that finds its cache warm.
void BakeFontOnce(const fs::path& baked) {
  const fs::path font = baked / "font.bin";
  // The link leads to the running baker, so a rebuilt baker is newer than the font and bakes it
  // again. Equal times bake again too.
  if (fs::exists(font) && fs::last_write_time(font) > fs::last_write_time("/proc/self/exe")) return;
  BakeFont(ROTWALL_TYPEFACE, baked);
}

void Bake(const fs::path& assets, const fs::path& baked) {
  Pack pack;
  // Drawings are baked in parallel but packed one by one in the order of the list, so the offsets
  // do not depend on which finished first.
  for (const Drawing& drawing : BakeDrawings(assets)) pack.Add(drawing, assets);
  pack.Write(baked);
  CopyShaders(assets / "shaders", baked / "shaders");
  BakeFontOnce(baked);
}

}  // namespace

int main(int argc, char** argv) { return RunBaker(argc, argv, Bake); }
