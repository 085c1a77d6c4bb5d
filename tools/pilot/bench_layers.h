// The yardstick of a drawn frame: translucent pictures over the whole view.
#pragma once

#include <memory>

class Engine;

// Draws into the engine's own window, so that it can be timed between two of the game's frames, under the same load
// of the machine as they are.
class LayerYardstick {
 public:
  LayerYardstick(Engine& engine, int layers);
  ~LayerYardstick();

  // What a frame of just the layers costs, from the clear to the last pixel.
  double Milliseconds();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
