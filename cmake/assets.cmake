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

# Baked pictures are cached across builds, for as long as the code that made them stays the same.
set(picture_code src/engine/render/baked_picture.h)
foreach(name bitmap cache drawing tiling)
  list(APPEND picture_code tools/bake/pictures/${name}.cpp)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${picture_code})
foreach(file IN LISTS picture_code)
  file(SHA1 ${PROJECT_SOURCE_DIR}/${file} hash)
  string(SHA1 baker_hash "${baker_hash}${hash}")
endforeach()
set_property(SOURCE tools/bake/pictures/cache.cpp PROPERTY COMPILE_DEFINITIONS ROTWALL_BAKER_HASH="${baker_hash}")
