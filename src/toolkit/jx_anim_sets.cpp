// The built-in frame sets of JxAnim.
#include "toolkit/jx_anim.h"

namespace {

// `index` is the frame number, at 60 frames a second for a time speed of 1. `r` is in degrees, and
// `x` and `y` are the scale.
struct KeyFrame {
  int index;
  float r;
  float x;
  float y;
};

// Fills the frames between keys in equal steps.
std::vector<JxAnim::Frame> Between(std::initializer_list<KeyFrame> keys) {
  // Needs at least one key, and indices that start at 0 and rise; then each key lands on the frame
  // of its own index, and the result has one frame more than the last index.
  std::vector<JxAnim::Frame> frames;
  // The first key is also the first `to`, so it meets itself, adds no frames between, and is
  // pushed once.
  KeyFrame from = *keys.begin();
  for (const KeyFrame& to : keys) {
    for (int i = from.index + 1; i < to.index; ++i) {
      // Between keys 1 and 4 of Reveal, frames 2 and 3 get t = 1/3 and 2/3. Frame 2 is therefore
      // at about -8.48 degrees.
      const float t = static_cast<float>(i - from.index) / static_cast<float>(to.index - from.index);
      frames.push_back({ClampedLerp(from.r, to.r, t), ClampedLerp(Vec2(from.x, from.y), Vec2(to.x, to.y), t)});
    }
    frames.push_back({to.r, {to.x, to.y}});
    from = to;
  }
  return frames;
}

}  // namespace

// One entry for each frame, 24 in all or 0.4 seconds. The object grows from a fifth of its size,
// stretches wide, then tall, and settles. JxAnim leaves the object as the last frame has it, so
// the closing 1, 1 is what restores the base scale.
const std::vector<JxAnim::Frame> JxAnim::JellyAppear{
    {0, {0.191f, 0.191f}},
    {0, {0.3953978f, 0.3931489f}},
    {0, {0.5997956f, 0.5952979f}},
    {0, {0.8041934f, 0.7974468f}},
    {0, {1.008591f, 0.9995958f}},
    {0, {1.093415f, 1}},
    {0, {1.178f, 1}},
    {0, {1.262585f, 1}},
    {0, {1.34682f, 1.000103f}},
    {0, {1.25682f, 1.051436f}},
    {0, {1.16682f, 1.102769f}},
    {0, {1.07682f, 1.154103f}},
    {0, {0.9868199f, 1.205436f}},
    {0, {0.8968199f, 1.256769f}},
    {0, {0.807135f, 1.307807f}},
    {0, {0.8746012f, 1.211606f}},
    {0, {0.9420675f, 1.115404f}},
    {0, {1.009534f, 1.019202f}},
    {0, {1.077f, 0.923f}},
    {0, {1.064167f, 0.9358333f}},
    {0, {1.051333f, 0.9486666f}},
    {0, {1.0385f, 0.9615f}},
    {0, {1.025667f, 0.9743333f}},
    {0, {1, 1}},
};

// The same wobble from full size, for an object that is already showing. Its 20 frames take a
// third of a second and end on the base scale.
const std::vector<JxAnim::Frame> JxAnim::JellyTap{
    {0, {1.009f, 1}},
    {0, {1.093458f, 1.034983f}},
    {0, {1.177916f, 1.069965f}},
    {0, {1.262373f, 1.104948f}},
    {0, {1.346831f, 1.13993f}},
    {0, {1.25718f, 1.167944f}},
    {0, {1.16718f, 1.195944f}},
    {0, {1.07718f, 1.223944f}},
    {0, {0.98718f, 1.251944f}},
    {0, {0.89718f, 1.279944f}},
    {0, {0.80718f, 1.307944f}},
    {0, {0.85191f, 1.243962f}},
    {0, {0.89691f, 1.179795f}},
    {0, {0.94191f, 1.115628f}},
    {0, {0.98691f, 1.051462f}},
    {0, {1.03191f, 0.987295f}},
    {0, {1.07691f, 0.9231282f}},
    {0, {1.057769f, 0.9422308f}},
    {0, {1.0385f, 0.9615f}},
    {0, {1, 1}},
};

// Grows slowly to half size, then jumps to full size between the neighbouring keys 55 and 56. The
// rest is a wobble that dies down, for 104 frames in all.
const std::vector<JxAnim::Frame> JxAnim::Portal = Between({
    {0, 0, 0.041f, 0.049f},
    {30, 0, 0.2f, 0.21f},
    {55, 0, 0.5f, 0.5f},
    {56, 0, 1, 1},
    {64, 0, 1.295926f, 0.8780304f},
    {74, 0, 0.8970361f, 1.343957f},
    {84, 0, 1.08f, 0.93f},
    {94, 0, 0.98f, 1.03f},
    {103, 0, 1, 1},
});

// Both axes scale alike. The angle swings past zero to about 0.45 degrees at frame 26 and returns,
// so the object ends on its base angle and scale.
const std::vector<JxAnim::Frame> JxAnim::Reveal = Between({
    {0, -16.61f, 0.653f, 0.653f},
    {1, -10.15713f, 0.7878072f, 0.7878072f},
    {4, -5.117134f, 0.8930978f, 0.8930978f},
    {9, -1.747459f, 0.9634938f, 0.9634938f},
    {17, -0.03678894f, 0.9992313f, 0.9992313f},
    {18, 0.08724213f, 1.001823f, 1.001823f},
    {26, 0.4452667f, 1.009302f, 1.009302f},
    {40, 0.1701813f, 1.003555f, 1.003555f},
    {46, 0.0425415f, 1.000889f, 1.000889f},
    {47, 0, 1, 1},
});

// Squeezes the width alone and does not restore it: the object is left at 0.327 of its base width.
const std::vector<JxAnim::Frame> JxAnim::Test = Between({
    {0, 0, 1, 1},
    {28, 0, 0.3718666f, 1},
    {29, 0, 0.327f, 1},
});

// The turn is complete at frame 41 and is kept to the end, while the scale goes on to swing around
// 1. The object gets its base scale back but stays turned by -19.73 degrees.
const std::vector<JxAnim::Frame> JxAnim::Unlock = Between({
    {0, 0, 0.173f, 0.173f},
    {6, -0.5105591f, 0.2006629f, 0.2006629f},
    {11, -1.909836f, 0.2764778f, 0.2764778f},
    {20, -8.433044f, 0.6299146f, 0.6299146f},
    {27, -15.43079f, 1.009063f, 1.009063f},
    {33, -18.7f, 1.185f, 1.185f},
    {40, -19.72977f, 1.241987f, 1.241987f},
    {41, -19.73f, 1.238509f, 1.238509f},
    {47, -19.73f, 1.16f, 1.16f},
    {54, -19.73f, 0.9947798f, 0.9947798f},
    {60, -19.73f, 0.86f, 0.86f},
    {66, -19.73f, 0.816f, 0.816f},
    {72, -19.73f, 0.865f, 0.865f},
    {78, -19.73f, 0.975f, 0.975f},
    {82, -19.73f, 0.9999955f, 0.9999955f},
    {94, -19.73f, 0.973001f, 0.973001f},
    {106, -19.73f, 1, 1},
});

// Only the height and the angle change. From frame 74 on the picture practically holds still,
// which keeps the run alive for 35 more frames. It ends turned and at 0.795 of its height.
const std::vector<JxAnim::Frame> JxAnim::UnlockAnimation = Between({
    {0, 0, 1, 0.065f},
    {14, -2.4f, 1, 0.24f},
    {42, -13.05f, 1, 1.01f},
    {56, -15.45f, 1, 1.18151f},
    {57, -15.45f, 1, 1.043048f},
    {74, -15.45f, 1, 0.7950003f},
    {109, -15.45f, 1, 0.795f},
});

// Must stay below the sets. Statics in one file are built in order, and each span takes its
// vector's data and size as they are at that moment.
const std::map<std::string_view, JxAnim::Frames> JxAnim::sets{
    {"JellyAppear", JellyAppear},
    {"JellyTap", JellyTap},
    {"Portal", Portal},
    {"Reveal", Reveal},
    {"Test", Test},
    {"Unlock", Unlock},
    {"UnlockAnimation", UnlockAnimation},
};
