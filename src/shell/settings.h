// Values that whoever ships or develops the game may change. Each can be given with --set.
#pragma once

#include <string>

struct Settings {
  static Settings& Current() {
    static Settings settings;
    return settings;
  }

  // Where the `screenshot` switch saves. Empty stands for the data folder.
  std::string screenshotFolder;

  // The developer buttons appear after more changes of corner than this on the options panel.
  int cornerTaps = 6;

  std::string adApplicationId;
  std::string adInterstitialId;
  std::string adRewardedId;

  // Where a player's ideas are mailed.
  std::string suggestionAddress = "suggestions@example.org";
};
