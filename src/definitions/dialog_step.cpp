// The names of the kinds of step, for the log.
#include "definitions/dialog_step.h"

#include <array>

namespace {

// clang-format off
constexpr std::array kModeNames{
    "Focus", "FocusAndLookAt", "HideStuffForDialog", "Label", "Dialog", "DialogQuestion", "ClearDialog",
    "ResetPlayerWeapons", "Popup", "PlayAudio", "PlayTrack", "PlayBattleTrack", "RewardAnnounce", "RewardAnnounceCoins",
    "RewardAnnounceStars", "RewardAnnounceGenType", "RewardBoxes", "Choices", "AssignLastChoice", "AcceptDecline",
    "Nothing", "BringInTruck", "MountInTruck", "BringInScooter", "HopOnScooter", "RunTo", "RunToX", "RunToY", "Invoke",
    "WaitForIdle", "GatherAllHumans", "CameraFocusTarget", "CreateNPC", "BringInPlayerToCenter", "BringInHumans",
    "BringInHumansWall", "TossRewardToPlayerAndWait", "SetTownIndex", "GoBackToTown", "GoToCurrentBackground",
    "WaitForInTown", "WaitForNotFadingToBlack", "GiveGun", "SpendCoins", "NPCApproachPlayer", "NPCRunToInitial",
    "AllowControls", "QuestFinished", "BeginQuest", "End", "UnRestrictMovementInCamera", "RestrictMovementInCamera",
    "SnapCameraToX0", "Custom1", "Alert", "Hand1", "SaveGame", "SuggestIdeas", "Print", "ResetCamSize",
    "TransitionCamSize", "CenterPlayer",
};
// clang-format on
static_assert(kModeNames.size() == static_cast<size_t>(DialogMode::CenterPlayer) + 1);

}  // namespace

// The value of the enumerator is the index into kModeNames, so both lists must keep the same
// order: Label is 3 and finds the fourth name. The static_assert compares only the count, so two
// swapped names would pass it, and it counts up to CenterPlayer, which must stay last. A value
// outside the enumeration makes at() throw std::out_of_range. The view points to a string literal
// and stays valid.
std::string_view DialogModeName(DialogMode mode) { return kModeNames.at(static_cast<size_t>(mode)); }
