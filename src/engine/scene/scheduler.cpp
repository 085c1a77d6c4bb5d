// Runs methods by name when their time comes, and resumes routines.
#include "engine/scene/scheduler.h"

#include <algorithm>
#include <vector>

#include "engine/scene/guard.h"

// A negative delay counts as none. The task joins the end of the list, so tasks with equal times
// run in the order they were added.
void Scheduler::Call(Behaviour& owner, const Method& method, float delay) {
  tasks_.push_back({&owner, &method, Time::now_ + std::max(delay, 0.0f), {}});
}

// The first stretch of the routine runs before this returns; tasks_.back() is the task that Call
// has just appended.
void Scheduler::Start(Behaviour& owner, const Method& routine) {
  Call(owner, routine, 0);
  Run(tasks_.back());
}

bool Scheduler::IsPending(const Behaviour& owner, const Method& method) const {
  return std::ranges::any_of(tasks_, [&](const Task& task) { return task.method == &method && task.owner == &owner; });
}

void Scheduler::Cancel(const Behaviour& owner, const Method& method) {
  // Only the owner is cleared, because the task may be the very one that is running. The next
  // RunDue erases it.
  for (Task& task : tasks_) {
    if (task.method == &method && task.owner == &owner) task.owner = nullptr;
  }
}

void Scheduler::CancelAllCalls(const Behaviour& owner) {
  for (Task& task : tasks_) {
    if (task.owner == &owner && !task.method->routine) task.owner = nullptr;
  }
}

void Scheduler::RunDue() {
  tasks_.remove_if([](const Task& task) { return !task.owner; });
  std::vector<Task*> due;
  for (Task& task : tasks_) {
    if (task.due <= Time::now_) due.push_back(&task);
  }
  std::ranges::stable_sort(due, {}, &Task::due);
  for (Task* task : due) {
    // An earlier task in this pass may have cancelled this one.
    if (task->owner) Run(*task);
  }
}

void Scheduler::Run(Task& task) {
  Behaviour& owner = *task.owner;
  const Method& method = *task.method;
  if (!method.routine) {
    // Cleared before the call, so that the method finds itself no longer pending and may schedule
    // itself anew.
    task.owner = nullptr;
    Guarded(owner, method.name, [&] { (owner.*method.method)(); });
    return;
  }
  Guarded(owner, method.name, [&] {
    if (task.routine.Done()) task.routine = (owner.*method.routine)();
    task.routine.Resume();
  });
  if (task.routine.Done()) {
    task.owner = nullptr;
  } else {
    task.due = Time::now_ + std::max(task.routine.Wait(), kTiny);
  }
}
