# The implementation of the extended arithmetic. The x87 unit computes in the
# 80-bit format itself and is the default where it exists; GNU MPFR, set up
# to behave as that format, is the default everywhere else. Where both can
# build, both are built: the libraries, and the tests of each, exist once per
# backend (tolvex_calc_x87, tolvex_calc_mpfr, ...), and the plain names
# (tolvex_calc, ...) stand for the chosen one.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
  set(TOLVEX_X87_AVAILABLE ON)
  set(_tolvex_default_arithmetic x87)
else()
  set(TOLVEX_X87_AVAILABLE OFF)
  set(_tolvex_default_arithmetic mpfr)
endif()
set(TOLVEX_ARITHMETIC ${_tolvex_default_arithmetic} CACHE STRING
    "The extended arithmetic the program computes in: x87 or mpfr")
set_property(CACHE TOLVEX_ARITHMETIC PROPERTY STRINGS x87 mpfr)
if(NOT TOLVEX_ARITHMETIC MATCHES "^(x87|mpfr)$")
  message(FATAL_ERROR "TOLVEX_ARITHMETIC must be x87 or mpfr, not ${TOLVEX_ARITHMETIC}")
endif()
if(TOLVEX_ARITHMETIC STREQUAL "x87" AND NOT TOLVEX_X87_AVAILABLE)
  message(FATAL_ERROR "The x87 arithmetic needs an x86 processor; use TOLVEX_ARITHMETIC=mpfr")
endif()

# The chosen backend first, then the other one where it can build.
set(TOLVEX_BACKENDS ${TOLVEX_ARITHMETIC})
if(TOLVEX_X87_AVAILABLE)
  if(TOLVEX_ARITHMETIC STREQUAL "x87")
    list(APPEND TOLVEX_BACKENDS mpfr)
  else()
    list(APPEND TOLVEX_BACKENDS x87)
  endif()
endif()

# Both backends need MPFR: the arctangent comes from it on either.
find_path(MPFR_INCLUDE_DIR mpfr.h REQUIRED)
find_library(MPFR_LIBRARY mpfr REQUIRED)
add_library(Tolvex::MPFR UNKNOWN IMPORTED)
set_target_properties(Tolvex::MPFR PROPERTIES
  IMPORTED_LOCATION ${MPFR_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${MPFR_INCLUDE_DIR})
# A static MPFR brings no link to GMP of its own, unless it carries
# mini-gmp inside (the WebAssembly build's, whose header says so).
if(MPFR_LIBRARY MATCHES "\\.a$" AND NOT EXISTS ${MPFR_INCLUDE_DIR}/mini-gmp.h)
  find_library(GMP_LIBRARY gmp REQUIRED)
  set_target_properties(Tolvex::MPFR PROPERTIES INTERFACE_LINK_LIBRARIES ${GMP_LIBRARY})
endif()

# The compile definition that binds `Ext` to a backend.
function(tolvex_use_backend target backend)
  if(backend STREQUAL "mpfr")
    target_compile_definitions(${target} PUBLIC TOLVEX_ARITHMETIC_MPFR=1)
  else()
    target_compile_definitions(${target} PUBLIC TOLVEX_ARITHMETIC_MPFR=0)
  endif()
endfunction()

# A static library built once per backend, as <base>_<backend>, with <base>
# standing for the chosen backend's. BACKEND_LIBRARIES are our own libraries
# of the same kind, linked in the same backend; LIBRARIES anything else.
function(tolvex_backend_library base)
  cmake_parse_arguments(LIB "" "" "SOURCES;BACKEND_LIBRARIES;LIBRARIES" ${ARGN})
  foreach(backend IN LISTS TOLVEX_BACKENDS)
    set(target ${base}_${backend})
    add_library(${target} STATIC ${LIB_SOURCES})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    list(TRANSFORM LIB_BACKEND_LIBRARIES APPEND _${backend} OUTPUT_VARIABLE own)
    target_link_libraries(${target} PUBLIC ${own} ${LIB_LIBRARIES})
    tolvex_use_backend(${target} ${backend})
    tolvex_target_defaults(${target})
  endforeach()
  add_library(${base} ALIAS ${base}_${TOLVEX_ARITHMETIC})
endfunction()

# A test executable built against one backend (arguments as tolvex_test):
# the chosen backend's under its plain name, the other's with the backend
# appended to the name and as a label.
function(tolvex_backend_test base backend)
  tolvex_backend_name(name ${base} ${backend})
  if(backend STREQUAL TOLVEX_ARITHMETIC)
    tolvex_test(${name} ${ARGN})
  else()
    tolvex_test(${name} ${ARGN} LABELS ${backend})
  endif()
endfunction()

# The executable's name for a backend: plain for the chosen one.
function(tolvex_backend_name out base backend)
  if(backend STREQUAL TOLVEX_ARITHMETIC)
    set(${out} ${base} PARENT_SCOPE)
  else()
    set(${out} ${base}_${backend} PARENT_SCOPE)
  endif()
endfunction()
