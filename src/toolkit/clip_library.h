// Every sound of the game by name, and the groups from which one is picked at random.
#pragma once

#include <string_view>
#include <vector>

// Only pointers to it are kept here, so users of this header need not compile the audio code;
// clip_library.cpp includes the full type.
class AudioClip;

// A clip is null where the assets have none of its name, and then never sounds.
class ClipLibrary {
 private:
  // Runs once for each clip below while the library is being built: it notes the name, then
  // returns what AudioClip::Find gives. The list keeps a view and not a copy of the text, so pass
  // a string literal, or other text that outlives both the library and the list that ClipNames
  // returns.
  const AudioClip* Named(std::string_view name);

  // Comes first, since each clip below adds its name to it.
  std::vector<std::string_view> names_;

 public:
  using Clip = const AudioClip*;
  using ClipGroup = std::vector<Clip>;
  using VoiceBank = std::vector<ClipGroup>;  // one group for each voice pack, from pack 1

  // Of all the clips, in order.
  static std::vector<std::string_view> ClipNames();

  // The work is done by the initializers below, which C++ runs in the order of declaration. That
  // order makes the list of names follow this header, and it lets the groups read clips that are
  // already set.
  ClipLibrary();
  // A copy would not run the initializers again, and its references at the end of the class, such
  // as `male1grunts`, would still point into the banks of the source. Pass the library by
  // reference.
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;
  // Frees the lists alone. The clips are plain pointers, and nothing here deletes them.
  ~ClipLibrary();

  // Music.
  Clip track1 = Named("track1");
  // The member and the string are separate: the look-up sees only the string, so renaming the
  // member alone changes nothing in it. A misspelt string still compiles, and shows up only as a
  // null clip.
  Clip track2 = Named("track2");
  Clip track3 = Named("track3");

  // Effects.
  Clip thunder = Named("thunder");
  Clip rain = Named("rain");
  Clip upgrade = Named("upgrade");
  Clip scifiSelect = Named("scifiSelect");
  Clip cannotAfford = Named("cannotAfford");
  Clip firework = Named("firework");
  Clip inventory1 = Named("inventory1");
  Clip inventory2 = Named("inventory2");
  Clip inventory3 = Named("inventory3");
  Clip inventory4 = Named("inventory4");
  // Not a part of the `inventory` group below, so a pick from that group cannot give this one.
  Clip closeInventory1 = Named("closeInventory1");
  Clip splat1 = Named("splat1");
  Clip splat2 = Named("splat2");
  Clip splat3 = Named("splat3");
  Clip splat4 = Named("splat4");
  Clip splat5 = Named("splat5");
  Clip splat6 = Named("splat6");
  Clip splat7 = Named("splat7");
  Clip splat8 = Named("splat8");
  Clip equip1 = Named("equip1");
  Clip equip2 = Named("equip2");
  Clip unequip1 = Named("unequip1");
  Clip reward = Named("reward");
  Clip reward2 = Named("reward2");
  Clip reward3 = Named("reward3");
  Clip gameover = Named("gameover");
  Clip gameover2 = Named("gameover2");
  Clip win1 = Named("win1");
  Clip win2 = Named("win2");
  Clip canchat = Named("canchat");
  Clip armor = Named("armor");
  Clip ring = Named("ring");
  Clip popup = Named("popup");
  Clip popup2 = Named("popup2");
  Clip popup3 = Named("popup3");
  Clip popup4 = Named("popup4");
  Clip popupaccept1 = Named("popupaccept1");
  Clip popupaccept2 = Named("popupaccept2");
  Clip popupdecline1 = Named("popupdecline1");
  Clip type = Named("type");
  Clip pop = Named("pop");
  Clip button = Named("button");
  Clip perk_open = Named("perk_open");
  Clip perk_tap = Named("perk_tap");
  Clip perk_tap2 = Named("perk_tap2");
  Clip truckstart = Named("truckstart");
  Clip truckengine = Named("truckengine");
  Clip spark = Named("spark");
  Clip scare1 = Named("scare1");
  Clip heartbeat = Named("heartbeat");
  Clip oozeloop = Named("oozeloop");
  Clip boom1 = Named("boom1");
  Clip boom2 = Named("boom2");
  Clip bigboom1 = Named("bigboom1");
  Clip bigboom2 = Named("bigboom2");
  // Neither `booms` nor `bigbooms` includes the two small ones, so a caller has to name the one it
  // wants.
  Clip smallBoom1 = Named("smallBoom1");
  Clip smallBoom2 = Named("smallBoom2");
  Clip hitshield1 = Named("hitshield1");
  Clip hitshield2 = Named("hitshield2");
  Clip hitshield3 = Named("hitshield3");
  Clip footstep1 = Named("footstep1");
  Clip footstep2 = Named("footstep2");
  Clip footstep3 = Named("footstep3");
  Clip footstep4 = Named("footstep4");
  Clip flesh1 = Named("flesh1");
  Clip flesh2 = Named("flesh2");
  Clip flesh3 = Named("flesh3");
  Clip flesh4 = Named("flesh4");
  Clip flesh5 = Named("flesh5");
  Clip heal1 = Named("heal1");
  Clip alert1 = Named("alert1");
  Clip woosh1 = Named("woosh1");
  Clip woosh2 = Named("woosh2");
  Clip woosh3 = Named("woosh3");
  Clip metal1 = Named("metal1");
  Clip metal2 = Named("metal2");
  Clip metal3 = Named("metal3");
  Clip metalboom1 = Named("metalboom1");
  Clip metalboom2 = Named("metalboom2");
  Clip coin1 = Named("coin1");
  Clip coin2 = Named("coin2");
  Clip coin3 = Named("coin3");
  Clip intro = Named("intro");
  Clip introgo = Named("introgo");

  // Weapons.
  Clip noammoPistol1 = Named("noammoPistol1");
  Clip noammoEnergy1 = Named("noammoEnergy1");
  Clip noammoRifle1 = Named("noammoRifle1");
  Clip equipSharp1 = Named("equipSharp1");
  Clip equipBlunt1 = Named("equipBlunt1");
  Clip equipPistol1 = Named("equipPistol1");
  Clip equipEnergy1 = Named("equipEnergy1");
  Clip equipRifle1 = Named("equipRifle1");
  Clip nailgun1 = Named("nailgun1");
  Clip rustgun1 = Named("rustgun1");
  Clip dagger1 = Named("dagger1");
  Clip dagger2 = Named("dagger2");
  Clip bigswing1 = Named("bigswing1");
  Clip raygun1 = Named("raygun1");
  Clip raygun2 = Named("raygun2");
  Clip uzi1 = Named("uzi1");
  Clip uzi2 = Named("uzi2");
  Clip uzi3 = Named("uzi3");
  Clip landmine1 = Named("landmine1");
  Clip landminebeep1 = Named("landminebeep1");
  Clip assault1 = Named("assault1");
  Clip assault2 = Named("assault2");
  Clip assault3 = Named("assault3");
  // Unlike the assault clips above, these three have no group. A run of numbered names does not
  // mean that a group exists.
  Clip grenade1 = Named("grenade1");
  Clip grenade2 = Named("grenade2");
  Clip grenade3 = Named("grenade3");
  Clip biogun1 = Named("biogun1");
  Clip shotgun1 = Named("shotgun1");
  Clip shotgunpump1 = Named("shotgunpump1");
  Clip medkit = Named("medkit");
  Clip pistol1 = Named("pistol1");
  Clip sniper = Named("sniper");
  Clip bazooka = Named("bazooka");
  Clip gatling = Named("gatling");
  Clip snub = Named("snub");
  Clip vortex = Named("vortex");
  Clip poison1 = Named("poison1");
  Clip poison2 = Named("poison2");
  Clip poison3 = Named("poison3");
  Clip poison4 = Named("poison4");
  Clip plop1 = Named("plop1");
  Clip plop2 = Named("plop2");
  Clip plop3 = Named("plop3");
  Clip bubble1 = Named("bubble1");
  Clip bubble2 = Named("bubble2");
  Clip watersplat1 = Named("watersplat1");
  Clip watersplat2 = Named("watersplat2");
  Clip watersplat3 = Named("watersplat3");
  Clip gore1 = Named("gore1");
  Clip gore2 = Named("gore2");
  Clip gore3 = Named("gore3");
  Clip gore4 = Named("gore4");
  Clip gore5 = Named("gore5");
  Clip gore6 = Named("gore6");
  Clip gore7 = Named("gore7");
  // These three are apart from the `bubbles` group, which holds just bubble1 and bubble2.
  Clip bubbler1 = Named("bubbler1");
  Clip bubbler2 = Named("bubbler2");
  Clip bubbler3 = Named("bubbler3");

  // The undead.
  Clip golem1 = Named("golem1");
  Clip golem2 = Named("golem2");
  Clip golem3 = Named("golem3");
  Clip golem4 = Named("golem4");
  Clip golem5 = Named("golem5");
  Clip golem6 = Named("golem6");
  Clip golem7 = Named("golem7");
  Clip golem8 = Named("golem8");
  Clip creature1 = Named("creature1");
  Clip creature2 = Named("creature2");
  Clip creature3 = Named("creature3");
  // These are reached together through `z_females`, and are not part of the mixed group
  // `z_golemsAndMales`.
  Clip femzombie1 = Named("femzombie1");
  Clip femzombie2 = Named("femzombie2");
  Clip femzombie3 = Named("femzombie3");
  Clip malezombie1 = Named("malezombie1");
  Clip malezombie2 = Named("malezombie2");
  Clip malezombie3 = Named("malezombie3");

  // The living.
  Clip male1grunt1 = Named("male1grunt1");
  Clip male1grunt2 = Named("male1grunt2");
  Clip male1grunt3 = Named("male1grunt3");
  Clip male2grunt1 = Named("male2grunt1");
  Clip male2grunt2 = Named("male2grunt2");
  Clip male2grunt3 = Named("male2grunt3");
  Clip male3grunt1 = Named("male3grunt1");
  Clip male3grunt2 = Named("male3grunt2");
  Clip male3grunt3 = Named("male3grunt3");
  Clip male1mumble1 = Named("male1mumble1");
  Clip male1mumble2 = Named("male1mumble2");
  Clip male1mumble3 = Named("male1mumble3");
  Clip male1mumble4 = Named("male1mumble4");
  Clip male1mumble5 = Named("male1mumble5");
  Clip male2mumble1 = Named("male2mumble1");
  Clip male2mumble2 = Named("male2mumble2");
  Clip male2mumble3 = Named("male2mumble3");
  Clip male2mumble4 = Named("male2mumble4");
  Clip male2mumble5 = Named("male2mumble5");
  Clip male2mumble6 = Named("male2mumble6");
  Clip male3mumble1 = Named("male3mumble1");
  Clip male3mumble2 = Named("male3mumble2");
  Clip male3mumble3 = Named("male3mumble3");
  Clip male3mumble4 = Named("male3mumble4");
  Clip male3mumble5 = Named("male3mumble5");
  Clip male3mumble6 = Named("male3mumble6");
  Clip male3mumble7 = Named("male3mumble7");
  // These fill the bank `femalegrunts`, as the grunts above fill `malegrunts`. No clip here is
  // called female1grunt, so look for "huh" when changing that bank.
  Clip female1huh1 = Named("female1huh1");
  Clip female1huh2 = Named("female1huh2");
  Clip female1huh3 = Named("female1huh3");
  Clip female1huh4 = Named("female1huh4");
  Clip female1huh5 = Named("female1huh5");
  Clip female1huh6 = Named("female1huh6");
  Clip female1huh7 = Named("female1huh7");
  Clip female1mumble1 = Named("female1mumble1");
  Clip female1mumble2 = Named("female1mumble2");
  Clip female1mumble3 = Named("female1mumble3");
  Clip female1mumble4 = Named("female1mumble4");
  Clip female1mumble5 = Named("female1mumble5");
  Clip female1mumble6 = Named("female1mumble6");
  Clip female1mumble7 = Named("female1mumble7");
  Clip female1mumble8 = Named("female1mumble8");
  Clip female1gasp1 = Named("female1gasp1");
  Clip female1gasp2 = Named("female1gasp2");
  Clip female1gasp3 = Named("female1gasp3");
  Clip female1gasp4 = Named("female1gasp4");
  Clip female1gasp5 = Named("female1gasp5");
  Clip female1gasp6 = Named("female1gasp6");
  Clip male1gasp1 = Named("male1gasp1");
  Clip male1gasp2 = Named("male1gasp2");
  Clip male1gasp3 = Named("male1gasp3");
  Clip male1gasp4 = Named("male1gasp4");
  Clip male2gasp1 = Named("male2gasp1");
  Clip male2gasp2 = Named("male2gasp2");
  Clip male2gasp3 = Named("male2gasp3");
  Clip male2gasp4 = Named("male2gasp4");
  Clip male3gasp1 = Named("male3gasp1");
  Clip male3gasp2 = Named("male3gasp2");
  Clip male3gasp3 = Named("male3gasp3");
  // The two screams are in no group or bank, and so are reached only as members.
  Clip malescream1 = Named("malescream1");
  Clip femalescream1 = Named("femalescream1");

  // A group copies the pointers as they are at this point, so it must stand below its clips;
  // further up it would read members that are not set yet. Assigning to a clip member later does
  // not change the group.
  ClipGroup tracks{track1, track2, track3};
  // A clip that was not found keeps its place as a null. Were inventory2 missing, this group would
  // still have four entries, and an even pick would be silent one time in four.
  ClipGroup inventory{inventory1, inventory2, inventory3, inventory4};
  ClipGroup splats{splat1, splat2, splat3, splat4, splat5, splat6, splat7, splat8};
  ClipGroup daggers{dagger1, dagger2};
  ClipGroup hitshields{hitshield1, hitshield2, hitshield3};
  ClipGroup rayguns{raygun1, raygun2};
  ClipGroup uzis{uzi1, uzi2, uzi3};
  ClipGroup footsteps{footstep1, footstep2, footstep3, footstep4};
  ClipGroup assaults{assault1, assault2, assault3};
  ClipGroup booms{boom1, boom2};
  ClipGroup bigbooms{bigboom1, bigboom2};
  ClipGroup fleshes{flesh1, flesh2, flesh3, flesh4, flesh5};
  ClipGroup plops{plop1, plop2, plop3};
  ClipGroup bubbles{bubble1, bubble2};
  ClipGroup watersplats{watersplat1, watersplat2, watersplat3};
  ClipGroup gores{gore1, gore2, gore3, gore4, gore5, gore6, gore7};
  ClipGroup poisons{poison1, poison2, poison3, poison4};
  // Kept out of both `booms` and `metals`: a clip added here does not reach either of those.
  ClipGroup metalbooms{metalboom1, metalboom2};
  ClipGroup metals{metal1, metal2, metal3};
  ClipGroup coins{coin1, coin2, coin3};
  ClipGroup z_creatures{creature1, creature2, creature3};
  ClipGroup z_golems{golem1, golem2, golem3, golem4, golem5, golem6, golem7, golem8};
  ClipGroup z_males{malezombie1, malezombie2, malezombie3};
  ClipGroup z_females{femzombie1, femzombie2, femzombie3};
  // Written out clip by clip and not joined from `z_golems` and `z_males`, so a new golem or male
  // has to be added in both places. An even pick among these eleven gives a golem 8 times in 11,
  // not half the time.
  ClipGroup z_golemsAndMales{golem1, golem2, golem3,      golem4,      golem5,     golem6,
                             golem7, golem8, malezombie1, malezombie2, malezombie3};

  // Pack p is at index p - 1, so pack 2 is malegrunts[1]. Add a new pack at the end: one put in
  // earlier would shift the packs after it, and the fixed indexes further down would then name the
  // wrong voices.
  VoiceBank malegrunts{
      {male1grunt1, male1grunt2, male1grunt3},
      {male2grunt1, male2grunt2, male2grunt3},
      {male3grunt1, male3grunt2, male3grunt3},
  };
  // The packs differ in length, with 5, 6 and 7 clips, so an index must be drawn from the size of
  // the chosen pack. Index 6 exists in pack 3 alone.
  VoiceBank malemumbles{
      {male1mumble1, male1mumble2, male1mumble3, male1mumble4, male1mumble5},
      {male2mumble1, male2mumble2, male2mumble3, male2mumble4, male2mumble5, male2mumble6},
      {male3mumble1, male3mumble2, male3mumble3, male3mumble4, male3mumble5, male3mumble6, male3mumble7},
  };
  // Pack 3 has three clips where the others have four, so index 3 is past its end.
  VoiceBank malegasps{
      {male1gasp1, male1gasp2, male1gasp3, male1gasp4},
      {male2gasp1, male2gasp2, male2gasp3, male2gasp4},
      {male3gasp1, male3gasp2, male3gasp3},
  };
  // A bank even with a single pack, so that female voices are indexed in the same way as male
  // ones. Only index 0 exists in the three female banks, so a pack number meant for the male ones
  // does not carry over.
  VoiceBank femalegrunts{
      {female1huh1, female1huh2, female1huh3, female1huh4, female1huh5, female1huh6, female1huh7},
  };
  VoiceBank femalemumbles{
      {female1mumble1, female1mumble2, female1mumble3, female1mumble4, female1mumble5, female1mumble6, female1mumble7,
       female1mumble8},
  };
  VoiceBank femalegasps{
      {female1gasp1, female1gasp2, female1gasp3, female1gasp4, female1gasp5, female1gasp6},
  };

  // These are second names for the groups inside the banks, not copies, and must stay below the
  // banks they read. Adding a pack to a bank at run time could move its groups in memory and leave
  // these references dangling. The indexes are not checked, so each bank must keep at least as
  // many packs as are named here.
  const ClipGroup& male1grunts = malegrunts[0];
  const ClipGroup& male2grunts = malegrunts[1];
  const ClipGroup& male3grunts = malegrunts[2];
  const ClipGroup& male1mumbles = malemumbles[0];
  const ClipGroup& male2mumbles = malemumbles[1];
  const ClipGroup& male3mumbles = malemumbles[2];
  const ClipGroup& male1gasps = malegasps[0];
  const ClipGroup& male2gasps = malegasps[1];
  const ClipGroup& male3gasps = malegasps[2];
  // Bound to the "huh" clips, through the bank above.
  const ClipGroup& female1grunts = femalegrunts[0];
  const ClipGroup& female1mumbles = femalemumbles[0];
  const ClipGroup& female1gasps = femalegasps[0];
};
