// One line for each class, folder by folder.
#include "app/component_table.h"

#include "engine/scene/component_types.h"

namespace {

void RegisterToolkit() {}

void RegisterShell() {}

void RegisterActors() {}

void RegisterMissions() {}

}  // namespace

void RegisterGameComponents() {
  RegisterToolkit();
  RegisterShell();
  RegisterActors();
  RegisterMissions();
}
