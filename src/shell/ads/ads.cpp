// Follows the interstitial and the rewarded video from request to close.
#include "shell/ads/ads.h"

#include "definitions/constants.h"
#include "engine/core/log.h"
#include "shell/settings.h"

namespace {

constexpr std::string_view kInterstitialRoutine = "_Ads_ShowInterstitial";
constexpr std::string_view kRewardedRoutine = "_Ads_ShowRewarded";

// The next interstitial is fetched ahead of need, this long after one has opened.
constexpr float kRefetchDelay = 30;

using Effect = std::function<void()>;

Effect Handler(const std::string& name, Effect effect) {
  return [=] {
    Log::Print(name + " event received");
    effect();
  };
}

auto FailureHandler(const std::string& name, Effect effect) {
  return [=](const std::string& message) {
    Log::Print(name + " event received with message: " + message);
    effect();
  };
}

}  // namespace

const MethodTable& Ads::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"RequestInterstitial", &Ads::RequestInterstitial},
                                                   {kInterstitialRoutine, &Ads::WaitForInterstitial},
                                                   {kRewardedRoutine, &Ads::WaitForRewarded}});
  return table;
}

void Ads::OnCreate() {
  Comp::OnCreate();
  instance = this;
  UseService(AdService::Offline());
}

void Ads::UseService(std::unique_ptr<AdService> service) {
  interstitial = nullptr;
  rewardBasedVideo = nullptr;
  rewardStatus = AdStatus::Nothing;
  service_ = std::move(service);
  Init();
}

void Ads::Init() {
  if (G::jx_ads) service_->Initialize(Settings::Current().adApplicationId);
}

void Ads::OnFrame() {
  rewardWatched = false;
  service_->DeliverEvents();
}

void Ads::RequestInterstitial() {
  if (!G::jx_ads || interstitial) return;
  interstitial = service_->CreateInterstitial();
  interstitial->on = InterstitialEvents();
  interstitial->Load(Settings::Current().adInterstitialId);
}

void Ads::RequestRewarded() {
  if (!G::jx_ads || rewardStatus != AdStatus::Nothing) return;
  if (!rewardBasedVideo) {
    rewardBasedVideo = &service_->RewardedVideo();
    rewardBasedVideo->on = VideoEvents();
  }
  rewardWatched = false;
  rewardBasedVideo->Load(Settings::Current().adRewardedId);
  rewardStatus = AdStatus::Loading;
  Log::Print("RequestRewarded");
}

void Ads::ShowInterstitial() {
  if (G::jx_ads) RestartRoutine(kInterstitialRoutine);
}

void Ads::ShowRewarded() {
  if (!G::jx_ads) return;
  Log::Print("ShowRewarded");
  RestartRoutine(kRewardedRoutine);
}

void Ads::StopRewarded() { StopRoutines(kRewardedRoutine); }

Routine Ads::WaitForInterstitial() {
  while (!interstitial || !interstitial->IsLoaded()) {
    RequestInterstitial();
    co_await Seconds(G::slowCheckDelay);
  }
  std::exchange(interstitial, nullptr)->Show();
}

Routine Ads::WaitForRewarded() {
  RequestRewarded();
  while (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) {
    co_await Seconds(G::slowCheckDelay);
    RequestRewarded();
  }
  rewardBasedVideo->Show();
}

Ad::Events Ads::InterstitialEvents() {
  const Effect forget = [this] { interstitial = nullptr; };
  const Effect fetchNext = [this] {
    CallAfter("RequestInterstitial", kRefetchDelay);
    interstitial = nullptr;
  };
  return {
      .loaded = Handler("HandleInterstitialLoaded", [] {}),
      .failedToLoad = FailureHandler("HandleInterstitialFailedToLoad", forget),
      .opening = Handler("HandleInterstitialOpened", fetchNext),
      .closed = Handler("HandleInterstitialClosed", forget),
      .leavingApplication = Handler("HandleInterstitialLeftApplication", forget),
  };
}

Ad::Events Ads::VideoEvents() {
  const Effect ready = [this] { rewardStatus = AdStatus::Ready; };
  const Effect over = [this] { rewardStatus = AdStatus::Nothing; };
  const Effect reward = [this] {
    rewardWatched = true;
    rewardStatus = AdStatus::Nothing;
  };
  return {
      .loaded = Handler("HandleRewardBasedVideoLoaded", ready),
      .failedToLoad = FailureHandler("HandleRewardBasedVideoFailedToLoad", over),
      .opening = Handler("HandleRewardBasedVideoOpened", over),
      .started = Handler("HandleRewardBasedVideoStarted", over),
      .rewarded = Handler("HandleRewardBasedVideoRewarded", reward),
      .closed = Handler("HandleRewardBasedVideoClosed", over),
      .leavingApplication = Handler("HandleRewardBasedVideoLeftApplication", over),
  };
}
