// Loads the start-up scene and applies the settings before its first frame.
#include "app/start_up.h"

#include "app/component_table.h"
#include "app/settings.h"
#include "engine/scene/object_template.h"

void StartGame(const std::vector<std::string>& settings) {
  RegisterGameComponents();
  ResetSettings();

  // Creation hooks read some of the settings, and others need the switch board, which comes with the scene.
  for (const std::string& setting : settings) ApplySetting(setting);
  ObjectTemplate::LoadStartUpScene();
  for (const std::string& setting : settings) ApplySetting(setting);
}
