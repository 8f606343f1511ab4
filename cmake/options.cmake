# Compiler and linker settings shared by every target.

option(CLUBTOWN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

include_directories(src)
add_compile_options(
  -Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers -Werror
  # The standard library of Debian 12 trips this warning inside its own stable_sort.
  -Wno-deprecated-declarations
  -gline-tables-only -gz
  # Fused multiply-adds would make the same seed play differently on another processor.
  -ffp-contract=off
  -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=
  # Lets ccache share precompiled headers between builds.
  "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold -Wl,--as-needed)

# The hot loops are all in the engine; game rules gain nothing from the slower compile of -O2.
add_compile_options(-O1)
set(ENGINE_OPTIMISATION -O2)

if(CLUBTOWN_SANITIZE)
  set(ENGINE_OPTIMISATION -O1)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
