// Just enough of a lexer to tell quotations from comments and code.
#include "assets/quotations.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

// The length of the quotation or the character constant that `source` starts with.
std::size_t QuotedLength(std::string_view source) {
  // Starts past the opening mark and steps two characters at a backslash, so an escaped mark does
  // not end the text: `"a\"b"` gives 6.
  std::size_t end = 1;
  while (end < source.size() && source[end] != source.front()) end += source[end] == '\\' ? 2 : 1;
  return end + 1;
}

void Scan(std::string_view source, const std::string& file, std::vector<Quotation>& found) {
  // Never empty, since the check for a digit below reads its last character.
  std::string statement = ";";
  std::size_t firstOfStatement = found.size();
  while (!source.empty()) {
    std::size_t length = 1;
    // Quotations are consumed whole, so a `//` inside one never gets here.
    if (source.starts_with("//") || source.starts_with("#include")) {
      length = source.find('\n');
    } else if (source.starts_with('"')) {
      length = QuotedLength(source);
      const std::string_view text = source.substr(1, length - 2);
      // A stem is cut at its first brace: "guns/{}" is kept as "guns/".
      const bool isStem = text.ends_with('/') || text.ends_with('}') || source.substr(length).starts_with(" +");
      found.push_back({std::string(isStem ? text.substr(0, text.find('{')) : text), file, "", isStem});
      statement += "\"\"";
    } else if (source.starts_with('\'') && !std::isdigit(static_cast<unsigned char>(statement.back()))) {
      length = QuotedLength(source);
    } else if (source.starts_with(';')) {
      // A quotation is stored before its statement is complete, so the semicolon fills in all
      // those found since the last one.
      for (; firstOfStatement < found.size(); ++firstOfStatement) found[firstOfStatement].statement = statement;
      statement = ";";
    } else {
      statement += source.front();
    }
    // The length may pass the end, where no newline or closing mark was found.
    source.remove_prefix(std::min(length, source.size()));
  }
}

}  // namespace

std::vector<Quotation> QuotationsIn(const std::filesystem::path& place) {
  std::vector<Quotation> found;
  if (std::filesystem::is_directory(place)) {
    for (const auto& entry : std::filesystem::directory_iterator(place)) {
      std::ranges::move(QuotationsIn(entry), std::back_inserter(found));
    }
  } else {
    const std::ifstream file(place);
    Scan((std::ostringstream() << file.rdbuf()).str(), place.filename(), found);
  }
  return found;
}

std::vector<std::string> Expand(const std::string& text) {
  static const std::regex range(R"(\[(\d+):(\d+)\])");
  std::smatch match;
  if (!std::regex_search(text, match, range)) return {text};
  std::vector<std::string> all;
  // Only the first range is counted here and the recursion expands the rest: "a[1:2]b[1:2]" gives
  // a1b1, a1b2, a2b1, a2b2. A range that runs backwards gives nothing.
  for (int n = std::stoi(match[1]); n <= std::stoi(match[2]); ++n) {
    for (const std::string& rest : Expand(match.suffix()))
      all.push_back(match.prefix().str() + std::to_string(n) + rest);
  }
  return all;
}
