// Finding a mission by its key.
#include "definitions/catalogue.h"

namespace G {

// Maps the text keys of missions to their constant rows, filled by Init and read by FindQuest. The
// transparent std::less<> lets a string_view be looked up without building a string.
std::map<std::string, const QuestType*, std::less<>> dicQuests;

// Replaces the whole map, so a repeated call leaves no doubled entries.
void Init() {
  // clang-format off
  dicQuests = {
      {"quest1", &quest1},     {"quest2", &quest2},
      {"quest3", &quest3},     {"quest3a", &quest3a}, {"quest3b", &quest3b}, {"quest3c", &quest3c},
      {"quest4", &quest4},     {"quest4b", &quest4b},
      {"quest5", &quest5},     {"quest5b", &quest5b},
      {"quest6", &quest6},     {"quest7", &quest7},
      {"quest8", &quest8},     {"quest8b", &quest8b}, {"quest8c", &quest8c},
      {"quest9", &quest9},     {"quest9b", &quest9b}, {"quest9c", &quest9c}, {"quest9d", &quest9d},
      {"quest10a", &quest10a}, {"quest10b", &quest10b},
  };
  // clang-format on
}

// Gives null for an unknown key, and for every key until Init has run.
const QuestType* FindQuest(std::string_view key) {
  const auto found = dicQuests.find(key);
  return found == dicQuests.end() ? nullptr : found->second;
}

}  // namespace G
