/*
 * Loads a library with dlopen and finds its functions by name; the handle is never closed, so the
 * addresses found stay valid.
 */
#include "engine/platform/shared_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file_name) : _handle(dlopen(file_name, RTLD_LAZY | RTLD_LOCAL)) {
  if (!_handle) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(_handle, name);
  if (!address) throw std::runtime_error(fmt::format("a system library lacks the function {}", name));
  return address;
}

}  // namespace engine
