# Installing the program with its manual page and bash completion (`cmake --install build`, under
# /usr/local unless --prefix says otherwise), and the Debian package CPack makes of the same files
# (`cpack -G DEB` in the build directory, under /usr, the program in /usr/games).
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The program goes to bin under the prefix. The Debian package, filed under the games section, puts it in
# /usr/games instead, where Debian keeps the programs of that section (on every user's PATH as well), and
# brings its lintian overrides; those two are a component of their own that only the package takes. The
# manual page is in section 1 either way.
install(TARGETS korvessan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT local_program)
install(TARGETS korvessan RUNTIME DESTINATION games COMPONENT debian_package EXCLUDE_FROM_ALL)
install(FILES packaging/bash-completion/korvessan DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(korvessan_docdir ${CMAKE_INSTALL_DATADIR}/doc/korvessan)
install(FILES packaging/copyright DESTINATION ${korvessan_docdir})
install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvessan
        COMPONENT debian_package EXCLUDE_FROM_ALL)
if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/docs/character.schema.json)
  install(FILES docs/character.schema.json DESTINATION ${korvessan_docdir})
endif()

# The manual page and the changelog are installed compressed as Debian wants them: gzip -9, and -n so that
# the archive holds no name or time stamp and the same sources make the same package.
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^korvessan \\(${PROJECT_VERSION}\\) ")
  message(WARNING "packaging/changelog starts with \"${changelog_head}\", not with version ${PROJECT_VERSION}")
endif()
find_program(KORVESSAN_GZIP gzip)
set(compressed_dir ${CMAKE_CURRENT_BINARY_DIR}/compressed)
if(KORVESSAN_GZIP)
  add_custom_command(
    OUTPUT ${compressed_dir}/korvessan.1.gz ${compressed_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/docs/korvessan.1
            ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${compressed_dir}/
    COMMAND ${KORVESSAN_GZIP} -9nf ${compressed_dir}/korvessan.1 ${compressed_dir}/changelog
    DEPENDS docs/korvessan.1 packaging/changelog
    COMMENT "Compressing the manual page and the changelog"
    VERBATIM)
  add_custom_target(korvessan_compressed_docs ALL DEPENDS ${compressed_dir}/korvessan.1.gz ${compressed_dir}/changelog.gz)
  install(FILES ${compressed_dir}/korvessan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${compressed_dir}/changelog.gz DESTINATION ${korvessan_docdir})
else()
  install(FILES docs/korvessan.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES packaging/changelog DESTINATION ${korvessan_docdir})
endif()

set(KORVESSAN_PACKAGE_MAINTAINER "Korvessan developers <developers@korvessan.example>"
    CACHE STRING "The Maintainer field of the Debian package: a name and an address")
set(CPACK_GENERATOR DEB)
# One package of the files every install gets but the program in bin, and the package's own component.
set(CPACK_COMPONENTS_ALL Unspecified debian_package)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_PACKAGE_NAME korvessan)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KORVESSAN_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "character generator for the Korvessan science-fiction roleplaying game")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvessan walks a player or game master through the menus of the Korvessan
tabletop roleplaying game at an 80x25 text console: the campaign's options and
home-made races, then for each character the species, profession and career,
abilities, mutations, skills, perks and flaws, robot hardware, cybergear,
weapons, armour, gear and personality. Every finished character is written as
a plain-text character sheet in the current directory.

A run can be recorded, replayed and made again from its seed, and any answer
can be taken back. A random mode makes a crowd of supporting-cast characters
in one command, and every character can also be kept as a JSON Lines record
from which its sheet is written again.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KORVESSAN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Worked out by dpkg-shlibdeps: nothing for the static-pie program, libc and the C++ runtime when it is
# linked as usual (-DKORVESSAN_STATIC=OFF).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME packaging.completion
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/completion_test.sh
                   ${CMAKE_CURRENT_SOURCE_DIR}/packaging/bash-completion/korvessan $<TARGET_FILE:korvessan>
                   ${CMAKE_CURRENT_SOURCE_DIR}/docs/korvessan.1)
  # The version the program prints is the one the package is named by.
  add_test(NAME packaging.version COMMAND korvessan --version)
  string(REPLACE "." "\\." version_pattern "${PROJECT_VERSION}")
  set_tests_properties(packaging.version PROPERTIES PASS_REGULAR_EXPRESSION "^korvessan ${version_pattern}\n$")
  # The package made, checked and its program run from a scratch root; where dpkg-deb is found, and not for the
  # sanitizers' build, whose program is no program to ship.
  find_program(KORVESSAN_DPKG_DEB dpkg-deb)
  if(KORVESSAN_DPKG_DEB AND NOT KORVESSAN_SANITIZE)
    add_test(NAME packaging.debian_package
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/package_test.sh ${CMAKE_CURRENT_SOURCE_DIR}
                     ${CMAKE_BINARY_DIR} ${CMAKE_BINARY_DIR}/package-test)
    set_tests_properties(packaging.debian_package PROPERTIES TIMEOUT 300)
  endif()
  # The manual page renders without a single warning.
  find_program(KORVESSAN_GROFF groff)
  if(KORVESSAN_GROFF)
    add_test(NAME packaging.manual_page COMMAND ${KORVESSAN_GROFF} -man -ww -z ${CMAKE_CURRENT_SOURCE_DIR}/docs/korvessan.1)
    set_tests_properties(packaging.manual_page PROPERTIES FAIL_REGULAR_EXPRESSION ".")
  endif()
endif()
