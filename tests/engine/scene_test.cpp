// The order of hooks, the life of objects, and their placement.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/scene/component_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records which hooks, timed calls and routine ticks run, and in what order, and checks the life
// and placement of objects. A Probe adds its object's name and the hook to this shared list, then
// runs whatever function the test has put under that hook in its map, so a test can create,
// destroy or throw from inside a hook. Tests read the list after stepping, as an exact sequence or
// by counting one entry. It outlives a single test, so SetUp clears it before each.
std::vector<std::string> calls;

// Notes each of its hooks as "OBJECT HOOK", and then does what the test has set for that hook.
class Probe : public Behaviour {
 public:
  // Keyed by the word passed to Note, such as "frame" or "ring"; a hook with no entry is just
  // noted.
  std::map<std::string, std::function<void()>> on;
  int number = 0;

  void Load(Fields& fields) override { fields.Read("number", number); }
  void OnCreate() override { Note("create"); }
  void OnFirstFrame() override { Note("first"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnLateFrame() override { Note("late"); }
  void OnDestroyed() override { Note("destroyed"); }

  const MethodTable& Methods() const override {
    // CallAfter and StartRoutine find a method by the names listed here, on top of those of the
    // base class. A name that is in neither, such as "Missing", is logged as an error.
    static const MethodTable table(Behaviour::Methods(), {{"Ring", &Probe::Ring}, {"Tick", &Probe::Tick}});
    return table;
  }

 private:
  void Ring() { Note("ring"); }

  Routine Tick() {
    // The loop has no end of its own; the routine is suspended at the wait and goes on until it is
    // stopped.
    for (;;) {
      Note("tick");
      co_await Seconds(0.25f);
    }
  }

  void Note(const std::string& hook) {
    // The note comes before the test's function, so that function can count the call it is in, and
    // the note stays even if the function throws.
    calls.push_back(Object().name + ' ' + hook);
    if (on.contains(hook)) on[hook]();
  }
};

class SceneTest : public EngineTest {
 protected:
  // A template can name "Probe" only once it is registered.
  SceneTest() { ComponentType::Register<Probe>("Probe"); }

  static Probe& NewProbe(std::string name) { return SceneObject::Create(std::move(name)).Add<Probe>(); }
  static long Count(const std::string& call) { return std::ranges::count(calls, call); }
  void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, RunsAFrameInOrderAndStartsWhatIsBornInIt) {
  Probe& a = NewProbe("a");
  // Without a delay the call still waits for the timed calls of the coming frame, after OnFrame
  // and before OnLateFrame.
  a.CallAfter("Ring");
  a.on["frame"] = [&] {
    // Created inside a frame hook, b gets its create hook at once and its first-frame and late
    // hooks in this frame, but physics and OnFrame are already past. The destroyed a keeps getting
    // hooks until the frame ends.
    NewProbe("b");
    a.Object().Destroy();
  };
  Step();
  EXPECT_THAT(calls, ElementsAre("a create", "a first", "a physics", "a frame", "b create", "b first", "a ring",
                                 "a late", "b late", "a destroyed"));
}

TEST_F(SceneTest, StepsPhysicsByGameTime) {
  NewProbe("a");
  Step(30, 1.0f / 30);
  // 30 frames of 1/30 s are one second, or 60 physics steps of 1/60 s.
  EXPECT_EQ(Count("a physics"), 60);
  Time::scale = 0.5f;
  Step(60);
  // 60 frames at half speed are half a second of game time, which adds 30 steps.
  EXPECT_EQ(Count("a physics"), 90);
  Step(1, 5);
  // A cap of 0.1 s halved gives 0.05; scaling 5 s first and capping afterwards would give 0.1.
  EXPECT_FLOAT_EQ(Time::Delta(), 0.05f) << "a long frame is capped, then scaled";
}

TEST_F(SceneTest, AComponentOfAnInactiveObjectWaitsForItsFirstActivation) {
  SceneObject& parent = SceneObject::Create();
  parent.SetActive(false);
  SceneObject& child = SceneObject::Create("a");
  child.SetParent(&parent);
  child.Add<Probe>();
  Step();
  EXPECT_THAT(calls, IsEmpty());
  // The child is active itself and was held back by its parent, so leaving the parent wakes it at
  // once, without a step.
  child.SetParent(nullptr);
  EXPECT_THAT(calls, ElementsAre("a create"));
}

TEST_F(SceneTest, RefsHoldUntilTheEndOfTheFrameAndNeverComeBack) {
  const Ref<Probe> parent = &NewProbe("parent");
  const Ref<Probe> child = &NewProbe("child");
  child->Object().SetParent(&parent->Object());
  // Even while the child's last hook runs, a Ref to its dying parent must still hold.
  child->on["destroyed"] = [&] { EXPECT_TRUE(parent); };
  parent->Object().Destroy();
  parent->Object().Destroy();
  // The child dies through its parent, which is destroyed twice, and by itself, yet its hook must
  // run once.
  child->Destroy();
  EXPECT_TRUE(child);

  Step();
  // New probes may take the place of the dead ones; an old Ref must stay empty and not lead to a
  // newcomer.
  for (int i = 0; i < 4; ++i) NewProbe("takes a freed slot");
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(Count("child destroyed"), 1);
  EXPECT_THROW(child->Object(), std::logic_error);
}

TEST_F(SceneTest, AHookThatThrowsIsCountedAndTheFrameGoesOn) {
  NewProbe("a").on["frame"] = [] { Instantiate("prefabs/nothing"); };
  NewProbe("b").CallAfter("Missing");
  Step();
  // One error is the throw in a's hook, the other b's call to an unknown method.
  expectedErrors = 2;
  EXPECT_TRUE(Logged("OnFrame on \"a\": there is no template"));
  // One step gives each hook at most one run, so a sum of 2 means that b's frame and a's own late
  // hook both ran after the throw.
  EXPECT_EQ(Count("b frame") + Count("a late"), 2);
}

TEST_F(SceneTest, TimedCallsOutlastInactivityButNotTheirComponent) {
  Probe& asleep = NewProbe("asleep");
  Probe& gone = NewProbe("gone");
  Probe& cancelled = NewProbe("cancelled");
  for (Probe* probe : {&asleep, &gone, &cancelled}) probe->CallAfter("Ring", 0.5f);
  asleep.Object().SetActive(false);
  gone.Destroy();
  cancelled.CancelCalls("Ring");
  // 0.5 s is 30 frames of 1/60 s, so after 29 the call is still pending and the next step makes
  // it.
  Step(29);
  EXPECT_TRUE(asleep.IsCallPending("Ring"));
  Step();
  EXPECT_EQ(Count("asleep ring"), 1);
  EXPECT_EQ(Count("gone ring") + Count("cancelled ring"), 0);
}

TEST_F(SceneTest, ATimedCallMadeByATimedCallWaitsForTheNextFrame) {
  Probe& a = NewProbe("a");
  // If such a call ran in the same frame, this one would renew itself without end and the frame
  // would never finish.
  a.on["ring"] = [&] { a.CallAfter("Ring"); };
  a.CallAfter("Ring");
  Step(3);
  EXPECT_EQ(Count("a ring"), 3);
}

TEST_F(SceneTest, ARoutineStartsAtOnceAndMayStopItself) {
  Probe& a = NewProbe("a");
  a.on["tick"] = [&] {
    if (Count("a tick") == 3) a.StopRoutines("Tick");
  };
  a.StartRoutine("Tick");
  EXPECT_EQ(Count("a tick"), 1);
  // Cancelling timed calls leaves routines alone.
  a.CancelAllCalls();
  // Ticks fall at 0, 0.25 and 0.5 s, so 0.3 s in there are two. The third one stops the routine
  // from inside itself.
  RunFor(0.3f);
  EXPECT_EQ(Count("a tick"), 2);
  RunFor(2);
  EXPECT_EQ(Count("a tick"), 3);
}

TEST_F(SceneTest, ARegistryMayChangeWhileItIsWalked) {
  Registry<Probe> all;
  Probe& leaver = NewProbe("leaves");
  Probe& dier = NewProbe("dies");
  for (Probe* probe : {&NewProbe("first"), &dier, &leaver, &NewProbe("last")}) all.Add(probe);
  dier.Destroy();
  Step();

  std::vector<std::string> met;
  for (Probe& probe : all) {
    met.push_back(probe.Object().name);
    // Removal takes effect within the walk: the leaver is gone before its turn. On the second
    // round it is removed again, which must do no harm.
    all.Remove(&leaver);
    for (int i = 0; i < 10; ++i) all.Add(&NewProbe("joins"));
  }
  EXPECT_THAT(met, ElementsAre("first", "last"));
  // First and last remain, and each of the two rounds added ten that the walk did not visit: 2 +
  // 20. The dead one is not counted.
  EXPECT_EQ(all.Count(), 22);
}

// Get remembers its answers, misses too, so each change to the components must make it ask again.
TEST_F(SceneTest, GetFindsTheFirstComponentThatIsLeftAsComponentsComeAndGo) {
  SceneObject& object = SceneObject::Create();
  EXPECT_EQ(object.Get<Probe>(), nullptr);
  Probe& first = object.Add<Probe>();
  EXPECT_EQ(object.Get<Probe>(), &first);
  EXPECT_EQ(object.Get<Behaviour>(), &first) << "a base finds the same component";
  Probe& second = object.Add<Probe>();
  EXPECT_EQ(object.Get<Probe>(), &first);

  first.Destroy();
  EXPECT_EQ(object.Get<Probe>(), &first) << "until the end of the frame";
  Step();
  EXPECT_EQ(object.Get<Probe>(), &second);
  EXPECT_EQ(object.Get<Behaviour>(), &second);
  second.Destroy();
  Step();
  EXPECT_EQ(object.Get<Behaviour>(), nullptr);
}

TEST_F(SceneTest, ChangingParentKeepsTheWorldPlacementAtAnyScale) {
  // The last scale cannot be divided out, so there the result need only be finite. For 0.6 the
  // child's offset (3, 3) is turned back by 90 degrees to (3, -3) and divided, giving a local (5,
  // -5).
  for (const Vec3& scale : {Vec3(0.6f, 0.6f, 1), Vec3(-2, 3, 1), Vec3(0, 1, 0)}) {
    SceneObject& parent = SceneObject::Create();
    parent.position = {1, 2, 3};
    parent.angle = 90;
    parent.scale = scale;
    SceneObject& child = SceneObject::Create();
    child.position = {4, 5, 6};
    child.SetParent(&parent);

    EXPECT_TRUE(std::isfinite(glm::length(child.WorldPosition() + child.WorldScale())));
    if (scale.x == 0) continue;
    EXPECT_LT(glm::distance(child.WorldPosition(), Vec3(4, 5, 6)), 1e-4f);
    EXPECT_LT(glm::distance(child.WorldScale(), Vec3(1)), 1e-4f);
    EXPECT_EQ(child.WorldAngle(), 0);
  }
}

TEST_F(SceneTest, ATemplateIsBuiltWholeBeforeItsHooksAndReportsAMisspeltField) {
  const auto description = nlohmann::ordered_json::parse(R"({
    "layer": 9,
    "components": {"Probe": {"number": 7, "nubmer": 8}},
    "children": {
      "awake": {"position": [1, 2], "components": {"Probe": [{}, {"enabled": false}]}},
      "asleep": {"active": false, "layer": 2, "components": {"Probe": {}}}
    }
  })");
  const SceneObject& copy = ObjectTemplate("root", description).Instantiate();
  expectedErrors = 1;
  EXPECT_TRUE(Logged("\"nubmer\" is unknown"));
  // Children get their create hook before the root. A disabled component gets it too, but one on
  // an inactive object does not.
  EXPECT_THAT(calls, ElementsAre("awake create", "awake create", "root create"));
  EXPECT_EQ(copy.Require<Probe>().number, 7);
  // A child without a layer of its own takes its parent's.
  EXPECT_EQ(copy.Child("awake").layer, 9);
  EXPECT_EQ(copy.Child("asleep").layer, 2);
  Step();
  // Both probes on "awake" were created, but just the enabled one gets frames.
  EXPECT_EQ(Count("awake frame"), 1);
}

}  // namespace
