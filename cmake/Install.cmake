# Installs a complete, runnable suite and packages it for Debian.
#
# The suite lies under one folder, <prefix>/lib/lumivara: the executables and
# every data file of the suite tree (the executable's folder is the suite root).
# <prefix>/bin holds symbolic links to the two executables. The installed suite
# is read-only: the program writes into the per-user folders (installed.conf
# tells it so, also when root runs it).

set(LUMIVARA_SUITE_INSTALL_DIR lib/lumivara)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

set(INSTALLED_PROGRAMS lumivara-cli)
if(LUMIVARA_BUILD_UI)
  list(APPEND INSTALLED_PROGRAMS lumivara)
endif()
install(TARGETS ${INSTALLED_PROGRAMS} RUNTIME DESTINATION ${LUMIVARA_SUITE_INSTALL_DIR})
# A stripped install (the package's) also drops the compiler's notes, as
# Debian's own packaging tools do.
foreach(program ${INSTALLED_PROGRAMS})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${LUMIVARA_SUITE_INSTALL_DIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

# Only what the build made: the build tree's suite folder also collects the
# files a run of the program writes there (recent projects, working catalog).
install(FILES ${SUITE_OUTPUTS} ${SUITE_DIR}/edition.conf ${PACKAGING_DIR}/installed.conf
  DESTINATION ${LUMIVARA_SUITE_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/suite/files/ DESTINATION ${LUMIVARA_SUITE_INSTALL_DIR})
install(FILES ${SHIPPED_HEATLOSS_ARCHIVE} DESTINATION ${LUMIVARA_SUITE_INSTALL_DIR}/heatloss)
install(FILES ${DEMO_PROJECT} ${DEMO_HEATLOSS} DESTINATION ${LUMIVARA_SUITE_INSTALL_DIR}/projects)

# Relative links, so that a staged install (DESTDIR, a package) stays valid.
foreach(program ${INSTALLED_PROGRAMS})
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/${program}\")
    file(CREATE_LINK ../${LUMIVARA_SUITE_INSTALL_DIR}/${program} \"\${bin}/${program}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${program} -> ../${LUMIVARA_SUITE_INSTALL_DIR}/${program}\")")
endforeach()

# Desktop integration: menu entry, metainfo, the project file type, icons.
set(LUMIVARA_APP_ID org.lumivara.lumivara)
set(LUMIVARA_ICON_SIZES 16 22 24 32 48 64 128 256)
if(LUMIVARA_BUILD_UI)
  install(FILES ${PACKAGING_DIR}/${LUMIVARA_APP_ID}.desktop DESTINATION share/applications)
  install(FILES ${PACKAGING_DIR}/${LUMIVARA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
  install(FILES ${PACKAGING_DIR}/lumivara-project.xml DESTINATION share/mime/packages)
  foreach(icon lumivara lumivara-project)
    set(context apps)
    if(icon STREQUAL lumivara-project)
      set(context mimetypes)
    endif()
    install(FILES ${PACKAGING_DIR}/icons/${icon}.svg DESTINATION share/icons/hicolor/scalable/${context})
    foreach(size ${LUMIVARA_ICON_SIZES})
      install(FILES ${PACKAGING_DIR}/icons/${icon}-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/${context} RENAME ${icon}.png)
    endforeach()
  endforeach()
endif()

# The licence, the history of releases, the notes on the Debian install and
# the manual pages. Debian keeps documentation compressed, without time stamps.
set(LUMIVARA_DOC_DIR share/doc/lumivara)
install(FILES ${PACKAGING_DIR}/copyright ${PACKAGING_DIR}/README.Debian DESTINATION ${LUMIVARA_DOC_DIR})
# What lintian would remark on and is meant so, each with its reason.
install(FILES ${PACKAGING_DIR}/lintian/lumivara DESTINATION share/lintian/overrides)
set(COMPRESSED_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${COMPRESSED_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${PACKAGING_DIR}/changelog ${COMPRESSED_CHANGELOG}
  DEPENDS ${PACKAGING_DIR}/changelog
  VERBATIM)
add_custom_target(compressed_changelog ALL DEPENDS ${COMPRESSED_CHANGELOG})
install(FILES ${COMPRESSED_CHANGELOG} DESTINATION ${LUMIVARA_DOC_DIR})
include(cmake/ManPages.cmake)

# ------------------------------------------------------ Debian package
# Dependencies come from the executables' shared libraries (dpkg-shlibdeps);
# the menu, MIME and icon caches are refreshed by the triggers of the
# packages that own them. The word processor only makes PDF copies.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumivara)
set(CPACK_PACKAGE_VENDOR "The Lumivara developers")
set(CPACK_PACKAGE_CONTACT "The Lumivara developers <packaging@lumivara.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "design tool for hydronic radiant floor heating")
# Lines of the long description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
  "Sizes hydronic radiant floor heating after EN 1264-2/-3: pipe spacings,\n\
circuits, floor temperatures, flows, pressure drops, supply temperature and\n\
valve settings; assigns circuits to pipe rolls, prices a bill of quantities,\n\
writes the technical report and computes room heat losses.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (standard buttons, file dialogs) in the program's
# languages; the libraries' dependencies are added to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# Control files with the permissions Debian asks for.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lumivara.invalid/)
# The desktop's opener of finished documents.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-writer-nogui | libreoffice-writer")
include(CPack)
