# The hardening of a Debian package build, from dpkg-buildflags: fortified
# functions, the stack protector, format checks, read-only relocations bound
# at start-up. The build type keeps its own optimisation and debugging flags,
# and the path mapping of reproducible builds stays off: it would tie every
# object to its checkout, and worktrees could no longer share compiled objects.
# Not with the sanitizers, whose run-time library does its own checking.

option(LUMIVARA_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT LUMIVARA_HARDENING OR LUMIVARA_SANITIZE)
  return()
endif()
if(NOT DPKG_BUILDFLAGS_PROGRAM)
  message(WARNING "dpkg-buildflags is missing: a build without hardening (scripts/setup installs dpkg-dev)")
  return()
endif()

function(hardening_flags area result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
      ${DPKG_BUILDFLAGS_PROGRAM} --get ${area}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O|g)")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

hardening_flags(CPPFLAGS preprocessor_flags)
hardening_flags(CXXFLAGS compiler_flags)
hardening_flags(LDFLAGS linker_flags)
# Fortified functions need an optimised build.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${preprocessor_flags}>" ${compiler_flags})
add_link_options(${linker_flags})
