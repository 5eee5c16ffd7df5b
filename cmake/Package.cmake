# `cpack -G DEB` in the build folder makes an installable Debian package of what
# `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME dialtally)
set(CPACK_PACKAGE_VENDOR "Dialtally")
set(CPACK_PACKAGE_CONTACT "Dialtally developers <dialtally@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "log of dial-up connections and what they cost")
set(CPACK_PACKAGE_DESCRIPTION
    "Dialtally keeps a permanent log of the computer's dial-up (PPP) connections, prices each one\n"
    "with the telephone and provider tariffs, and shows them in a grid, as statistics and as a\n"
    "monthly summary with a bar graph. dialtally-report prints the same figures as CSV.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The library packages the binaries need, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
# Qt's own texts (the buttons of message boxes, the file dialog) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
