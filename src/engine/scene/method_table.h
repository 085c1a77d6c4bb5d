// The methods and routines of a class that can be called by name.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"

class Behaviour;

// const MethodTable& Title::Methods() const {
//   static const MethodTable table(Comp::Methods(), {{"Smoke", &Title::Smoke}, {"Die", &Title::Die}});
//   return table;
// }
class MethodTable {
 public:
  struct Entry {
    template <class T>
    Entry(std::string_view entryName, void (T::*member)())
        : name(entryName), method(static_cast<void (Behaviour::*)()>(member)) {}

    template <class T>
    Entry(std::string_view entryName, Routine (T::*member)())
        : name(entryName), routine(static_cast<Routine (Behaviour::*)()>(member)) {}

    std::string_view name;
    void (Behaviour::*method)() = nullptr;
    Routine (Behaviour::*routine)() = nullptr;
  };

  MethodTable() = default;
  MethodTable(const MethodTable& base, std::initializer_list<Entry> own) : entries_(own) {
    entries_.insert(entries_.end(), base.entries_.begin(), base.entries_.end());
  }

  const Entry* Find(std::string_view name) const {
    for (const Entry& entry : entries_) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }

 private:
  std::vector<Entry> entries_;
};
