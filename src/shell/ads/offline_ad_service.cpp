// The advertising service of a build that has no network.
#include <utility>
#include <vector>

#include "shell/ads/ad_service.h"

namespace {

// Stands in for a network by failing each load, but not until the next DeliverEvents, so callers
// see the same order of events as with a real service.
class OfflineAd final : public Ad {
 public:
  void Load(const std::string& /*unitId*/) override { loading_ = true; }
  bool IsLoaded() const override { return false; }
  void Show() override {}

  void FailLoad() {
    // The flag is cleared before the callback, so a load requested from inside it survives until
    // the next delivery.
    if (std::exchange(loading_, false) && on.failedToLoad) on.failedToLoad("no advertising network");
  }

 private:
  bool loading_ = false;
};

class OfflineAdService final : public AdService {
 public:
  void Initialize(const std::string& /*applicationId*/) override {}
  std::shared_ptr<Ad> CreateInterstitial() override {
    return interstitials_.emplace_back(std::make_shared<OfflineAd>());
  }
  Ad& RewardedVideo() override { return video_; }

  void DeliverEvents() override {
    video_.FailLoad();
    // Iterates over a copy, as a handler may create another interstitial and so reallocate the
    // list.
    for (const auto& ad : std::vector(interstitials_)) ad->FailLoad();
    // A count of 1 means that only this list still holds it.
    std::erase_if(interstitials_, [](const auto& ad) { return ad.use_count() == 1; });
  }

 private:
  std::vector<std::shared_ptr<OfflineAd>> interstitials_;
  OfflineAd video_;
};

}  // namespace

std::unique_ptr<AdService> AdService::Offline() { return std::make_unique<OfflineAdService>(); }
