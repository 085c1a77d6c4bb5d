// The destroy protocol, timed calls, and the helpers that build and change objects.
#include "toolkit/comp.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/g.h"
#include "toolkit/toolkit_fixture.h"

namespace {

using CompTest = ToolkitTest;

// Counts what the toolkit does to a component, and checks the helpers that destroy objects, call
// methods later and build children. Probe tallies destroy requests and rings, and its method table
// lets Ring and RingLater be asked for by name. Destruction takes effect at the next frame, so
// tests look before Step, when a component is only marked, and again after it, when a Ref to it
// reads as null.
struct Probe : Comp {
  int warnings = 0;
  int rings = 0;

  void Ring() { ++rings; }

  Routine RingLater() {
    co_await Seconds(0.5f);
    Ring();
  }

  void OnDestroyNow() override {
    Comp::OnDestroyNow();
    ++warnings;
  }

  const MethodTable& Methods() const override {
    static const MethodTable table(Comp::Methods(), {{"Ring", &Probe::Ring}, {"RingLater", &Probe::RingLater}});
    return table;
  }
};

TEST_F(CompTest, SafeDestroyWarnsTheObjectsOwnComponentsAtEachRequest) {
  const Ref<Probe> own = &obj->Add<Probe>();
  const Ref<Probe> below = &ObjectAt({}, obj).Add<Probe>();
  G::SafeDestroy(obj);
  G::SafeDestroyObject(own);
  EXPECT_EQ(own->warnings, 2);
  // The child gets no warning of its own, yet it goes with its parent in the next frame.
  EXPECT_FALSE(below->beingDestroyed);

  Step();
  EXPECT_FALSE(obj || own || below);
  // Requests through a Ref whose object is gone must do nothing.
  G::SafeDestroy(obj);
  G::SafeDestroy(own);
  G::SafeDestroyObject(own);
}

TEST_F(CompTest, SingleComponentPassesOverOneThatIsGoing) {
  auto& first = G::SingleComponent<Probe>(*obj);
  EXPECT_EQ(&G::SingleComponent<Probe>(*obj), &first);
  EXPECT_EQ(G::AddUniqueComponent<Probe>(*obj), nullptr);

  // The first probe is only marked at this point and still attached, so the lookup has to skip it.
  auto& second = first.RecreateComponent<Probe>();
  EXPECT_EQ(&G::SingleComponent<Probe>(*obj), &second);
  Step();
  EXPECT_THAT(obj->GetAll<Probe>(), testing::ElementsAre(&second));

  EXPECT_FALSE(second.DestroyComponent<Collider>());
  obj->Add<Probe>();
  EXPECT_EQ(second.DestroyComponents<Probe>(), 2);
  Step();
  EXPECT_EQ(obj->Get<Probe>(), nullptr);
}

TEST_F(CompTest, RepeatedRequestsEndInOneCall) {
  auto& probe = obj->Add<Probe>();
  EXPECT_TRUE(probe.InvokeIfNotAlready("Ring", 0.5f));
  EXPECT_FALSE(probe.InvokeIfNotAlready("Ring", 0.1f));
  // Each round asks anew 0.4 s into a wait of 0.5 s, so nothing rings during the loop. The last
  // requests, made at 0.8 s, ring at 1.3 s: once for the call and once for the routine.
  for (int i = 0; i < 3; ++i) {
    probe.ReInvoke("Ring", 0.5f);
    probe.RestartRoutine("RingLater");
    RunFor(0.4f);
  }
  EXPECT_EQ(probe.rings, 0);
  RunFor(1);
  EXPECT_EQ(probe.rings, 2);
}

TEST_F(CompTest, ChildrenKeepTheirWorldOrTheirLocalPlacement) {
  obj->position = {3, 4, 5};
  obj->scale = {0.5f, 0.5f, 1};
  auto& comp = obj->Add<Comp>();

  SceneObject& picture = comp.CreateSpriteAsChildObject("no/such/sprite");
  EXPECT_TRUE(Near(picture.WorldPosition(), obj->position));
  // Twice the size undoes the parent's 0.5, so the picture keeps a world scale of 1.
  EXPECT_TRUE(Near(picture.scale, {2, 2, 1}));
  EXPECT_EQ(picture.Require<SpriteRenderer>().sprite, nullptr);

  EXPECT_TRUE(Near(comp.Create("prefabs/lineText", true).WorldPosition(), {}));
  const auto* text = G::LoadResource<ObjectTemplate>("prefabs/lineText");
  EXPECT_TRUE(Near(comp.CreateAsChild(*text).WorldPosition(), obj->position));
  EXPECT_ANY_THROW(comp.Create("no/such/template", false));
}

TEST_F(CompTest, PrintsVectorsPlainly) {
  Comp::printVector3("p", {1, 2.5f, -3});
  Comp::printc("unforced", false);
  EXPECT_THAT(log, testing::ElementsAre("p : (1|2.5|-3)"));
}

TEST_F(CompTest, EachForceModeChangesTheVelocityByItsOwnRule) {
  constexpr float kStep = Time::kPhysicsStep;
  auto& body = obj->Add<RigidBody>();
  body.mass = 2;
  // One step with mass 2: a force gains step / 2, an impulse 1 / 2, and the other two modes ignore
  // the mass.
  for (const auto& [mode, gain] : {std::pair(ForceMode::Force, kStep / 2),
                                   {ForceMode::Impulse, 0.5f},
                                   {ForceMode::VelocityChange, 1.0f},
                                   {ForceMode::Acceleration, kStep}}) {
    body.velocity = {};
    G::AddForce(body, 1, 0, mode);
    Step();
    EXPECT_NEAR(body.velocity.x, gain, 1e-4);
  }
}

TEST_F(CompTest, ABoxHoldsItsEdges) {
  auto& box = obj->Add<BoxCollider>();
  box.size = {2, 4};
  box.offset = {1, 0};
  // Centred at 10 + 1 with half sizes 1 and 2, the box spans 10 to 12 across and -2 to 2 up. The
  // corner itself counts as inside.
  EXPECT_TRUE(G::PointInside(box, {10, 0}, {12, -2}));
  EXPECT_FALSE(G::PointInside(box, {10, 0}, {9.9f, 0}));
}

TEST_F(CompTest, RecolouredParticlesKeepTheirFade) {
  auto& system = obj->Add<ParticleSystem>();
  system.colorOverLife = {{0, Color::White()}, {1, Color::Black(0.25f)}};
  G::ReplaceColorOverTime(system, {1, 0, 0, 1});
  EXPECT_EQ(system.colorOverLife[1].color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(CompTest, DigitRowsAreCentredAndTintOnlyTheirPlainGlyphs) {
  const std::vector<Sprite> glyphs(G::kDigitGlyphs.size(), {.bounds = {{-0.5f, -0.5f}, {0.5f, 0.5f}}});
  for (const Sprite& glyph : glyphs) G::digits.push_back(&glyph);

  SceneObject& row = G::CreateDigitsChildren("7 x", 2, true);
  G::SetDigitsColor(row, Color::Black());
  const auto& children = row.Children();
  // Three characters give two children, since the space gets none.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_TRUE(Near(children[0]->position, {-1.2f, 0, 0}));
  EXPECT_TRUE(Near(children[1]->position, {1.2f, -0.32f, 0}));
  EXPECT_EQ(children[0]->Require<SpriteRenderer>().sprite, &glyphs[7]);
  EXPECT_EQ(children[0]->Require<SpriteRenderer>().color, Color::Black());
  EXPECT_EQ(children[1]->Require<SpriteRenderer>().color, Color::White());

  // The list holds addresses of the local glyphs, so it is emptied before they go. Without glyphs,
  // asking for a digit throws.
  G::digits.clear();
  EXPECT_ANY_THROW(G::CreateDigitsChildren(7, 1, false));
}

}  // namespace
