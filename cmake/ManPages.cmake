# Manual pages of the two programs, made at build time from their own --help
# and --version by help2man, with the sections --help has no room for from
# packaging/man/<program>.h2m; installed compressed, as Debian keeps them.

find_program(HELP2MAN_PROGRAM help2man)
if(NOT HELP2MAN_PROGRAM)
  message(WARNING "help2man is missing: no manual pages (scripts/setup installs it)")
  return()
endif()
set(MAN_PAGES)
foreach(program ${INSTALLED_PROGRAMS})
  set(page ${CMAKE_BINARY_DIR}/man/${program}.1)
  set(sections ${PACKAGING_DIR}/man/${program}.h2m)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${HELP2MAN_PROGRAM} --no-info --include=${sections} --output=${page} $<TARGET_FILE:${program}>
    COMMAND gzip -9nf ${page}
    DEPENDS ${program} ${sections}
    COMMENT "Manual page of ${program}"
    VERBATIM)
  list(APPEND MAN_PAGES ${page}.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${MAN_PAGES})
install(FILES ${MAN_PAGES} DESTINATION share/man/man1)
