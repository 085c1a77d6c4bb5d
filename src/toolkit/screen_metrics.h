// The size of the main camera's view in world units, as the scene controller measures it.
#pragma once

namespace G {

// At start-up. `ex` and `ey` are half the width and half the height.
inline float screen_width = 0;
inline float screen_height = 0;
inline float screen_ex = 0;
inline float screen_ey = 0;

// At this frame's zoom.
inline float screen_width_curr = 0;
inline float screen_height_curr = 0;
inline float screen_ex_curr = 0;
inline float screen_ey_curr = 0;

}  // namespace G
