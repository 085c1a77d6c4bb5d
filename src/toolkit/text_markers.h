// Texts that hold alternatives, and the quoting of titles.
#pragma once

#include <string>
#include <string_view>

namespace G {

// Turns each range in brackets into a random number from it: "things1/gib[1:9]" may give "things1/gib4".
std::string Path(std::string_view path);

// With the markers "<", "|" and ">", ExtractReplace makes "ABD" or "ACD" of "A<B|C>D", and Extract "B" or "C".
// A marker that is missing, out of order or the very first character makes them give the whole text and nothing.
std::string ExtractReplace(std::string_view a, std::string_view left, std::string_view center, std::string_view right,
                           bool extractLeft);
std::string Extract(std::string_view a, std::string_view left, std::string_view center, std::string_view right,
                    bool extractLeft);

// Puts a title in quotes, and leaves a remark in parentheses outside them.
std::string QuoteNoParens(std::string_view a);

// Every `from` in the text becomes `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace G
