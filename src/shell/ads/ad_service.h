// What the game asks of an advertising network.
#pragma once

#include <functional>
#include <memory>
#include <string>

// A full-screen advertisement or a rewarded video.
class Ad {
 public:
  // Any of them may be empty. Only a video starts and rewards.
  struct Events {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> started;
    std::function<void()> rewarded;
    std::function<void()> closed;
    std::function<void()> leavingApplication;
  };

  virtual ~Ad() = default;

  Events on;

  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

class AdService {
 public:
  // The service of a build that has no network: every load fails.
  static std::unique_ptr<AdService> Offline();

  virtual ~AdService() = default;

  virtual void Initialize(const std::string& applicationId) = 0;

  // The service keeps an advertisement alive for as long as it has events to report.
  virtual std::shared_ptr<Ad> CreateInterstitial() = 0;

  // There is one, for the life of the service.
  virtual Ad& RewardedVideo() = 0;

  // Called every frame. Events are reported from here and from nowhere else, which keeps them on the main thread.
  virtual void DeliverEvents() = 0;
};
