// A system library that is loaded on first use and stays. Those that bring dozens of others with them, and that most
// runs never need, would otherwise slow every start.
#pragma once

namespace engine {

// Both members throw std::runtime_error when the library or function is missing.
class SharedLibrary {
 public:
  explicit SharedLibrary(const char* file_name);

  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(Address(name));
  }

 private:
  void* Address(const char* name) const;

  void* _handle;
};

// In a struct whose first member is a SharedLibrary `library`: declares a member that stands for the function.
#define LIBRARY_FUNCTION(name) decltype(::name)* const name = library.Find<decltype(::name)>(#name)

}  // namespace engine
