// All that the definitions need from the folders above them, which define these functions.
#pragma once

class Proj;

namespace G {

struct ProjType;
struct Zone;

// Defined by the shell: the town that is set up, or null where there is none.
const Zone* CurrentTown();

// Defined by the actors. Each gets the projectile and its own copy of its row.
void proj_rayGun_exploded(Proj& proj, ProjType& type);
void proj_rustGunBaby_exploded(Proj& proj, ProjType& type);  // named by no row
void proj_oozeBolt_exploded(Proj& proj, ProjType& type);
void proj_ooze_exploded(Proj& proj, ProjType& type);
void proj_blood_exploded(Proj& proj, ProjType& type);
void proj_gib_exploded(Proj& proj, ProjType& type);
void proj_witchHead_exploded(Proj& proj, ProjType& type);
void proj_stungrenade_exploded(Proj& proj, ProjType& type);
void proj_stungrenade_hitground(Proj& proj, ProjType& type);
void proj_grenade_exploded(Proj& proj, ProjType& type);
void proj_grenade_hitground(Proj& proj, ProjType& type);
void proj_landmine_exploded(Proj& proj, ProjType& type);
void proj_landmine_hitground(Proj& proj, ProjType& type);
void proj_landmine_update(Proj& proj, ProjType& type);
void proj_medkit_hitground(Proj& proj, ProjType& type);

}  // namespace G
