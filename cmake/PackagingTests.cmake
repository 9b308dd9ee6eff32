# Tests of the installed suite, the desktop files, the Debian package, the
# programs' information options and the PDF copies. The two that install the build as it is take turns: both write
# install_manifest.txt into the build tree.
set(PACKAGING_TESTS_DIR ${CMAKE_SOURCE_DIR}/tests/packaging)
add_test(NAME packaging.installed_suite
  COMMAND ${PACKAGING_TESTS_DIR}/installed-suite.sh ${CMAKE_BINARY_DIR} ${LUMIVARA_BUILD_UI})
add_test(NAME packaging.desktop_files
  COMMAND ${PACKAGING_TESTS_DIR}/desktop-files.sh ${CMAKE_SOURCE_DIR}/packaging ${DEMO_PROJECT} ${PROJECT_VERSION})
set_tests_properties(packaging.installed_suite PROPERTIES RESOURCE_LOCK build_install)
# The package is the desktop program's: without the window there is none.
if(LUMIVARA_BUILD_UI)
  add_test(NAME packaging.information_options
    COMMAND ${PACKAGING_TESTS_DIR}/information-options.sh $<TARGET_FILE:lumivara> $<TARGET_FILE:lumivara-cli>
      ${PROJECT_VERSION})
  add_test(NAME packaging.debian_package
    COMMAND ${PACKAGING_TESTS_DIR}/debian-package.sh ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
  set_tests_properties(packaging.debian_package PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK build_install)
endif()

# The conversion itself only where the word processor is installed.
set(PDF_CONVERTER_ARGUMENT)
if(SOFFICE_PROGRAM)
  set(PDF_CONVERTER_ARGUMENT ${SOFFICE_PROGRAM})
endif()
add_test(NAME reports.pdf_copy
  COMMAND ${CMAKE_SOURCE_DIR}/tests/reports/pdf-copy.sh $<TARGET_FILE:lumivara-cli>
    ${CMAKE_SOURCE_DIR}/tests/reports/fixtures/demo_project.json ${PDF_CONVERTER_ARGUMENT})
