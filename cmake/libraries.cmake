# The system libraries behind the engine. Game code sees only glm and fmt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ENGINE REQUIRED
  sdl2 x11 glesv2 egl freetype2 harfbuzz box2d bullet openal sndfile sqlite3 pugixml yaml-cpp libzip
  libzstd libpng libcurl libcrypto stb fmt)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE ${ENGINE_LIBRARIES})
