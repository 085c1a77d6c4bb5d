// The mission map: pages of missions, each with a briefing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "toolkit/comp.h"

class BlackFade;
class Human;
class MaskedRoundButton;
class SpriteArray;
class SpriteRenderer;
class StageButton;
class Tapper;
class Text;

namespace G {
struct Speech;
}  // namespace G

class Missions : public Comp {
 public:
  static inline Ref<Missions> instance;

  Ref<BlackFade> blackFade;
  Ref<MaskedRoundButton> bleft;
  Ref<MaskedRoundButton> bright;
  Ref<Tapper> closebutton;
  Ref<Text> title;
  Ref<Text> desc;
  Ref<Text> dialogText;
  Ref<SpriteArray> stars;
  Ref<Human> human;  // reads the briefing

  int missionIndex = 0;  // the page, from 1
  Ref<SceneObject> currmissions;
  std::vector<Ref<StageButton>> stages;
  std::vector<Ref<SpriteRenderer>> lines;

  Ref<StageButton> currstage;
  std::size_t speechIndex = 0;  // of the next line
  bool proceeded = false;

  void MissionIndex(int page);
  void LineTo(StageButton& parent, StageButton& child);
  void TapLeft(Comp& arrow);
  void TapRight(Comp& arrow);
  void TapClose(Tapper& tapper);

  // Selects a node, and starts its briefing.
  void Show(StageButton* stage);

  // Shows the next line of the briefing. False when none is left.
  bool NextProcSpeech();

  // Makes the selected mission the one that Game::BeginQuest starts.
  void Proceed();
  void Continue();
  void Cancel();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;

 private:
  void CreateButtons();
  void CreateSpeaker();
  void CollectStages();
  void ShowName(const std::string& name);
  void Say(const std::string& line);
  void ShowLocked();
  void StartBriefing();
  void BringInSpeaker(const G::Speech& line);
};
