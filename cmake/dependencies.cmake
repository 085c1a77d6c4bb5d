# The libraries, all from packages.txt.

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(RUNTIME REQUIRED IMPORTED_TARGET sdl2 x11 glesv2 freetype2 stb libzstd openal sndfile)
pkg_check_modules(BAKING REQUIRED IMPORTED_TARGET librsvg-2.0 pugixml freetype2 stb libzstd fluidsynth)
