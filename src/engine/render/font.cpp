// Reads the baked font.
#include "engine/render/font.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/assets.h"

namespace {

// Loads the glyph measures from font.json and, on request, the sheet from font.bin. Get parses the
// measures on its first call and keeps them, while ReadSheet reads the disk each time.
Font ReadFont() {
  const auto baked = nlohmann::json::parse(std::ifstream(Assets::Folder() / "font.json"));
  Font font{baked.at("width"), baked.at("height"), baked.at("linePixels"), baked.at("capHeight"), baked.at("spread")};
  for (const auto& glyph : baked.at("glyphs")) {
    const std::array<float, 4> ink = glyph.at("ink");
    const std::array<float, 2> pen = glyph.at("pen");
    font.glyphs[glyph.at("code").get<unsigned>()] = {
        glyph.at("advance"), {{ink[0], ink[1]}, {ink[2], ink[3]}}, {pen[0], pen[1]}};
  }
  return font;
}

}  // namespace

const Font& Font::Get() {
  static const Font font = ReadFont();
  return font;
}

const Glyph& Font::GlyphOf(char32_t code) const {
  const auto found = glyphs.find(code);
  // Control characters such as a line break turn into spaces. The font must hold both a space and
  // a question mark, or at() throws.
  return found != glyphs.end() ? found->second : glyphs.at(code < ' ' ? ' ' : '?');
}

std::string Font::ReadSheet() const {
  std::string sheet(static_cast<std::size_t>(sheetWidth) * sheetHeight, '\0');
  std::ifstream file(Assets::Folder() / "font.bin", std::ios::binary);
  // A file shorter than width times height fails here.
  if (!file.read(sheet.data(), std::ssize(sheet))) throw std::runtime_error("the game's font.bin is damaged");
  return sheet;
}
