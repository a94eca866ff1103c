# The page: both programs compiled to WebAssembly, each inside its own
# script for a worker, and everything put into one HTML file.

set(AUFGABEN_XTERM_DIR "${PROJECT_SOURCE_DIR}/node_modules/@xterm/xterm"
    CACHE PATH "The terminal widget's npm package (npm ci puts it there)")
if(NOT EXISTS "${AUFGABEN_XTERM_DIR}/lib/xterm.js")
  message(FATAL_ERROR "The terminal widget is missing at ${AUFGABEN_XTERM_DIR}; run 'npm ci' first.")
endif()
find_program(AUFGABEN_NODE NAMES node nodejs REQUIRED)

# Both modules: the WebAssembly inside the script (a worker made from the
# page cannot load a second file from disk), no download of anything, and
# a memory that may grow for very large sheets.
set(web_link_options
    -sMODULARIZE=1 -sSINGLE_FILE=1 -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=33554432 -sEXPORTED_RUNTIME_METHODS=[]
    -sINCOMING_MODULE_JS_API=[wasmBinary,inputReady,readInput,nextInput,writeOutput,outputRoom,sendOutput,writeMessages,showProgress,programEnded,print,printErr])

add_executable(sheet_module src/web/sheet_main.cpp)
target_link_libraries(sheet_module PRIVATE worksheet)
target_compile_options(sheet_module PRIVATE ${AUFGABEN_WARNINGS})
# Its WebAssembly is optimised for size when linked: each byte is loaded
# with the page, and the code that reads and chooses among many exercises
# is compiled for speed already (see CMakeLists.txt).
target_link_options(sheet_module PRIVATE ${web_link_options} -sEXPORT_NAME=createSheetModule
                    -sEXPORTED_FUNCTIONS=[_main,_make_worksheet,_malloc,_free] -Os)

# The dialogue waits for the user inside a read, and for the terminal inside
# a write: Asyncify lets both return to the browser and resume when a line
# has been typed or the terminal has caught up.
add_executable(generator_module src/web/generator_main.cpp)
target_link_libraries(generator_module PRIVATE dialogue)
target_compile_options(generator_module PRIVATE ${AUFGABEN_WARNINGS})
target_link_options(generator_module PRIVATE ${web_link_options}
                    -sEXPORT_NAME=createGeneratorModule -sASYNCIFY=1
                    -sASYNCIFY_IMPORTS=[page_read_input,page_write_output]
                    "--pre-js=${PROJECT_SOURCE_DIR}/src/web/generator_pre.js")
set_property(TARGET generator_module APPEND PROPERTY LINK_DEPENDS
             "${PROJECT_SOURCE_DIR}/src/web/generator_pre.js")

# The page's tables (kinds, parts, points, formats) written by the program's
# own code, run with Node.js at build time.
add_executable(page_tables src/web/tables_main.cpp)
target_link_libraries(page_tables PRIVATE worksheet)
target_compile_options(page_tables PRIVATE ${AUFGABEN_WARNINGS})
target_link_options(page_tables PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1)
# A CommonJS script: the project's package.json makes .js files modules.
set_target_properties(page_tables PROPERTIES SUFFIX ".cjs")
set(page_tables "${PROJECT_BINARY_DIR}/program_tables.js")
add_custom_command(
  OUTPUT "${page_tables}"
  COMMAND "${AUFGABEN_NODE}" "$<TARGET_FILE:page_tables>" > "${page_tables}"
  DEPENDS page_tables
  VERBATIM)

set(page_sources src/web/page.html src/web/page.css src/web/page.js src/web/inflate.js
                 src/web/sheet_worker.js src/web/generator_worker.js)
list(TRANSFORM page_sources PREPEND "${PROJECT_SOURCE_DIR}/")
set(page "${PROJECT_BINARY_DIR}/aufgabengenerator.html")
add_custom_command(
  OUTPUT "${page}"
  COMMAND "${AUFGABEN_NODE}" "${PROJECT_SOURCE_DIR}/src/web/assemble.mjs"
          --source "${PROJECT_SOURCE_DIR}/src/web"
          --xterm "${AUFGABEN_XTERM_DIR}"
          --sheet-module "$<TARGET_FILE:sheet_module>"
          --generator-module "$<TARGET_FILE:generator_module>"
          --version "${PROJECT_VERSION}"
          --tables "${page_tables}"
          --output "${page}"
  DEPENDS sheet_module generator_module "${page_tables}" ${page_sources} src/web/assemble.mjs
          "${AUFGABEN_XTERM_DIR}/lib/xterm.js" "${AUFGABEN_XTERM_DIR}/css/xterm.css"
  VERBATIM)
add_custom_target(page ALL DEPENDS "${page}")
