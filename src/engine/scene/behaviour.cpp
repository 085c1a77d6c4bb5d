// Turns the names of timed calls and routines into work for the scheduler.
#include "engine/scene/behaviour.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace {

// Finds a named method in the behaviour's own table and passes its entry to the current scene's
// scheduler, which holds the pending work. Requests to run something go through Lookup, which logs
// an unknown name and runs nothing. Queries and cancellations search the table directly, so there
// an unknown name passes silently.
Scheduler& Tasks() { return Scene::Current().GetScheduler(); }

const MethodTable::Entry* Lookup(const Behaviour& behaviour, std::string_view name) {
  const MethodTable::Entry* entry = behaviour.Methods().Find(name);
  if (!entry) {
    Log::Error(fmt::format("{} on \"{}\" has no method {}", behaviour.TypeName(), behaviour.Object().name, name));
  }
  return entry;
}

}  // namespace

// A class that does not override this has no names to offer, so its CallAfter and StartRoutine
// only log errors.
const MethodTable& Behaviour::Methods() const {
  static const MethodTable none;
  return none;
}

void Behaviour::CallAfter(std::string_view method, float delay) {
  if (const auto* entry = Lookup(*this, method)) Tasks().Call(*this, *entry, delay);
}

bool Behaviour::IsCallPending(std::string_view method) const {
  const auto* entry = Methods().Find(method);
  return entry && Tasks().IsPending(*this, *entry);
}

void Behaviour::CancelCalls(std::string_view method) {
  if (const auto* entry = Methods().Find(method)) Tasks().Cancel(*this, *entry);
}

void Behaviour::CancelAllCalls() { Tasks().CancelAllCalls(*this); }

void Behaviour::StartRoutine(std::string_view routine) {
  if (const auto* entry = Lookup(*this, routine)) Tasks().Start(*this, *entry);
}

void Behaviour::StopRoutines(std::string_view routine) { CancelCalls(routine); }
