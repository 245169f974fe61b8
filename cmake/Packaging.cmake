# Installs the program the way Linux desktops find it (desktop entry, icon,
# AppStream metadata, manual page) and describes the Debian package that
# `cpack -G DEB` builds from the same install rules.

include(GNUInstallDirs)

set(ZORVANE_APP_ID "com.example.Zorvane")
set(zorvane_res_dir "${PROJECT_SOURCE_DIR}/res")
set(zorvane_packaging_dir "${PROJECT_BINARY_DIR}/packaging")

# The metadata and the manual page carry the project's version, and the
# metadata its website, so both are generated from the cache at configure time.
set(zorvane_metainfo "${zorvane_packaging_dir}/${ZORVANE_APP_ID}.metainfo.xml")
configure_file("${zorvane_res_dir}/${ZORVANE_APP_ID}.metainfo.xml.in" "${zorvane_metainfo}" @ONLY)
configure_file("${zorvane_res_dir}/zorvane.1.in" "${zorvane_packaging_dir}/zorvane.1" @ONLY)
configure_file("${zorvane_res_dir}/zorvane-cli.1.in" "${zorvane_packaging_dir}/zorvane-cli.1.in" @ONLY)

# zorvane-cli's manual page and bash completion take their options from the
# option table the program is built from: zorvane-cli-docs fills them in.
set(zorvane_cli_completion "${zorvane_packaging_dir}/zorvane-cli.bash-completion")
add_custom_command(
    OUTPUT "${zorvane_packaging_dir}/zorvane-cli.1"
    COMMAND zorvane-cli-docs manual "${zorvane_packaging_dir}/zorvane-cli.1.in"
            "${zorvane_packaging_dir}/zorvane-cli.1"
    DEPENDS zorvane-cli-docs "${zorvane_packaging_dir}/zorvane-cli.1.in"
    COMMENT "Writing zorvane-cli's manual page"
    VERBATIM)
add_custom_command(
    OUTPUT "${zorvane_cli_completion}"
    COMMAND zorvane-cli-docs completion "${zorvane_res_dir}/zorvane-cli.bash-completion.in"
            "${zorvane_cli_completion}"
    DEPENDS zorvane-cli-docs "${zorvane_res_dir}/zorvane-cli.bash-completion.in"
    COMMENT "Writing zorvane-cli's bash completion"
    VERBATIM)

# The package's copyright file and changelog carry the project's version and
# contact, so they are generated the same way.
configure_file("${zorvane_res_dir}/debian/copyright.in" "${zorvane_packaging_dir}/copyright" @ONLY)
configure_file("${zorvane_res_dir}/debian/changelog.in" "${zorvane_packaging_dir}/changelog" @ONLY)

# Manual pages and changelogs are installed compressed, as Debian's policy
# asks; -n keeps the archive free of the build time so that rebuilds give the
# same bytes.
find_program(ZORVANE_GZIP gzip REQUIRED)
function(zorvane_compressed_file name)
    add_custom_command(
        OUTPUT "${zorvane_packaging_dir}/${name}.gz"
        COMMAND "${ZORVANE_GZIP}" -9 -n -f -k "${name}"
        DEPENDS "${zorvane_packaging_dir}/${name}"
        WORKING_DIRECTORY "${zorvane_packaging_dir}"
        COMMENT "Compressing ${name}"
        VERBATIM)
endfunction()
zorvane_compressed_file(zorvane.1)
zorvane_compressed_file(zorvane-cli.1)
zorvane_compressed_file(changelog)
set(zorvane_manpage "${zorvane_packaging_dir}/zorvane.1.gz")
set(zorvane_cli_manpage "${zorvane_packaging_dir}/zorvane-cli.1.gz")
set(zorvane_changelog "${zorvane_packaging_dir}/changelog.gz")
add_custom_target(zorvane_compressed_docs ALL
                  DEPENDS "${zorvane_manpage}" "${zorvane_cli_manpage}" "${zorvane_changelog}"
                          "${zorvane_cli_completion}")

install(TARGETS zorvane zorvane-cli RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${zorvane_res_dir}/zorvane.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
# GNOME, KDE and the other freedesktop menus all draw the scalable hicolor
# icon at any size, so no rendered PNG sizes are installed beside it.
install(FILES "${zorvane_res_dir}/zorvane.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${zorvane_metainfo}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${zorvane_manpage}" "${zorvane_cli_manpage}"
        DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# bash-completion loads a command's file by the command's name when it is first completed.
install(FILES "${zorvane_cli_completion}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/bash-completion/completions" RENAME zorvane-cli)
# A package built by its upstream is native to Debian, so its changelog is
# changelog.gz, not changelog.Debian.gz.
install(FILES "${zorvane_packaging_dir}/copyright" "${zorvane_changelog}"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvane)
set(CPACK_PACKAGE_VENDOR "The Zorvane developers")
set(CPACK_PACKAGE_CONTACT "The Zorvane developers <${ZORVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZORVANE_WEBSITE_URL}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop password generator")
# Kept in lines shorter than 80 characters: the package's control file shows them as written.
set(CPACK_PACKAGE_DESCRIPTION [[
Zorvane makes numbered lists of random passwords in one click: how many, how
long, which characters and how letters are cased are chosen in its window, and
each password can start or end with a word from a personal dictionary. The
selected passwords can be copied to the clipboard or the whole list saved to a
text file. Randomness comes from the kernel's cryptographic random number
generator.
.
zorvane-cli makes the same passwords for scripts, without a display: it
streams millions of them as plain lines, the window's list file or JSON.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Packaging installs one named component so that its list of installed files
# goes to install_manifest_Unspecified.txt: install_manifest.txt stays the
# list of a real `cmake --install` from this build, which uninstalling needs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};Unspecified;/")
get_cmake_property(zorvane_install_components COMPONENTS)
if(NOT zorvane_install_components STREQUAL "Unspecified")
    message(FATAL_ERROR "The package holds only the default install component, "
                        "but the install rules use: ${zorvane_install_components}")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its SVG support as a plug-in, which dpkg-shlibdeps cannot see;
# without it the window has no icon. The Wayland plug-in lets the window
# run natively on a Wayland desktop, sharp at fractional scales, instead of
# through XWayland. xdg-open starts the browser and mail program from the
# Help menu.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, xdg-utils")
# `package_source` would otherwise sweep up the build trees and the history.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build/" "/\\.cache/")
include(CPack)

if(ZORVANE_BUILD_TESTS)
    set(zorvane_install_tests "${PROJECT_SOURCE_DIR}/tests/install")
    add_test(NAME install.desktop_entry
             COMMAND bash "${zorvane_install_tests}/validate.sh" desktop
                     "${zorvane_res_dir}/zorvane.desktop")
    add_test(NAME install.metainfo
             COMMAND bash "${zorvane_install_tests}/validate.sh" metainfo "${zorvane_metainfo}")
    add_test(NAME install.manpage
             COMMAND bash "${zorvane_install_tests}/validate.sh" manpage
                     "${zorvane_packaging_dir}/zorvane.1")
    add_test(NAME install.cli_manpage
             COMMAND bash "${zorvane_install_tests}/validate.sh" manpage
                     "${zorvane_packaging_dir}/zorvane-cli.1")
    add_test(NAME install.cli_documents
             COMMAND bash "${zorvane_install_tests}/cli-documents.sh" $<TARGET_FILE:zorvane-cli>
                     $<TARGET_FILE:zorvane-cli-docs> "${zorvane_packaging_dir}/zorvane-cli.1"
                     "${zorvane_cli_completion}")
    add_test(NAME install.prefix_and_start
             COMMAND bash "${zorvane_install_tests}/install-and-start.sh" "${CMAKE_COMMAND}"
                     "${PROJECT_BINARY_DIR}" "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_DATADIR}"
                     "${CMAKE_INSTALL_MANDIR}" "${ZORVANE_APP_ID}")
    # Packages are made from optimised, hardened builds without sanitizers;
    # other builds lack some of the hardening on purpose.
    if(ZORVANE_HARDEN AND NOT ZORVANE_SANITIZE
       AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
        add_test(NAME install.debian_package
                 COMMAND bash "${zorvane_install_tests}/package.sh" "${CMAKE_CPACK_COMMAND}"
                         "${PROJECT_BINARY_DIR}" "${zorvane_res_dir}/untAbout.ui")
    endif()
    set_tests_properties(install.desktop_entry install.metainfo install.manpage
                         install.cli_manpage PROPERTIES SKIP_RETURN_CODE 77)
endif()
