// The gallery's sheets of humans and enemies.
#pragma once

#include <filesystem>

// Costumes in each grip, hats on each head, weapons in hand, enemies whole and torn, and every animation as a strip.
void WriteFigureSheets(const std::filesystem::path& folder);
