# The WebAssembly build (Emscripten's toolchain file): the calculation, the
# conversions and the commands, their tests run by node, and the web page.
# The window needs Qt and is left out. web/build.sh configures this build.

set(TOLVEX_GUI OFF CACHE BOOL "" FORCE)
# Only MPFR computes in the extended format here; x86's x87 unit is absent.
set(TOLVEX_ARITHMETIC mpfr CACHE STRING "" FORCE)

# C++ exceptions carry every error of a command (errors.h): Emscripten leaves
# catching them off unless asked, at compiling and linking alike.
add_compile_options(-fexceptions)
add_link_options(-fexceptions
  # The tests print extended values when they fail.
  -sPRINTF_LONG_DOUBLE=1
  -sALLOW_MEMORY_GROWTH=1)

# emcc runs its JavaScript optimiser in node with modules from Debian's node
# packages, where a node from elsewhere does not look by itself: set for
# every link, so that a plain `cmake --build` works as web/build.sh does.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

# GMP and MPFR as web/build_deps.sh builds them, static, outside the
# toolchain's own root.
set(TOLVEX_WASM_DEPS "" CACHE PATH "Prefix of GMP and MPFR built for wasm32")
if(NOT TOLVEX_WASM_DEPS)
  message(FATAL_ERROR "Set TOLVEX_WASM_DEPS to the prefix web/build_deps.sh wrote")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${TOLVEX_WASM_DEPS})
# A build tree given a new prefix (another key of web/build_deps.sh) looks
# for MPFR there afresh: the paths found under the last one would stay in
# the cache.
if(NOT TOLVEX_WASM_DEPS STREQUAL TOLVEX_WASM_DEPS_SEARCHED)
  unset(MPFR_INCLUDE_DIR CACHE)
  unset(MPFR_LIBRARY CACHE)
  set(TOLVEX_WASM_DEPS_SEARCHED ${TOLVEX_WASM_DEPS} CACHE INTERNAL "The prefix MPFR was found in")
endif()

# node runs what the tests build (this replaces the emulator emcmake gives). A node with fetch() would have Emscripten's
# start-up fetch the .wasm by a file path, which fails; switched off, it
# reads the file as older nodes do. Debian's node 18 and NodeSource's 20
# both know the switch.
find_program(TOLVEX_NODE NAMES nodejs node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TOLVEX_NODE} --no-experimental-fetch)

# GoogleTest from the sources Debian ships with libgtest-dev, built for wasm32
# without threads, under the names find_package(GTest) gives elsewhere.
macro(tolvex_wasm_googletest)
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  foreach(library gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
  include(GoogleTest)
endmacro()
