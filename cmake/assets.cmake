# Bakes assets/ into the build folder. Each kind of asset has a baker of its own in tools/bake.

set(BAKED ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

add_library(bake-common STATIC)
add_folders(bake-common tools/bake/common)
target_include_directories(bake-common PUBLIC tools)
target_link_libraries(bake-common PUBLIC fmt::fmt nlohmann_json::nlohmann_json PkgConfig::BAKING)

# Runs `bake-KIND assets BAKED` whenever the baker, or a file that matches one of the patterns, changes.
function(add_baker kind)
  add_executable(bake-${kind} tools/bake/${kind}/main.cpp)
  add_folders(bake-${kind} tools/bake/${kind})
  target_link_libraries(bake-${kind} PRIVATE bake-common)

  list(TRANSFORM ARGN PREPEND assets/ OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${patterns})
  # The list is an input too, so that removing a file bakes again.
  file(CONFIGURE OUTPUT ${kind}.inputs CONTENT "${inputs}")
  add_custom_command(
    OUTPUT ${kind}.baked
    COMMAND bake-${kind} ${PROJECT_SOURCE_DIR}/assets ${BAKED}
    COMMAND ${CMAKE_COMMAND} -E touch ${kind}.baked
    DEPENDS bake-${kind} ${inputs} ${PROJECT_BINARY_DIR}/${kind}.inputs
    COMMENT "Baking ${kind}")
  add_custom_target(baked-${kind} DEPENDS ${kind}.baked)
  add_dependencies(assets baked-${kind})
endfunction()

# What is baked is cached across builds, for as long as the code that made it stays the same. This gives `source` a
# hash of the files that match the patterns, as ROTWALL_BAKER_HASH.
function(hash_baker_code source)
  file(GLOB code CONFIGURE_DEPENDS ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${code})
  foreach(file IN LISTS code)
    file(SHA1 ${file} hash)
    string(SHA1 total "${total}${hash}")
  endforeach()
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS ROTWALL_BAKER_HASH="${total}")
endfunction()

set(ICON ${PROJECT_SOURCE_DIR}/assets/sprites/ui/app_icon.svg)
add_custom_command(
  OUTPUT ${BAKED}/icon.png
  COMMAND rsvg-convert --width 256 --output ${BAKED}/icon.png ${ICON}
  DEPENDS ${ICON}
  COMMENT "Baking the icon")
add_custom_target(baked-icon DEPENDS ${BAKED}/icon.png)
add_dependencies(assets baked-icon)

add_baker(templates templates/*.json scene.json)

add_baker(pictures sprites/*.svg figures/*.svg figures/*.json shaders/*.frag)
find_file(TYPEFACE Dosis-ExtraBold.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/dosis OTF REQUIRED)
target_include_directories(bake-pictures PRIVATE src)
# It walks every pixel of the game, which is too slow unoptimised.
target_compile_options(bake-pictures PRIVATE -O2)
set_property(SOURCE tools/bake/pictures/main.cpp PROPERTY COMPILE_DEFINITIONS ROTWALL_TYPEFACE="${TYPEFACE}")
hash_baker_code(tools/bake/pictures/cache.cpp
  src/engine/render/baked_picture.h tools/bake/pictures/bitmap.* tools/bake/pictures/cache.*
  tools/bake/pictures/drawing.* tools/bake/pictures/tiling.*)

add_baker(sounds sounds/*.json music/*.score)
find_file(INSTRUMENTS MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)
find_file(NOISES FluidR3_GS.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
find_program(SPEAKER espeak-ng REQUIRED)
target_compile_options(bake-sounds PRIVATE -O2)
target_compile_definitions(bake-sounds PRIVATE
  ROTWALL_INSTRUMENTS="${INSTRUMENTS}" ROTWALL_NOISES="${NOISES}" ROTWALL_SPEAKER="${SPEAKER}")
hash_baker_code(tools/bake/sounds/main.cpp tools/bake/sounds/*)
