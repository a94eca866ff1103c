# Installs the build in BUILD_DIR into PREFIX and checks that the programs and
# their manual pages are where a user looks for them, that the installed
# programs run, and that the manual pages render without warnings.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(program "${PREFIX}/bin/aufgabengenerator")
set(manual "${PREFIX}/share/man/man1/aufgabengenerator.1.gz")
set(worksheet_program "${PREFIX}/bin/aufgabenblatt")
set(worksheet_manual "${PREFIX}/share/man/man1/aufgabenblatt.1.gz")
foreach(file IN ITEMS "${program}" "${manual}" "${worksheet_program}" "${worksheet_manual}")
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

execute_process(COMMAND "${program}" INPUT_FILE "${PREFIX}/answer" OUTPUT_FILE "${PREFIX}/bank")
execute_process(COMMAND "${worksheet_program}" "${PREFIX}/bank"
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output MATCHES "f\\(x\\) = 0<")
  message(FATAL_ERROR "the installed worksheet program did not run as expected (${result})")
endif()

find_program(GROFF groff)
if(GROFF)
  foreach(page IN ITEMS "${manual}" "${worksheet_manual}")
    execute_process(COMMAND gzip -dc "${page}"
                    COMMAND "${GROFF}" -man -Tutf8 -ww -z
                    RESULT_VARIABLE result ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
      message(FATAL_ERROR "${page} does not render cleanly:\n${warnings}")
    endif()
  endforeach()
else()
  message(STATUS "groff not found: rendering of the manual page not checked")
endif()
