// Equipping and upgrading, by touch.
#include "missions/inventory.h"

#include "missions/inventory_button.h"
#include "missions/menu_parts.h"
#include "missions/missions_fixture.h"
#include "toolkit/sprite_array.h"

namespace {

// Works the menu as a player would, by tapping the character and then buttons found by their text,
// and checks the player, the save in memory and the save on disk. OwnSome prepares the belongings,
// Choose taps through a list of names, and TapPlayer opens the menu or goes back a level in it.
// Close repeats that until the menu is gone. Choices show on the player at once, so the tests look
// at him with the menu still open and at the saved equipment after closing it.
class InventoryTest : public MissionsTest {
 protected:
  static void OwnSome(SaveData& save) {
    // The list's type is spelled out because pointers to guns, hats and skins have no common type
    // that could be deduced.
    for (const G::GenType* thing :
         std::initializer_list<const G::GenType*>{&G::gun_pistol, &G::gun_shotgun, &G::hat_6, &G::skin_ninja}) {
      save.Unlock(thing);
    }
    save.EquipGun(0, &G::gun_pistol);
    // Exactly the price of the pistol's first upgrade, which leaves nothing for a second.
    save.coins = 50;
  }

  static InventoryButton* ButtonNamed(std::string_view name) {
    for (InventoryButton& button : InventoryButton::all) {
      const G::GenType* thing = button.genType ? button.genType : button.skin;
      // A label wins over the name of the thing. A button without a label must therefore have a
      // genType or a skin.
      if ((button.label.empty() ? thing->name : button.label) == name) return &button;
    }
    return nullptr;
  }

  void Choose(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
      // A failed assertion leaves this helper but not the test that called it.
      ASSERT_TRUE(ButtonNamed(name)) << name;
      // Looked up afresh for every name, because a tap can replace the buttons. The wait after it
      // gives the next ones time to appear.
      pilot->Tap(ButtonNamed(name)->Object());
      pilot->Run(0.6f);
    }
  }

  void OpenAtTheLab(std::string_view character) {
    TalkTo(character);
    pilot->Run(2);
  }

  void Close() {
    // Goes back one level per tap; the limit keeps a menu that refuses to close from hanging the
    // test.
    for (int i = 0; i < 3 && Inventory::instance; ++i) TapPlayer();
    ASSERT_FALSE(Inventory::instance);
  }
};

// The long guns have the largest `scaleForButton`, which would carry them past the disc's rim.
TEST_F(InventoryTest, EveryWeaponsPictureStaysWithinItsDisc) {
  StartIn(kFirstTown);
  constexpr float kInsideTheRim = 0.9f;  // of the disc's picture
  for (const G::GunType* gun : G::guns) {
    InventoryButton& button = InventoryButton::Create({.genType = gun});
    // Sets the button up at once, so its pictures can be measured without a step of the game.
    button.StartNow();
    const SceneObject& picture = button.icon->Object();
    const float disc = button.round->Object().scale.x * SpanOf(*button.round);
    EXPECT_LE(picture.scale.x * SpanOf(*button.icon), kInsideTheRim * disc * 1.001f) << gun->name;
    G::SafeDestroy(button.Object());
  }
}

TEST_F(InventoryTest, ChoicesAreWornAtOnceAndSavedOnTheWayBack) {
  StartIn(kFirstTown, OwnSome);
  TapPlayer();
  // OwnSome does not unlock the clown, so he is passed through on the way to the ninja, who is
  // owned and must be what the player wears.
  Choose({"Weapon 3", "Costume", G::skin_clown.name, G::skin_ninja.name});
  EXPECT_EQ(ThePlayer().skin, &G::skin_ninja);
  TapPlayer();
  Choose({"Hat", G::hat_6.name});
  EXPECT_TRUE(Shows(G::hat_6.Desc()));
  EXPECT_FALSE(ButtonNamed("Upgrade"));
  TapPlayer();
  Choose({"Weapon 2", "Big Guns", G::gun_shotgun.name});
  EXPECT_EQ(ThePlayer().gunType, &G::gun_shotgun);
  TapPlayer();
  // Going back from the guns returns to their category, which must still be marked as chosen.
  EXPECT_TRUE(ButtonNamed("Big Guns")->Selected());
  Close();

  EXPECT_TRUE(FreeInTown());
  EXPECT_EQ(ThePlayer().Object().layer, 0);
  const SavedState saved = OnDisk();
  EXPECT_EQ(saved.skinIndex, G::skin_ninja.index);
  EXPECT_EQ(saved.hatIndex, G::hat_6.index);
  // Slots are counted from 0 and the labels from 1, so "Weapon 2" is entry 1.
  EXPECT_EQ(saved.gunsEquipped[1], G::gun_shotgun.index);
}

// A change of scene ends the menu without the way back, which would have taken up the slot in hand again.
TEST_F(InventoryTest, TheWeaponInHandFiresFromItsOwnSlotHoweverTheMenuEnds) {
  StartIn(kFirstTown, OwnSome);
  TheGame().currQuestType = &G::quest3;
  TapPlayer();
  Choose({"Weapon 2", "Big Guns", G::gun_shotgun.name});
  // One tap only goes back a level: the menu is still open when the mission begins.
  TapPlayer();
  TheGame().BeginQuest();
  ASSERT_TRUE(pilot->RunUntil([] { return Quest::instance; }, 5));
  // `gs` must point into the slot that was chosen, or shots would be counted against another
  // weapon.
  EXPECT_EQ(ThePlayer().gs, &ThePlayer().gunStatuses[1]);
  EXPECT_EQ(ThePlayer().gs->gunType, ThePlayer().gunType);

  // Nor does a menu open as the scene fades away.
  StartIn(kFirstTown, OwnSome);
  TheGame().currQuestType = &G::quest3;
  TheGame().BeginQuest();
  TapPlayer();
  EXPECT_FALSE(Inventory::instance);
}

TEST_F(InventoryTest, AWeaponMovedToAnotherSlotLeavesItsOldOne) {
  StartIn(kFirstTown, OwnSome);
  TapPlayer();
  Choose({"Weapon 2", "Small Guns", G::gun_pistol.name});
  Close();
  // Both the save and the player's own slots are checked, because the weapon is recorded in each.
  EXPECT_EQ(Save().GunEquipped(0), nullptr);
  EXPECT_EQ(ThePlayer().gunStatuses[0].gunType, nullptr);
  EXPECT_EQ(ThePlayer().gunStatuses[1].gunType, &G::gun_pistol);
}

TEST_F(InventoryTest, AnUpgradeIsOfferedBoughtAndThenRefusedForLackOfCoins) {
  StartIn(kFirstTown, OwnSome);
  TapPlayer();
  Choose({"Weapon 1", "Small Guns", "Upgrade"});
  const std::string question = "Upgrade " + G::gun_pistol.name + " to level 2?";
  EXPECT_TRUE(Shows(question));
  Choose({"No"});
  EXPECT_FALSE(Shows(question));

  Choose({"Upgrade", "Yes"});
  // The 50 coins paid for level 2. The file is read with the menu still open, so a purchase is
  // saved without waiting for the way back.
  EXPECT_EQ(Inventory::instance->stars->Filled(), 2);
  EXPECT_EQ(OnDisk().guns[G::gun_pistol.index].level, 2);
  EXPECT_EQ(OnDisk().coins, 0);

  Choose({"Upgrade", "Yes"});
  // With no coins left the answer turns grey, and the tap on it must not raise the level.
  EXPECT_TRUE(ButtonNamed("Yes")->BlackAndWhite());
  EXPECT_EQ(G::gun_pistol.Level(), 2);
  Close();
  EXPECT_EQ(ThePlayer().gunStatuses[0].lvl, 2);
}

TEST_F(InventoryTest, NothingIsBoughtThroughTheOptions) {
  StartIn(kFirstTown, OwnSome);
  TapPlayer();
  Choose({"Weapon 1", "Small Guns", "Upgrade"});
  pilot->Tap(*Controls::instance->pauseButton);
  pilot->Run(1);
  // The button still exists beneath the options, so the tap lands on its place and must be
  // ignored.
  Choose({"Yes"});
  EXPECT_EQ(Save().coins, 50);
}

TEST_F(InventoryTest, ThePerkCapsAnUpgradeAndNeitherThePlayerNorTheControlsGetUnderTheRing) {
  // In the widest view the camera stops furthest short of the laboratory's wall.
  viewSize = {1600, 800};
  StartIn(kLab, [](SaveData& save) {
    OwnSome(save);
    save.coins = 9000;
    save.SavedGun(&G::gun_pistol)->level = 3;
  });
  OpenAtTheLab(G::npc_labguy1.name);
  EXPECT_EQ(InventoryButton::all.Count(), 4);
  Choose({"Weapon 1", "Small Guns", "Upgrade", "Yes"});
  EXPECT_TRUE(Shows("(Upgrade Gunsmith Perk To Upgrade This Weapon)"));
  // The row has a star for every level there is, not just for those the perk allows.
  EXPECT_EQ(Inventory::instance->stars->N(), G::MaxWeaponLevel);
  // The coins are plentiful and untouched, so it was the perk that refused.
  EXPECT_EQ(Save().coins, 9000);

  TapPlayer();
  EXPECT_FALSE(Controls::instance->joystick->IsRunning());
  Close();
  EXPECT_TRUE(FreeInTown());
}

TEST_F(InventoryTest, WithStarsAsACurrencyAnUpgradeAlsoCostsOne) {
  const auto prepare = [](SaveData& save) {
    OwnSome(save);
    save.coins = 9000;
    save.stars = 1;
    // The perk and the coins are set high enough not to matter. The single star pays for the first
    // upgrade, and the second fails for want of another.
    save.SavedPerk(&G::perk_hatupgrade)->lvl = 3;
  };
  StartIn(kLab, prepare, {"jx_starcurrency=on"});
  OpenAtTheLab(G::npc_labguy4.name);
  EXPECT_EQ(InventoryButton::all.Count(), 2);
  Choose({"Hat", G::hat_6.name, "Upgrade", "Yes", "Upgrade", "Yes"});
  EXPECT_EQ(G::hat_6.Level(), 2);
  EXPECT_EQ(Save().stars, 0);
}

}  // namespace
