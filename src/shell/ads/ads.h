// Loads advertisements on request, and shows them as soon as they are there.
#pragma once

#include <memory>

#include "shell/ads/ad_service.h"
#include "toolkit/comp.h"

class Ads : public Comp {
 public:
  enum class AdStatus { Nothing, Loading, Ready };

  static inline Ref<Ads> instance;

  AdStatus rewardStatus = AdStatus::Nothing;
  bool rewardWatched = false;  // for one frame, once a video has granted its reward

  void OnCreate() override;
  void OnFrame() override;
  const MethodTable& Methods() const override;

  // Changes over to another network, and drops what was asked of the last.
  void UseService(std::unique_ptr<AdService> service);

  // None of these does anything while `G::jx_ads` is off.
  void Init();
  void RequestInterstitial();
  void RequestRewarded();
  void ShowInterstitial();
  void ShowRewarded();

  // Gives up waiting for a video.
  void StopRewarded();

 private:
  Routine WaitForInterstitial();
  Routine WaitForRewarded();

  Ad::Events InterstitialEvents();
  void HandleInterstitialLoaded();
  void HandleInterstitialFailedToLoad(const std::string& message);
  void HandleInterstitialOpened();
  void HandleInterstitialClosed();
  void HandleInterstitialLeftApplication();

  Ad::Events VideoEvents();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();

  std::unique_ptr<AdService> service_;
  std::shared_ptr<Ad> interstitial;
  Ad* rewardBasedVideo = nullptr;
};
