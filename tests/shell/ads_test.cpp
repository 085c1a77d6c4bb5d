// The advertising manager, against a network that the test plays itself.
#include "shell/ads/ads.h"

#include "shell/shell_fixture.h"

namespace {

// Plays an advertising network by hand, so that the manager's requests, retries and waiting can be
// checked without a real one. The manager calls the scripted service and its ads, which merely
// record what was asked of them. The tests answer by calling the handlers in `on`, and then run
// the game on to see how the manager reacts.
struct ScriptedAd : Ad {
  void Load(const std::string& unitId) override { requests.push_back(unitId); }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    // Showing uses the ad up, so another show needs a new load.
    loaded = false;
    ++shown;
  }

  void FinishLoading() {
    // Set before the handler runs, so that a handler asking IsLoaded() already gets true.
    loaded = true;
    on.loaded();
  }

  std::vector<std::string> requests;
  bool loaded = false;
  int shown = 0;
};

struct ScriptedService : AdService {
  void Initialize(const std::string& id) override { applicationId = id; }
  std::shared_ptr<Ad> CreateInterstitial() override {
    // The list shares ownership with the caller, so a test can still examine an ad that the
    // manager has let go.
    return interstitials.emplace_back(std::make_shared<ScriptedAd>());
  }
  Ad& RewardedVideo() override { return video; }
  void DeliverEvents() override {}

  std::string applicationId;
  std::vector<std::shared_ptr<ScriptedAd>> interstitials;
  ScriptedAd video;
};

class AdsTest : public ShellTest {
 protected:
  ScriptedService& Connect(const std::string& setting = "jx_ads=true") {
    Start({"adApplicationId=app", "adInterstitialId=page", "adRewardedId=film", setting});
    auto service = std::make_unique<ScriptedService>();
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // where it is, so the reference stays good as long as the manager keeps the service.
    ScriptedService& network = *service;
    Ads::instance->UseService(std::move(service));
    return network;
  }
};

TEST_F(AdsTest, AnInterstitialIsRetriedShownOnceAndThenFetchedAhead) {
  const ScriptedService& network = Connect();
  EXPECT_EQ(network.applicationId, "app");
  Ads::instance->ShowInterstitial();
  // Asking twice while nothing has loaded must still lead to one request.
  Ads::instance->ShowInterstitial();
  pilot->Run(1);
  ASSERT_EQ(network.interstitials.size(), 1u);
  network.interstitials[0]->on.failedToLoad("no fill");
  EXPECT_TRUE(Logged("HandleInterstitialFailedToLoad event received with message: no fill"));
  pilot->Run(0.2f);

  ScriptedAd& ad = *network.interstitials.at(1);
  EXPECT_EQ(ad.requests, std::vector<std::string>{"page"});
  ad.FinishLoading();
  pilot->Run(0.5f);
  EXPECT_EQ(ad.shown, 1);
  ad.on.opening();
  // The next ad is fetched about 30 seconds after opening: still two ads at 29 seconds, three at
  // 31.
  pilot->Run(29);
  EXPECT_EQ(network.interstitials.size(), 2u);
  pilot->Run(2);
  EXPECT_EQ(network.interstitials.size(), 3u);
}

TEST_F(AdsTest, AVideoWaitsForAShowAndItsRewardLastsAFrame) {
  ScriptedAd& video = Connect().video;
  Ads& ads = *Ads::instance;
  ads.ShowRewarded();
  pilot->Run(1);
  // Takes back the wish to see the video but not the request, so the film that arrives later stays
  // Ready and unshown.
  ads.StopRewarded();
  video.FinishLoading();
  pilot->Run(1);
  EXPECT_EQ(ads.rewardStatus, Ads::AdStatus::Ready);
  EXPECT_EQ(video.shown, 0);

  ads.ShowRewarded();
  // The waiting video starts at once, and the single request below shows that it was not loaded
  // again.
  EXPECT_EQ(video.shown, 1);
  EXPECT_EQ(video.requests, std::vector<std::string>{"film"});
  video.on.rewarded();
  EXPECT_TRUE(ads.rewardWatched);
  pilot->Step();
  EXPECT_FALSE(ads.rewardWatched);
  EXPECT_EQ(ads.rewardStatus, Ads::AdStatus::Nothing);
}

TEST_F(AdsTest, SwitchedOffItAsksForNothing) {
  const ScriptedService& network = Connect("jx_ads=false");
  Ads::instance->ShowInterstitial();
  Ads::instance->ShowRewarded();
  pilot->Run(1);
  EXPECT_TRUE(network.applicationId.empty() && network.interstitials.empty() && network.video.requests.empty());
}

TEST_F(AdsTest, WithoutANetworkEveryLoadFails) {
  Start();
  // No service was handed over here, so both requests must end in the failure handlers within one
  // step.
  Ads::instance->RequestInterstitial();
  Ads::instance->RequestRewarded();
  pilot->Step();
  EXPECT_TRUE(Logged("HandleInterstitialFailedToLoad") && Logged("HandleRewardBasedVideoFailedToLoad"));
  EXPECT_EQ(Ads::instance->rewardStatus, Ads::AdStatus::Nothing);
}

}  // namespace
