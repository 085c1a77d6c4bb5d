// Puts the actors and the camera where a cut scene wants them.
#pragma once

#include "engine/core/math.h"

class Game;
class Human;
class SceneObject;

namespace Staging {

// The living humans run to a ring in the middle of the view: from where they stand, or from off its left edge.
void GatherAllHumans();
void BringInHumans();

// They run in from the left, to a column behind the wall.
void BringInHumansWall(Game& game);

// The first character runs level with the player, to whichever end of the room behind the wall is free.
void MeetAtWall(const Game& game);

void BringInPlayerToCenter(Human& player);
void CenterPlayer(Human& player);

// Walks up to where the player is heading. The offset's x counts away from the player.
void Approach(Human& character, const Human& player, Vec2 offset);

// The first character rides behind the player.
void HopOnScooter(Human& player);

// Frees the camera, and sets the band to the present view, which then holds the humans or not.
void BandToView(Game& game, bool holdHumans);

// Jumps to a spot, and stays on it.
void SnapCamera(Game& game, float x);

// Follows a marker at a spot where no actor stands.
SceneObject& FocusCameraAt(Game& game, Vec3 position);
void FreeCamera(Game& game);

}  // namespace Staging
