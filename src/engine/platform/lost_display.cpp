// Xlib's handler for a connection that is gone. Xlib ends the process as soon as the handler returns, so the handler
// ends it itself, once the last words are said.
#include "engine/platform/lost_display.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <utility>

#include "engine/core/log.h"

namespace {

std::function<void()> lastWords;

int OnLost(Display* /*display*/) {
  Log::Print("the display is gone, so the game ends");
  // Should the last words touch the display again, this is called again, and ends at once.
  if (const std::function<void()> words = std::exchange(lastWords, {})) words();
  // Not exit: what would tidy up on the way out would use the display that is gone.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void LostDisplay::WhenLost(std::function<void()> words) {
  lastWords = std::move(words);
  XSetIOErrorHandler(OnLost);
}
