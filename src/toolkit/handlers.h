// What a widget calls when it fires: no function, one, or several in turn.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class Comp;

// `=` replaces the functions and `+=` adds to them. Calling it while it is empty does nothing.
template <class Sender>
class Handlers {
 public:
  Handlers() = default;
  Handlers(std::nullptr_t) {}

  template <class Function>
  requires(!std::same_as<Function, Handlers> && std::invocable<Function&, Sender&>) Handlers(Function function) {
    functions_.emplace_back(std::move(function));
  }

  Handlers& operator+=(Handlers more) {
    functions_.insert(functions_.end(), more.functions_.begin(), more.functions_.end());
    return *this;
  }

  explicit operator bool() const { return !functions_.empty(); }

  void operator()(Sender& sender) const {
    // A copy, since a function may replace the handlers that it is one of.
    const auto functions = functions_;
    for (const auto& function : functions) function(sender);
  }

 private:
  std::vector<std::function<void(Sender&)>> functions_;
};

namespace G {

using callback = Handlers<Comp>;

}  // namespace G
