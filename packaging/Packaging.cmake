# A Debian package of the installed program, built with `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamrelo)
set(CPACK_PACKAGE_VENDOR "The Tamrelo developers")
set(CPACK_PACKAGE_CONTACT "The Tamrelo developers <tamrelo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hungarian envelope addressing program")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps an address book of recipients and the user's own return address, and prints\
 envelopes through the system printer, one envelope per page, several per job.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries' dependencies cannot show: the window system plugin, Qt's Hungarian
# translation for the standard buttons and dialogs, and the faces the windows and the printing use.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation, glabels-data")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
