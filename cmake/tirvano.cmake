# Helpers shared by every folder's CMakeLists.txt.
get_filename_component(TV_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# tv_library(NAME SOURCES... [LINKS libs...])
# A library of one subsystem. Headers are included as "folder/file.h" from the
# project root; a library sees another only by linking it.
function(tv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${TV_ROOT})
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
endfunction()

# tv_test(NAME SOURCES... LINKS libs... [LABELS label])
# One GoogleTest program; its cases are registered with ctest one by one so
# that `ctest -j` runs them in parallel.
function(tv_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} tv_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  set(labels)
  if(ARG_LABELS)
    set(labels LABELS ${ARG_LABELS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "TV_TEST_DATA=${TV_ROOT}/tests" ${labels})
endfunction()
