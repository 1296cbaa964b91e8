# The Debian package (CPack): everything `cmake --install` places, under /usr, with the
# package's dependencies computed from its binaries (dpkg-shlibdeps). scripts/package.sh makes it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvane)
set(CPACK_PACKAGE_VENDOR QEL)
set(CPACK_PACKAGE_CONTACT "Quorvane maintainers <support@qel.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word processor and reader for Vietnamese text in legacy encodings")
# One string; CPack indents its later lines as a control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quorvane recognises which of nine incompatible Vietnamese encodings (QEL-WINDOWS,
QEL-DOS, VNI-DOS, VNU-DOS, VNU-WINDOWS, VISCII, TCVN-1, VNI-WINDOWS, VIQR) a text, web page or
mail is written in, shows it correctly, converts it to any other or to Unicode, and edits and
prints it. qelconv does the same on the command line.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not link but the program uses: the session bus for one instance and the
# keyboard driver, xdg-utils for Send, fonts that hold Vietnamese letters.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session | dbus-x11, xdg-utils, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
