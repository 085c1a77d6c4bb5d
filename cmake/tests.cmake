# One test program for each folder of tests/. The engine's links the engine alone.

find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

add_library(test-support INTERFACE)
target_include_directories(test-support INTERFACE tests tools)
target_compile_definitions(test-support INTERFACE ROTWALL_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
target_link_libraries(test-support INTERFACE GTest::gmock GTest::gtest_main)

file(GLOB folders CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/*)
# The test in a real window runs on the wall clock, and is for the program that players get.
if(NOT CMAKE_BUILD_TYPE STREQUAL Release)
  list(REMOVE_ITEM folders window)
endif()
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS tests/${folder}/*_test.cpp)
  if(NOT tests)
    continue()
  endif()
  add_executable(${folder}-tests)
  add_folders(${folder}-tests tests/${folder})
  target_link_libraries(${folder}-tests PRIVATE test-support $<IF:$<STREQUAL:${folder},engine>,engine,pilot>)
  add_dependencies(${folder}-tests assets)
  # The real window's tests play on the wall clock, so they run alone: on a busy machine a fight could end before
  # they have seen what they look for.
  set(alone "")
  if(folder STREQUAL window)
    set(alone PROPERTIES RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${folder}-tests TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${alone})
endforeach()

if(TARGET window-tests)
  target_compile_definitions(window-tests PRIVATE
    ROTWALL_PROGRAM="$<TARGET_FILE:rotwall>" ROTWALL_PILOT="$<TARGET_FILE:rotwall-pilot>"
    ROTWALL_CMAKE="${CMAKE_COMMAND}" ROTWALL_BUILD_DIR="${PROJECT_BINARY_DIR}")
  add_dependencies(window-tests rotwall rotwall-pilot)
endif()

# The engine's tests have a few plain assets of their own, so that new art cannot break them.
set(fixtures ${PROJECT_SOURCE_DIR}/tests/engine/assets)
file(GLOB_RECURSE fixture_files CONFIGURE_DEPENDS ${fixtures}/*)
add_custom_command(
  OUTPUT test-assets/templates.json
  COMMAND bake-pictures ${fixtures} test-assets
  COMMAND bake-templates ${fixtures} test-assets
  DEPENDS bake-pictures bake-templates ${fixture_files}
  COMMENT "Baking the engine's test assets")
target_sources(engine-tests PRIVATE test-assets/templates.json)

# The whole game by touch, and a short spell of random touches from a new game and from the safe house.
if(CMAKE_BUILD_TYPE STREQUAL Release)
  add_test(NAME pilot.campaign COMMAND rotwall-pilot campaign --seed 1)
endif()
add_test(NAME pilot.monkey COMMAND rotwall-pilot monkey --seed 1 --minutes 8 --fps uneven --set fastquests=true)
add_test(NAME pilot.monkey-in-the-safe-house COMMAND rotwall-pilot monkey --seed 2 --minutes 8 --set customsave=true)
