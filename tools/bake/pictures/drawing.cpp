// Checks an SVG document, singles out its groups and rasterises them.
#include "bake/pictures/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "bake/pictures/tiling.h"

namespace {

constexpr double kDefaultDensity = 1.1;
constexpr int kLongestSide = 16000;

// A piece may stick out of its figure's viewBox by this share of it.
constexpr double kOverhang = 0.25;

// In SVG pixels, y down.
struct ViewBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  // SVG's y runs down and the game's runs up, so the box's lower edge, y + height, becomes the
  // negated bottom. A box at 0 0, 200 wide and 100 high, gives left 0, bottom -1, right 2 and top
  // 0.
  std::array<float, 4> InUnits() const {
    const auto units = [](double pixels) { return static_cast<float>(pixels / kPixelsPerUnit); };
    return {units(x), units(-y - height), units(x + width), units(-y)};
  }
};

void Parse(const std::string& svg, pugi::xml_document& document) {
  // By default pugixml drops text that is only whitespace. It is kept here because Rasterise saves
  // the document again, and spaces between pieces of text would be lost.
  const pugi::xml_parse_result result = document.load_string(svg.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!result) {
    // The parser reports a byte offset. The line is one more than the newlines before it, with the
    // offset held within the text.
    const auto line = 1 + std::count(svg.begin(), svg.begin() + std::min(result.offset, std::ssize(svg)), '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  if (!document.child("svg")) throw std::runtime_error("the root element is not <svg>");
  if (document.select_node("//image")) throw std::runtime_error("holds a bitmap");
}

ViewBox ViewBoxOf(pugi::xml_node root) {
  // A missing attribute reads as an empty string. The box then stays all zero and is refused
  // below, as is one with too few numbers: "0 0 100" leaves the height at 0.
  std::string numbers = root.attribute("viewBox").value();
  std::ranges::replace(numbers, ',', ' ');
  ViewBox box;
  std::istringstream(numbers) >> box.x >> box.y >> box.width >> box.height;
  if (box.width <= 0 || box.height <= 0) throw std::runtime_error("needs a viewBox with a width and a height");
  return box;
}

// Climbs from the node towards the root and takes the nearest data-density, so a group can
// override the figure's. Above the root there is no node left, and the default applies.
double DensityOf(pugi::xml_node node) {
  if (!node) return kDefaultDensity;
  const pugi::xml_attribute density = node.attribute("data-density");
  if (!density) return DensityOf(node.parent());
  // Text that is not a number reads as 0. The comparison is negated so that NaN is refused as
  // well.
  if (!(density.as_double() > 0)) throw std::runtime_error("data-density must be a number above 0");
  return density.as_double();
}

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

// Takes ownership of the error. The exception copies the message before the error is freed, and a
// null error gives the general text.
[[noreturn]] void Throw(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

void Paint(const std::string& svg, Bitmap& bitmap) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
  if (!handle) Throw(error);
  // The surface borrows the bitmap's memory and owns none of it, so Cairo draws straight into the
  // pixels, four bytes each with no gap between rows. The bitmap must outlive the surface.
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
  if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) Throw(error);
  // Cairo may hold drawing back. The flush makes sure that it has reached the pixels before the
  // caller reads them directly.
  cairo_surface_flush(surface.get());
}

// Cairo keeps blue in the lowest byte.
std::uint32_t RedAndBlueSwapped(std::uint32_t pixel) {
  // Alpha and green stay where they are: 0x80112233 becomes 0x80332211.
  return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

// The bitmap covers the box exactly, so that two drawings which meet on paper meet on screen.
Bitmap Rasterise(pugi::xml_document& document, const ViewBox& box, double density) {
  // Whole pixels, and at least one. A width of 99.3 at a density of 1.1 comes to 109.23 and
  // becomes 109 columns.
  const double columns = std::max(std::round(box.width * density), 1.0);
  const double rows = std::max(std::round(box.height * density), 1.0);
  if (std::max(columns, rows) > kLongestSide) throw std::runtime_error("is too large: lower its data-density");

  const pugi::xml_node root = document.child("svg");
  SetAttribute(root, "viewBox", fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height));
  SetAttribute(root, "width", fmt::format("{}", columns));
  SetAttribute(root, "height", fmt::format("{}", rows));
  // Rounding the columns and rows separately changes the proportions a little. With "none" the
  // drawing stretches to fill both sides, where it would otherwise leave a thin empty strip.
  SetAttribute(root, "preserveAspectRatio", "none");
  std::ostringstream svg;
  document.save(svg, "", pugi::format_raw);

  Bitmap bitmap(static_cast<int>(columns), static_cast<int>(rows));
  Paint(svg.str(), bitmap);
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), RedAndBlueSwapped);
  return bitmap;
}

// Everything else goes into <defs>, where it is not drawn but can still be referred to.
void ShowOnly(pugi::xml_node group) {
  // Climbs from the group to the root and hides the siblings at each level. The ancestors stay in
  // place, so their transforms and inherited styles still apply to the group.
  for (pugi::xml_node node = group; node != group.root().child("svg"); node = node.parent()) {
    // A group or an ancestor that was switched off with this attribute is drawn all the same.
    node.remove_attribute("display");
    pugi::xml_node parent = node.parent();
    // The children are listed before <defs> is added and before any of them moves, since moving
    // nodes would upset a walk over the live list.
    const std::vector<pugi::xml_node> siblings(parent.begin(), parent.end());
    pugi::xml_node hidden = parent.prepend_child("defs");
    for (const pugi::xml_node sibling : siblings) {
      if (sibling != node) hidden.append_move(sibling);
    }
  }
}

// Bakes the nth group that the query finds, trimmed to its drawn pixels.
BakedPicture BakeGroup(const pugi::xml_document& figure, const char* query, std::size_t n, bool isPiece) {
  pugi::xml_document document;
  // ShowOnly and Rasterise change the document, so each group gets a copy of its own. The query
  // runs again on the copy because nodes found in the figure belong to the figure.
  document.reset(figure);
  const pugi::xml_node group = document.select_nodes(query)[n].node();
  const std::string name = group.attribute(isPiece ? "id" : "data-sprite").value();
  ShowOnly(group);

  const ViewBox view = ViewBoxOf(document.child("svg"));
  // The share is taken of the longer side and added on all four. A viewBox of 400 by 200 gets 100
  // on each side, which makes the paper 600 by 400.
  const double overhang = kOverhang * std::max(view.width, view.height);
  const ViewBox paper{view.x - overhang, view.y - overhang, view.width + 2 * overhang, view.height + 2 * overhang};
  const Bitmap bitmap = Rasterise(document, paper, DensityOf(group));
  const PixelBox drawn = bitmap.Drawn(bitmap.Box());
  // An empty piece is how a skin does without one of the default's.
  const PixelBox kept = drawn.Empty() ? PixelBox{0, 0, 1, 1} : drawn.Grown(1);

  // SVG pixels for each bitmap pixel, taken from the real size of the bitmap. After rounding, this
  // is not exactly the inverse of the density.
  const double across = paper.width / bitmap.width;
  const double down = paper.height / bitmap.height;
  ViewBox area{paper.x + kept.left * across, paper.y + kept.top * down, kept.Width() * across, kept.Height() * down};
  // A piece keeps its place in the figure, but a sprite is centred on its own middle: an area 300
  // wide runs from -150 to 150.
  if (!isPiece) area = {-area.width / 2, -area.height / 2, area.width, area.height};
  return {isPiece, name, area.InUnits(), EncodeTiles(bitmap.Cut(kept), Tiling::Grid)};
}

std::vector<BakedPicture> BakeSprite(const std::string& svg, Tiling tiling) {
  pugi::xml_document document;
  Parse(svg, document);
  const pugi::xml_node root = document.child("svg");
  const ViewBox box = ViewBoxOf(root);
  // The area is the whole viewBox, empty borders included. The name stays empty because Pack names
  // such a sprite after its file.
  return {{false, "", box.InUnits(), EncodeTiles(Rasterise(document, box, DensityOf(root)), tiling)}};
}

std::vector<BakedPicture> BakeSkin(const std::string& svg) {
  constexpr const char* kPieces = "/svg/g";
  constexpr const char* kSprites = "//g[@data-sprite]";
  pugi::xml_document document;
  Parse(svg, document);

  std::vector<BakedPicture> pictures;
  std::set<std::string> ids;
  for (std::size_t n = 0; n < document.select_nodes(kPieces).size(); ++n) {
    const std::string& id = pictures.emplace_back(BakeGroup(document, kPieces, n, true)).name;
    if (id.empty()) throw std::runtime_error("a top-level group has no id");
    if (!ids.insert(id).second) throw std::runtime_error("two pieces are named \"" + id + '"');
  }
  // This query looks at every depth, so a top-level group with data-sprite is baked twice, as a
  // piece and as a sprite. Two sprites with one path are caught later, in Pack.
  for (std::size_t n = 0; n < document.select_nodes(kSprites).size(); ++n) {
    pictures.push_back(BakeGroup(document, kSprites, n, false));
  }
  return pictures;
}

}  // namespace

std::vector<BakedPicture> BakeDrawing(const std::string& svg, DrawingKind kind) {
  if (kind == DrawingKind::Skin) return BakeSkin(svg);
  return BakeSprite(svg, kind == DrawingKind::Scenery ? Tiling::Free : Tiling::Grid);
}
