// A list of live things, in the order they joined, that may change while it is walked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/scene/ref.h"

// `for (Enemy& enemy : Enemy::all)` skips what has left or died, and never meets what joins during the walk.
template <class T>
class Registry {
 public:
  class Iterator {
   public:
    explicit Iterator(Registry& registry) : registry_(registry), end_(registry.entries_.size()) {
      ++registry_.walkers_;
      SkipGaps();
    }
    Iterator(const Iterator&) = delete;
    Iterator& operator=(const Iterator&) = delete;
    ~Iterator() {
      if (--registry_.walkers_ == 0 && sawGap_) registry_.CloseGaps();
    }

    T& operator*() const { return *registry_.entries_[index_]; }
    bool operator==(std::default_sentinel_t) const { return index_ == end_; }
    void operator++() {
      ++index_;
      SkipGaps();
    }

   private:
    void SkipGaps() {
      for (; index_ < end_ && !registry_.entries_[index_]; ++index_) sawGap_ = true;
    }

    Registry& registry_;
    std::size_t index_ = 0;
    std::size_t end_;
    bool sawGap_ = false;
  };

  Iterator begin() { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  void Add(T* entry) {
    // A list that nobody ever walks must not grow for ever.
    if (walkers_ == 0 && entries_.size() == entries_.capacity()) CloseGaps();
    entries_.emplace_back(entry);
  }

  // Harmless for something that is not in the list.
  void Remove(const T* entry) {
    for (Ref<T>& candidate : entries_) {
      if (candidate.Get() == entry) candidate = nullptr;
    }
  }

  void Clear() { std::ranges::fill(entries_, nullptr); }

  bool Contains(const T* entry) const { return entry && std::ranges::count(entries_, entry, &Ref<T>::Get) > 0; }
  int Count() const { return static_cast<int>(std::ranges::count_if(entries_, &Ref<T>::Get)); }
  bool Empty() const { return !First(); }

  T* First() const {
    const auto found = std::ranges::find_if(entries_, &Ref<T>::Get);
    return found == entries_.end() ? nullptr : found->Get();
  }

 private:
  void CloseGaps() {
    std::erase_if(entries_, [](const Ref<T>& entry) { return !entry; });
  }

  std::vector<Ref<T>> entries_;
  int walkers_ = 0;
};
