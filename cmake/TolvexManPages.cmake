# Installs a page of the manual compressed as Debian packages carry them:
# gzip at its best, without the file's name and time, so that every build
# gives the same bytes.
#
#   tolvex_compressed_file(<source> <destination dir> [RENAME <name>])
include(GNUInstallDirs)

function(tolvex_compressed_file source destination)
  cmake_parse_arguments(FILE "" "RENAME" "" ${ARGN})
  get_filename_component(name "${source}" NAME)
  if(FILE_RENAME)
    set(name "${FILE_RENAME}")
  endif()
  set(compressed "${CMAKE_CURRENT_BINARY_DIR}/compressed/${name}.gz")
  add_custom_command(
    OUTPUT "${compressed}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/compressed"
    COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" sh "${source}" "${compressed}"
    DEPENDS "${source}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "compressed_${name}" target)
  add_custom_target(${target} ALL DEPENDS "${compressed}")
  install(FILES "${compressed}" DESTINATION "${destination}")
endfunction()

function(tolvex_man_page source)
  tolvex_compressed_file("${source}" "${CMAKE_INSTALL_MANDIR}/man1")
endfunction()
