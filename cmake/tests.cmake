# The tests, in one program that gives each test a process of its own.

find_package(GTest REQUIRED)
pkg_check_modules(WEB_SERVER REQUIRED cpp-httplib libssl)

add_program(clubtown-tests tests LINKS game cook engine GTest::gmock GTest::gtest)
if(TARGET clubtown-tests)
  target_include_directories(clubtown-tests PRIVATE tests tools)
  target_compile_options(clubtown-tests PRIVATE -O0)
  target_precompile_headers(clubtown-tests PRIVATE src/engine/precompiled_game.h <gmock/gmock.h>)
  target_link_libraries(clubtown-tests PRIVATE ${WEB_SERVER_LIBRARIES})
  set_source_files_properties(tests/support/web_server.cpp PROPERTIES COMPILE_OPTIONS "${WEB_SERVER_CFLAGS}")
endif()

# The benchmarks are built only on request: scripts/bench.
find_package(benchmark REQUIRED)

add_program(clubtown-bench bench LINKS game engine benchmark::benchmark)
if(TARGET clubtown-bench)
  set_target_properties(clubtown-bench PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# The cooker's own tests run it.
add_dependencies(clubtown-tests clubtown-cook)
