// Puts the game into a fresh engine. The program and the pilot both start this way.
#pragma once

#include <string>
#include <vector>

// Each of `settings` is NAME=VALUE.
void StartGame(const std::vector<std::string>& settings);
