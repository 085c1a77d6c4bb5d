// Follows the interstitial and the rewarded video from request to close.
#include "shell/ads/ads.h"

#include <fmt/core.h>

#include "definitions/constants.h"
#include "engine/core/log.h"
#include "shell/settings.h"

namespace {

// Runs two separate paths over one service. A show call restarts a named routine, which requests
// an advertisement, checks at intervals until it is loaded, and then shows it. Results come back
// as events that OnFrame lets the service deliver, and the handlers reset the state that blocks a
// new request. That reset is what lets a waiting routine try again after a failed load.
constexpr std::string_view kInterstitialRoutine = "_Ads_ShowInterstitial";
constexpr std::string_view kRewardedRoutine = "_Ads_ShowRewarded";

// The next interstitial is fetched ahead of need, this long after one has opened.
constexpr float kRefetchDelay = 30;

// The handlers pass __func__, so the log reads, for example, "HandleInterstitialLoaded event
// received".
void Received(std::string_view handler) { Log::Print(fmt::format("{} event received", handler)); }

void Received(std::string_view handler, const std::string& message) {
  Log::Print(fmt::format("{} event received with message: {}", handler, message));
}

}  // namespace

// Routines and delayed calls are started by name, so a name used with RestartRoutine, StopRoutines
// or CallAfter has to match an entry here.
const MethodTable& Ads::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"RequestInterstitial", &Ads::RequestInterstitial},
                                                   {kInterstitialRoutine, &Ads::WaitForInterstitial},
                                                   {kRewardedRoutine, &Ads::WaitForRewarded}});
  return table;
}

void Ads::OnCreate() {
  Comp::OnCreate();
  instance = this;
  // Puts a service in place at once, as OnFrame uses service_ without a check.
  UseService(AdService::Offline());
}

void Ads::UseService(std::unique_ptr<AdService> service) {
  interstitial = nullptr;
  // The video belongs to the old service, so this bare pointer has to go before that service does.
  rewardBasedVideo = nullptr;
  rewardStatus = AdStatus::Nothing;
  service_ = std::move(service);
  Init();
}

void Ads::Init() {
  if (G::jx_ads) service_->Initialize(Settings::Current().adApplicationId);
}

void Ads::OnFrame() {
  // Cleared before the events are delivered. The other way round, a reward would be wiped in the
  // frame that granted it; this way it can be seen until the next OnFrame.
  rewardWatched = false;
  service_->DeliverEvents();
}

void Ads::RequestInterstitial() {
  // An interstitial that is held, loaded or not, blocks another request.
  if (!G::jx_ads || interstitial) return;
  interstitial = service_->CreateInterstitial();
  interstitial->on = InterstitialEvents();
  interstitial->Load(Settings::Current().adInterstitialId);
}

void Ads::RequestRewarded() {
  if (!G::jx_ads || rewardStatus != AdStatus::Nothing) return;
  // The service has a single video for its whole life, so its events are connected only once.
  if (!rewardBasedVideo) {
    rewardBasedVideo = &service_->RewardedVideo();
    rewardBasedVideo->on = VideoEvents();
  }
  rewardWatched = false;
  rewardBasedVideo->Load(Settings::Current().adRewardedId);
  // May follow Load, because a failure is reported from DeliverEvents and so cannot arrive before
  // this line and be overwritten.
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

// Ends only the wait. The load goes on, and a video that arrives later stays Ready for the next
// ShowRewarded.
void Ads::StopRewarded() { StopRoutines(kRewardedRoutine); }

Routine Ads::WaitForInterstitial() {
  while (!interstitial || !interstitial->IsLoaded()) {
    // Does nothing while a request is under way, and makes a new one after a failure has cleared
    // the pointer.
    RequestInterstitial();
    co_await Seconds(G::slowCheckDelay);
  }
  // Let go of before it is shown, so that the pointer is free for the next request. The temporary
  // keeps the advertisement alive during the call.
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

// The started and rewarded events stay empty, as only a video has them. The callbacks hold a bare
// this, which works because events come only through this object's own OnFrame.
Ad::Events Ads::InterstitialEvents() {
  return {
      .loaded = std::bind_front(&Ads::HandleInterstitialLoaded, this),
      .failedToLoad = std::bind_front(&Ads::HandleInterstitialFailedToLoad, this),
      .opening = std::bind_front(&Ads::HandleInterstitialOpened, this),
      .closed = std::bind_front(&Ads::HandleInterstitialClosed, this),
      .leavingApplication = std::bind_front(&Ads::HandleInterstitialLeftApplication, this),
  };
}

void Ads::HandleInterstitialLoaded() { Received(__func__); }

void Ads::HandleInterstitialFailedToLoad(const std::string& message) {
  Received(__func__, message);
  interstitial = nullptr;
}

void Ads::HandleInterstitialOpened() {
  Received(__func__);
  CallAfter("RequestInterstitial", kRefetchDelay);
  interstitial = nullptr;
}

void Ads::HandleInterstitialClosed() {
  Received(__func__);
  interstitial = nullptr;
}

void Ads::HandleInterstitialLeftApplication() {
  Received(__func__);
  interstitial = nullptr;
}

Ad::Events Ads::VideoEvents() {
  return {
      .loaded = std::bind_front(&Ads::HandleRewardBasedVideoLoaded, this),
      .failedToLoad = std::bind_front(&Ads::HandleRewardBasedVideoFailedToLoad, this),
      .opening = std::bind_front(&Ads::HandleRewardBasedVideoOpened, this),
      .started = std::bind_front(&Ads::HandleRewardBasedVideoStarted, this),
      .rewarded = std::bind_front(&Ads::HandleRewardBasedVideoRewarded, this),
      .closed = std::bind_front(&Ads::HandleRewardBasedVideoClosed, this),
      .leavingApplication = std::bind_front(&Ads::HandleRewardBasedVideoLeftApplication, this),
  };
}

void Ads::HandleRewardBasedVideoLoaded() {
  Received(__func__);
  // Ready blocks a new request just as Loading does. WaitForRewarded asks the video itself and not
  // this status.
  rewardStatus = AdStatus::Ready;
}

void Ads::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Received(__func__, message);
  rewardStatus = AdStatus::Nothing;
}

void Ads::HandleRewardBasedVideoOpened() {
  Received(__func__);
  // An opened video is used up, so another may be requested.
  rewardStatus = AdStatus::Nothing;
}

void Ads::HandleRewardBasedVideoStarted() {
  Received(__func__);
  rewardStatus = AdStatus::Nothing;
}

void Ads::HandleRewardBasedVideoRewarded() {
  Received(__func__);
  rewardWatched = true;
  rewardStatus = AdStatus::Nothing;
}

void Ads::HandleRewardBasedVideoClosed() {
  Received(__func__);
  rewardStatus = AdStatus::Nothing;
}

void Ads::HandleRewardBasedVideoLeftApplication() {
  Received(__func__);
  rewardStatus = AdStatus::Nothing;
}
