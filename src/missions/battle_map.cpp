// Dims the world behind the map, and makes its nodes wobble when tapped.
#include "missions/battle_map.h"

#include "toolkit/black_fade.h"
#include "toolkit/jx_anim.h"
#include "toolkit/layers.h"
#include "toolkit/upcalls.h"

namespace {

constexpr float kDimmerDepth = -800;
constexpr float kMapDepth = -900;

}  // namespace

void BattleMap::OnFirstFrame() {
  fade = &BlackFade::Create(kDimmerDepth);
  G::SetLayer_r(fade->Object(), G::layer_default);
  Object().position = {G::MainCameraPosition().x, 0, kMapDepth};
}

void BattleMapNode::OnTap(Touch /*touch*/) { JxAnim::Apply(Object(), "JellyTap"); }
