// The worksheet inside the page: aufgabenblatt's command line, called once
// per sheet on the same module, so that nothing is loaded twice.

#include <emscripten.h>

#include <cstring>
#include <string>
#include <vector>

#include "worksheet/program.hpp"

// The arguments, program name first, each ended by a zero byte: every one
// reaches the program as it was given, whatever it contains.
extern "C" EMSCRIPTEN_KEEPALIVE int make_worksheet(const char* packed, int count) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        arguments.emplace_back(packed);
        packed += arguments.back().size() + 1;
    }
    return worksheet::run_worksheet(arguments);
}

// The module is loaded without making a sheet; each sheet is one call.
int main() { return 0; }
