# Installs the build in BUILD_DIR into PREFIX and checks that the program and
# its manual page are where a user looks for them, that the installed program
# runs, and that the manual page renders without warnings.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/aufgabengenerator")
set(manual "${PREFIX}/share/man/man1/aufgabengenerator.1")
foreach(file IN ITEMS "${program}" "${manual}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(WRITE "${PREFIX}/answer" "j\n0\n0\n")
execute_process(COMMAND "${program}" INPUT_FILE "${PREFIX}/answer"
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "Anzahl Aufgaben = 1\n")
  message(FATAL_ERROR "the installed program did not run as expected (${result}):\n${output}")
endif()

find_program(GROFF groff)
if(GROFF)
  execute_process(COMMAND "${GROFF}" -man -Tutf8 -ww -z "${manual}"
                  RESULT_VARIABLE result ERROR_VARIABLE warnings)
  if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "the manual page does not render cleanly:\n${warnings}")
  endif()
else()
  message(STATUS "groff not found: rendering of the manual page not checked")
endif()
