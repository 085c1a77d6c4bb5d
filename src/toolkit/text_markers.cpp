// Finds marked spans in a text, and replaces them.
#include "toolkit/text_markers.h"

#include <charconv>
#include <optional>

#include "toolkit/random_draws.h"

namespace G {
namespace {

// Cuts a text at three markers and joins it again around one of the pieces or a random number. Cut
// does the searching for Path, ExtractReplace and Extract. Its pieces are views into the text it
// was given, so they hold only while that text stays alive and unchanged. Path cuts its own result
// again and again, and this limit ends it: an eleventh range stays as written.
constexpr int kMostRangesInPath = 10;

// A text cut at three markers, which belong to none of the pieces.
struct Alternatives {
  std::string_view before;
  std::string_view left;
  std::string_view right;
  std::string_view after;

  std::string With(std::string_view middle) const { return std::string(before).append(middle).append(after); }
};

std::optional<Alternatives> Cut(std::string_view text, std::string_view left, std::string_view center,
                                std::string_view right) {
  const std::size_t start = text.find(left);
  // Each search starts at the front of the text, so in "a:b[1:9]" the colon at 1 comes before the
  // bracket at 3, and there is no cut.
  const std::size_t middle = text.find(center);
  const std::size_t end = text.find(right);
  // A missing left or center marker is npos, the largest value, and so fails the comparisons. Only
  // a missing right one needs its own test.
  if (end == std::string_view::npos || start >= middle || middle >= end) return std::nullopt;

  const auto between = [text](std::size_t from, std::size_t to) { return text.substr(from, to - from); };
  return Alternatives{text.substr(0, start), between(start + left.size(), middle), between(middle + center.size(), end),
                      text.substr(end + right.size())};
}

int IntegerOrZero(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  // "12a" stops short of the end and gives 0. A number too large for an int leaves value at 0.
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace

std::string Path(std::string_view path) {
  std::string result(path);
  for (int i = 0; i < kMostRangesInPath; ++i) {
    const auto range = Cut(result, "[", ":", "]");
    if (!range) break;
    // The new string is complete before it is assigned, as the views in range point into result.
    result = range->With(std::to_string(RandomInt(IntegerOrZero(range->left), IntegerOrZero(range->right))));
  }
  return result;
}

std::string ExtractReplace(std::string_view a, std::string_view left, std::string_view center, std::string_view right,
                           bool extractLeft) {
  const auto cut = Cut(a, left, center, right);
  if (!cut || cut->before.empty()) return std::string(a);
  return cut->With(extractLeft ? cut->left : cut->right);
}

std::string Extract(std::string_view a, std::string_view left, std::string_view center, std::string_view right,
                    bool extractLeft) {
  const auto cut = Cut(a, left, center, right);
  if (!cut || cut->before.empty()) return {};
  return std::string(extractLeft ? cut->left : cut->right);
}

std::string QuoteNoParens(std::string_view a) {
  const bool hasRemark = a.find(" (") != std::string_view::npos;
  // With a remark, the replacement brings the closing quote: Title (live) becomes "Title" (live).
  return '"' + (hasRemark ? ReplaceAll(a, " (", "\" (") : std::string(a) + '"');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever.
  while (!from.empty()) {
    const std::size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    // The search goes on behind the match, so a `to` that contains `from` is not replaced again.
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

}  // namespace G
