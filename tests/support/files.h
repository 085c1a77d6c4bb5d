// Reads back what a test, or the code under it, has written.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Empty when there is no such file.
inline std::string ContentOf(const std::filesystem::path& file) {
  return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}
