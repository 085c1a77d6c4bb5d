// Runs one conversation or cut scene, step by step.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "definitions/dialog_step.h"
#include "toolkit/comp.h"

class Human;
class MultiLineText;

namespace G {
struct QuestType;
}  // namespace G

class Dialog : public Comp {
 public:
  using Sequence = DialogStep;
  using Mode = DialogMode;
  using Side = DialogSide;

  // The script that started last.
  static inline Ref<Dialog> instance;

  // Begins the script on a new object.
  static Dialog& Start(const G::Script& script);

  G::Script seqs;
  std::size_t index = 0;           // of the next step
  const Sequence* curr = nullptr;  // the step being run
  std::string currLabel;           // the branch being followed, if any
  Ref<Human> focus;                // who speaks, runs and tosses
  Ref<MultiLineText> cust;         // the speech bubble
  const G::QuestType* questType = nullptr;
  std::string invokeAccept;  // the methods that answer the last question, if any
  std::string invokeCancel;
  int nextdestroyedtoss = 0;

  void Begin(const G::Script& script);

  // Moves on to the next step, and ends the dialogue after the last.
  void Proc();
  void ProcCurr();

  // False when the last question names no method for that answer, which leaves it to the caller.
  bool OnAccept();
  bool OnCancel();

  // True while a line or an offer stands until one of its buttons is tapped.
  bool AwaitsAnswer() const;

  // Puts up again the buttons that answer the current line or offer.
  void ShowAnswers() const;

  void BuyTruckTicket();
  void SuggestIdeas();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

 private:
  bool Answer(const std::string& method);
  bool IsSkipped(const Sequence& step) const;

  void StartWaitForIdle();
  Routine WaitForIdle();
  Routine WaitForNoTosses();
  Routine WaitForInTown();
  Routine WaitForNotFadingToBlack();
  Routine WaitForNoSpecials();
  Routine ProcWhen(std::function<bool()> condition);

  // dialog_steps.cpp
  void Perform(const Sequence& step);
  Human* Named(const Sequence& step) const;
  void LookAt(const Sequence& step);
  void RunFocus(const Sequence& step);
  void CreateCharacter(const Sequence& step);
  void GiveGun(const Sequence& step);
  void ReturnToTown(int zone, const std::string& background, Side side);
  void FinishQuest();
  void End();

  // dialog_speech.cpp
  void Speak(const Sequence& step);
  void Ask(const Sequence& step);
  void ShowBubble(const std::string& line);
  void ClearBubble();

  // dialog_rewards.cpp
  void ShowOffer();
  void Announce(const G::GenType& reward);
  void AnnounceCoins();
  void AnnounceStars();
  void OpenChests();
  void OfferChoices(const Sequence& step);
  void WearLastChoice();
  void TossToPlayer(const G::GenType* gift);

  Ref<Human> unnamed_;               // the character that was created without a temporary name
  const Sequence* asked_ = nullptr;  // the line or offer that the buttons answer, until the next step
};
