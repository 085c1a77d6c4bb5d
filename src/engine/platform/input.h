// Fingers, keys and the mouse, as they stand throughout one frame.
#pragma once

#include <vector>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // pixels from the top left of the view
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// Keys go by their position on a US keyboard, whatever is printed on them.
enum class Key { None, W, A, S, D, Q, E, R, F, Space };

namespace Input {

// In the order they came down. A finger is listed from its Began frame to its Ended one, which is always later.
const std::vector<Touch>& Touches();

bool KeyHeld(Key key);
bool KeyWentDown(Key key);

// The left button is also the finger of this id.
inline constexpr int kMouseFinger = -1;
bool MouseHeld();
bool MouseWentDown();
Vec2 MousePosition();

// What the window, the pilot or a test reports. It shows from the next frame on.
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id);
void CancelFingers();
void SetKey(Key key, bool held);

void BeginFrame();
void Reset();

}  // namespace Input
