# Targets made from whole folders.

function(glob_sources result path)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${path} OR NOT path MATCHES "\\.cpp$")
    set(path ${path}/*.cpp)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${path})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_folder(<target> <folder> [EXCLUDE <regex>]): an object library of every source below the folder.
function(add_folder target folder)
  cmake_parse_arguments(ARG "" EXCLUDE "" ${ARGN})
  glob_sources(sources ${folder})
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  add_library(${target} OBJECT ${sources})
endfunction()

# add_program(<target> <folder or file> LINKS <targets>...)
function(add_program target path)
  cmake_parse_arguments(ARG "" "" LINKS ${ARGN})
  glob_sources(sources ${path})
  if(sources)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_LINKS})
  endif()
endfunction()
