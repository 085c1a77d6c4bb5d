// Copying, joining and searching lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <stack>
#include <vector>

namespace G {

template <class Array>
auto ToList(const Array& arr) {
  return std::vector(std::begin(arr), std::end(arr));
}

template <class T>
std::vector<T> ShallowCopy(const std::vector<T>& list) {
  return list;
}

// Appends b to a. b is a copy, so a list can be joined to itself.
template <class T>
void Conjoin(std::vector<T>& a, std::vector<T> b) {
  a.insert(a.end(), b.begin(), b.end());
}

template <class Array, class T>
bool Has(const Array& data, const T& thing) {
  return std::find(std::begin(data), std::end(data), thing) != std::end(data);
}

template <class T>
T MiddleElement(const std::vector<T>& list) {
  return list.at(list.size() / 2);
}

// True when it pushed.
template <class T>
bool PushIfNotOnTop(std::stack<T>& stack, const T& elem) {
  if (!stack.empty() && stack.top() == elem) return false;
  stack.push(elem);
  return true;
}

}  // namespace G
