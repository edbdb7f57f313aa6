# The WebAssembly build's libraries, under the same target names as cmake/Dependencies.cmake gives
# the desktop build, so the modules' CMakeLists.txt are the same for both. scripts/build-web-libs
# builds them from Debian's source packages and writes DUSKVEIL_WASM_LIBS, the file that says
# where each one is (see `make web`).
if(NOT DUSKVEIL_WASM_LIBS OR NOT EXISTS "${DUSKVEIL_WASM_LIBS}")
  message(FATAL_ERROR "DUSKVEIL_WASM_LIBS does not name the file scripts/build-web-libs writes; "
                      "build the browser version with `make web`")
endif()
include("${DUSKVEIL_WASM_LIBS}")

# A library folder of build-web-libs: include/ (and extra folders under it) and lib/lib<NAME>.a.
# Not SYSTEM: emscripten's own include path holds old SDL headers of the same names, which must
# lose against these.
function(duskveil_wasm_library target prefix)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDE_SUBDIRS;DEPS" ${ARGN})
  set(includes "${prefix}/include")
  foreach(sub ${W_INCLUDE_SUBDIRS})
    list(APPEND includes "${prefix}/include/${sub}")
  endforeach()
  set(libs)
  foreach(lib ${W_LIBS})
    list(APPEND libs "${prefix}/lib/lib${lib}.a")
  endforeach()
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES
    IMPORTED_NO_SYSTEM ON
    INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs};${W_DEPS}")
endfunction()

duskveil_wasm_library(SDL2::SDL2 "${DUSKVEIL_WASM_SDL2}" LIBS SDL2 INCLUDE_SUBDIRS SDL2)
# SDL's browser code calls these helpers of emscripten's JavaScript library, which are left out
# unless asked for (emscripten's own SDL2 port asks the same).
set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_LINK_OPTIONS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/src/engine/app/web/sdl2-js-library.json")
duskveil_wasm_library(freetype "${DUSKVEIL_WASM_FREETYPE}" LIBS freetype INCLUDE_SUBDIRS freetype2)
duskveil_wasm_library(harfbuzz "${DUSKVEIL_WASM_HARFBUZZ}" LIBS harfbuzz INCLUDE_SUBDIRS harfbuzz DEPS freetype)
duskveil_wasm_library(SDL2_ttf::SDL2_ttf "${DUSKVEIL_WASM_SDL2_TTF}" LIBS SDL2_ttf INCLUDE_SUBDIRS SDL2
  DEPS harfbuzz freetype SDL2::SDL2)
duskveil_wasm_library(SDL2_mixer::SDL2_mixer "${DUSKVEIL_WASM_SDL2_MIXER}" LIBS SDL2_mixer INCLUDE_SUBDIRS SDL2
  DEPS SDL2::SDL2)
duskveil_wasm_library(box2d::box2d "${DUSKVEIL_WASM_BOX2D}" LIBS box2d)
duskveil_wasm_library(SQLite::SQLite3 "${DUSKVEIL_WASM_SQLITE}" LIBS sqlite3)
foreach(lib Recast Detour DetourCrowd)
  duskveil_wasm_library(recast::${lib} "${DUSKVEIL_WASM_RECAST}" LIBS ${lib} INCLUDE_SUBDIRS recastnavigation)
endforeach()

# Header-only Debian packages, through the folder of links build-web-libs makes.
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11 tweeny stb)
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
    "${DUSKVEIL_WASM_HEADERS};${DUSKVEIL_WASM_HEADERS}/stb")
endforeach()

# WebGL2 takes the place of libepoxy's desktop GL.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
set_target_properties(PkgConfig::EPOXY PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_SOURCE_DIR}/src/engine/app/web/include"
  INTERFACE_LINK_OPTIONS "-sMIN_WEBGL_VERSION=2;-sMAX_WEBGL_VERSION=2")

# Emscripten's C library brings the threads the desktop build asks for (there are none here).
add_library(Threads::Threads INTERFACE IMPORTED)

# There is no libcurl in the browser: the analytics module's poster answers without it
# (HttpPost.cpp), and this empty target stands where the desktop build names the library.
add_library(CURL::libcurl INTERFACE IMPORTED)
