# Packages made with CPack in a Release build directory:
#   cpack -G DEB   on Debian: aufgabengenerator_<version>_amd64.deb
#   cpack          in the Windows build: a zip with the .exe files and LIESMICH.txt

set(CPACK_PACKAGE_NAME aufgabengenerator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Whoever publishes the package names themselves here:
#   cmake --preset release -DAUFGABEN_MAINTAINER="Name <address>"
set(AUFGABEN_MAINTAINER "Aufgabengenerator-Team <aufgabengenerator@example.org>"
    CACHE STRING "Maintainer of the Debian package: name and e-mail address")
set(CPACK_PACKAGE_VENDOR "Aufgabengenerator-Team")
set(CPACK_PACKAGE_CONTACT "${AUFGABEN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AUFGABEN_MAINTAINER}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Übungsaufgaben zur Kurvendiskussion, mit Lösungen und Arbeitsblättern")
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_FILE_NAME "aufgabengenerator-${PROJECT_VERSION}-windows-x64")
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  # The dependencies as dpkg-shlibdeps finds them in the programs.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The summary is the first line of the description; CPack puts it there.
  set(CPACK_PACKAGE_DESCRIPTION
      "aufgabengenerator untersucht jedes Polynom f(x) = a·x² + b·x³ + c·x⁴ mit
ganzzahligen Koeffizienten zwischen zwei Grenzen und gibt die Polynome,
deren Extrem- und Wendepunkte ganzzahlig sind, als Aufgaben mit Lösung aus.
aufgabenblatt macht daraus ein druckfertiges Arbeitsblatt (HTML) mit
Graphen.")
endif()

include(CPack)
