// Finds the quoted texts in source files, so that the tests need no second list of what the game asks for.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Quotation {
  std::string text;
  std::string file;       // its name alone
  std::string statement;  // the code around it from one semicolon to the next, with every quotation emptied
  bool isStem = false;    // the code adds to its end
};

// Of a file, or of every file below a folder. Comments and includes are passed over.
std::vector<Quotation> QuotationsIn(const std::filesystem::path& place);

// All that a text with ranges can become: "gib[1:3]" gives "gib1", "gib2" and "gib3".
std::vector<std::string> Expand(const std::string& text);
