// The timed calls and the waiting routines of a scene.
#pragma once

#include <list>

#include "engine/scene/behaviour.h"

class Scheduler {
 public:
  using Method = MethodTable::Entry;

  void Call(Behaviour& owner, const Method& method, float delay);
  void Start(Behaviour& owner, const Method& routine);

  bool IsPending(const Behaviour& owner, const Method& method) const;
  void Cancel(const Behaviour& owner, const Method& method);
  void CancelAllCalls(const Behaviour& owner);

  // Runs what is due, earliest first. What that schedules in turn waits for the next frame.
  void RunDue();

 private:
  struct Task {
    Ref<Behaviour> owner;  // null once the task is over
    const Method* method;
    double due;
    Routine routine;
  };

  static void Run(Task& task);

  // A task may be cancelled, and others added, while it runs; so tasks never move, and only RunDue erases them.
  std::list<Task> tasks_;
};
