// Keeps a hook that throws from stopping the frame.
#pragma once

#include <exception>
#include <string_view>

class Component;

void ReportHookFailure(const Component& component, std::string_view hook, const std::exception& failure);

template <class Call>
void Guarded(const Component& component, std::string_view hook, Call&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    ReportHookFailure(component, hook, failure);
  }
}
