// The whole catalogue in one include.
//
// Rows are constants, compared by address, and complete once main() begins. Until then only their addresses may be
// used, which is why no row reads a row of another file.
#pragma once

#include "definitions/constants.h"
#include "definitions/creatures.h"
#include "definitions/guns.h"
#include "definitions/hats.h"
#include "definitions/joy_types.h"
#include "definitions/loot.h"
#include "definitions/npcs.h"
#include "definitions/perks.h"
#include "definitions/projectiles.h"
#include "definitions/quests.h"
#include "definitions/scripts.h"
#include "definitions/skins.h"
#include "definitions/zones.h"

namespace G {

// Fills the mission look-up. May run more than once.
void Init();

}  // namespace G
