// What a window procedure that subclasses controls keeps for each control:
// the procedure the control had and what else the subclass needs. It is
// found at every message the control gets, so it is kept in the program's own
// memory: a window property (GetPropW) is a question to the server under Wine,
// 10 to 40 microseconds each, and a list of a hundred items filled anew, or a
// control shown or hidden, passes several messages through each subclass.
#pragma once

#include <windows.h>

#include <mutex>
#include <unordered_map>
#include <utility>

namespace qiv {

template <typename Data>
class SubclassData {
 public:
  // The data of `window`, or nullptr. It stays where it is until remove().
  Data* find(HWND window) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = data_.find(window);
    return it == data_.end() ? nullptr : &it->second;
  }
  // A window handle used again after its window was destroyed without a
  // word to the subclass takes the new data.
  Data& add(HWND window, Data data) {
    std::lock_guard<std::mutex> lock(mutex_);
    return data_.insert_or_assign(window, std::move(data)).first->second;
  }
  void remove(HWND window) {
    std::lock_guard<std::mutex> lock(mutex_);
    data_.erase(window);
  }

 private:
  std::mutex mutex_;
  std::unordered_map<HWND, Data> data_;  // its elements do not move when it grows
};

}  // namespace qiv
