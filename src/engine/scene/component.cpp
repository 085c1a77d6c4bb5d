// A component's way from creation to destruction.
#include "engine/scene/component.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/guard.h"
#include "engine/scene/scene.h"

// Takes a component through creation, running and its end, with flags that keep a hook from being
// repeated without a change. Refresh creates it once its object is active, then SetRunning follows
// both switches. Each flag is set before its hook is called, so a hook that calls back in finds
// the new state.
void ReportHookFailure(const Component& component, std::string_view hook, const std::exception& failure) {
  Log::Error(fmt::format("{}::{} on \"{}\": {}", component.TypeName(), hook, component.Object().name, failure.what()));
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (created_) Refresh();
}

void Component::Destroy() { Scene::Current().doomedComponents_.emplace_back(this); }

std::string Component::TypeName() const { return NameOf(typeid(*this)); }

void Component::Refresh() {
  if (finished_ || object_->finished_) return;
  if (!created_ && object_->ActiveInHierarchy()) {
    created_ = true;
    if (auto* behaviour = dynamic_cast<Behaviour*>(this)) Scene::Current().Enroll(*behaviour);
    Guarded(*this, "OnCreate", [this] { OnCreate(); });
  }
  // Read after OnCreate, so a component that disables itself there never gets OnEnabled.
  SetRunning(enabled_ && object_->ActiveInHierarchy());
}

void Component::SetRunning(bool running) {
  if (running == running_) return;
  running_ = running;
  if (running) {
    Guarded(*this, "OnEnabled", [this] { OnEnabled(); });
  } else {
    Guarded(*this, "OnDisabled", [this] { OnDisabled(); });
  }
}

void Component::Finish() {
  if (finished_) return;
  // Set first, so that OnDisabled cannot start the component again through SetEnabled.
  finished_ = true;
  SetRunning(false);
  if (created_) Guarded(*this, "OnDestroyed", [this] { OnDestroyed(); });
}
