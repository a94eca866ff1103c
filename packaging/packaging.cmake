# Packages made with CPack in a Release build directory:
#   cpack -G DEB   on Debian: aufgabengenerator_<version>_amd64.deb
#   cpack          in the Windows build: a zip with the .exe files and LIESMICH.txt

set(CPACK_PACKAGE_NAME aufgabengenerator)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Aufgabengenerator-Team")
set(CPACK_PACKAGE_CONTACT "Aufgabengenerator-Team")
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
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
aufgabengenerator untersucht jedes Polynom f(x) = a·x² + b·x³ + c·x⁴ mit
ganzzahligen Koeffizienten zwischen zwei Grenzen und gibt die Polynome,
deren Extrem- und Wendepunkte ganzzahlig sind, als Aufgaben mit Lösung aus.
aufgabenblatt macht daraus ein druckfertiges Arbeitsblatt (HTML) mit
Graphen.")
endif()

include(CPack)
