# The cooker, and the target that makes every build cook content/ into its own content folder.

pkg_check_modules(COOK REQUIRED librsvg-2.0 fluidsynth espeak-ng)
set(FLITE_LIBRARIES flite_cmu_us_slt flite_usenglish flite_cmulex flite)  # it has no pkg-config file

add_folder(cook tools/cook EXCLUDE "^tools/cook/main\\.cpp$")
target_link_libraries(cook PUBLIC ${COOK_LIBRARIES} ${FLITE_LIBRARIES})
target_include_directories(cook PUBLIC tools)
target_include_directories(cook SYSTEM PRIVATE ${ENGINE_INCLUDE_DIRS} ${COOK_INCLUDE_DIRS})
target_compile_options(cook PRIVATE ${ENGINE_OPTIMISATION})
target_precompile_headers(cook REUSE_FROM engine)

add_program(clubtown-cook tools/cook/main.cpp LINKS cook engine)

# The cooker finds out by itself what changed. All presets share one cache, so a sanitized cooker only collects what
# the quick one made; the leaks that it would report are the one-time tables of the drawing and sound libraries.
add_custom_target(content ALL
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:clubtown-cook>
          --content ${CMAKE_SOURCE_DIR}/content --out ${CMAKE_BINARY_DIR}/content
  DEPENDS clubtown-cook
  COMMENT "Cooking content")
