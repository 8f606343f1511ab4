// A list that is dealt out in one shuffled order, round after round. It is shuffled anew only when its size has
// changed by two or more.
#pragma once

#include "framework/utilities/utils.h"

namespace QEL::Utility {

template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  RandomList(std::vector<T> source) : std::vector<T>(std::move(source)) {}

  T Get() {
    const int count = int(this->size());
    if (count == 0) return T();
    if (std::abs(count - last_shuffled) >= 2) {
      Utils::ShuffleThis(*this);
      last_shuffled = count;
      _index = 0;
    }
    _index = (_index + 1) % count;
    return (*this)[_index];
  }
  void ForceShuffle() { last_shuffled = kNever; }
  int index() const { return _index; }  // of the item last given

 private:
  static constexpr int kNever = -3;

  int last_shuffled = kNever, _index = 0;
};

}  // namespace QEL::Utility
