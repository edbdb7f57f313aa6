# One static library per folder of src/engine and src/game, built from every
# .cpp in that folder (and its subfolders). Each module's CMakeLists.txt names
# only what it links against, so adding a source file needs no CMake edit.
function(duskveil_module name dir)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test folder, from every .cpp in it.
function(duskveil_tests name dir)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src" "${CMAKE_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    DUSKVEIL_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
    DUSKVEIL_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  # Each build tree has its own scratch folder, so test runs of two clones at once never share
  # the fixed folder names some tests use.
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/test-tmp")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=1;TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp/")
endfunction()

function(duskveil_bench name)
  add_executable(${name} ${ARGN})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${name} PRIVATE DUSKVEIL_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content")
endfunction()
