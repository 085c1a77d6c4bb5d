// Notes the signals that ask the program to end, and does nothing else while one is being handled.
#include "engine/platform/quit_signals.h"

#include <array>
#include <csignal>
#include <cstdlib>

namespace {

constexpr std::array kQuitSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM};

volatile std::sig_atomic_t caught = 0;

extern "C" void Note(int signal) { caught = signal; }

}  // namespace

void QuitSignals::Catch() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART, so that a read of standard input returns, and the program sees the signal.
  action.sa_flags = 0;
  for (const int signal : kQuitSignals) sigaction(signal, &action, nullptr);
  // A log that nobody reads any more, such as a pager that has been closed, is no reason to end: its writes fail.
  std::signal(SIGPIPE, SIG_IGN);
}

int QuitSignals::Caught() { return caught; }

void QuitSignals::EndAsCaught() {
  const int signal = caught;
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  // A signal that is blocked here still ends the program with a failure.
  std::_Exit(EXIT_FAILURE);
}
