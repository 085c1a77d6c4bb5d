// Turns reports that arrive at any time into one state for each frame.
#include "engine/platform/input.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

struct Finger {
  int id;
  Vec2 start;
  Vec2 position;
  bool lifted = false;
  bool canceled = false;
  // Whether a frame has reported it yet, and below, the position that it was last given there.
  bool seen = false;
  Vec2 seenAt;
};

struct State {
  std::vector<Finger> fingers;
  // Reports write these two at any time; only BeginFrame copies them into the frame's own sets.
  std::set<Key> keysHeld;
  std::set<Key> keysStruck;

  // This frame's.
  std::vector<Touch> touches;
  std::set<Key> held;
  std::set<Key> wentDown;
  Vec2 mouse;
};

State state;

Finger* FindHeld(int id) {
  // A lifted finger may still wait for its last touch while its id is already in use again, so it
  // is passed over.
  const auto found = std::ranges::find_if(state.fingers, [id](const Finger& f) { return f.id == id && !f.lifted; });
  return found == state.fingers.end() ? nullptr : &*found;
}

Touch NextTouch(Finger& finger) {
  Touch touch{finger.id, finger.position, TouchPhase::Stationary};
  // A finger's first touch is Began at its start, even if it has since moved or lifted; the rest
  // waits a frame. Down at (10, 10) and moved to (14, 10) before a frame gives Began at (10, 10),
  // then Moved at (14, 10).
  if (!finger.seen) {
    touch = {finger.id, finger.start, TouchPhase::Began};
  } else if (finger.lifted) {
    touch.phase = finger.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  } else if (finger.position != finger.seenAt) {
    touch.phase = TouchPhase::Moved;
  }
  finger.seen = true;
  finger.seenAt = touch.position;
  return touch;
}

const Touch* MouseTouch() {
  const auto found = std::ranges::find_if(
      state.touches, [](const Touch& touch) { return touch.fingerId == Input::kMouseFinger && !touch.IsOver(); });
  return found == state.touches.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return state.touches; }

bool Input::KeyHeld(Key key) { return state.held.contains(key); }

bool Input::KeyWentDown(Key key) { return state.wentDown.contains(key); }

bool Input::MouseHeld() { return MouseTouch() != nullptr; }

bool Input::MouseWentDown() { return MouseHeld() && MouseTouch()->phase == TouchPhase::Began; }

Vec2 Input::MousePosition() { return state.mouse; }

void Input::FingerDown(int id, Vec2 position) {
  // Lifts a finger still held under this id, so that at most one is held per id; the old one still
  // gets its end.
  FingerUp(id);
  state.fingers.push_back({.id = id, .start = position, .position = position});
}

void Input::FingerMove(int id, Vec2 position) {
  if (Finger* finger = FindHeld(id)) finger->position = position;
}

void Input::FingerUp(int id) {
  if (Finger* finger = FindHeld(id)) finger->lifted = true;
}

void Input::CancelFingers() {
  for (Finger& finger : state.fingers) finger.lifted = finger.canceled = true;
}

void Input::SetKey(Key key, bool held) {
  if (!held) {
    // A strike stays noted, so that a quick tap is not lost.
    state.keysHeld.erase(key);
  } else if (key != Key::None && state.keysHeld.insert(key).second) {
    state.keysStruck.insert(key);
  }
}

void Input::BeginFrame() {
  state.touches.clear();
  for (auto finger = state.fingers.begin(); finger != state.fingers.end();) {
    const Touch& touch = state.touches.emplace_back(NextTouch(*finger));
    if (touch.fingerId == kMouseFinger) state.mouse = touch.position;
    // A finger stays until the frame that reports its end, so each end is seen once.
    finger = touch.IsOver() ? state.fingers.erase(finger) : finger + 1;
  }
  // A key that was struck and let go between two frames is held for one.
  state.wentDown = std::exchange(state.keysStruck, {});
  state.held = state.keysHeld;
  state.held.insert(state.wentDown.begin(), state.wentDown.end());
}

// Fingers vanish without an Ended or Canceled touch, and later moves or lifts of them find
// nothing.
void Input::Reset() { state = {}; }
