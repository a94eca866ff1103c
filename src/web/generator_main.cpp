// The generator inside the page: its dialogue, unchanged, on the page's
// terminal. Reads wait for the user through Asyncify, so the page stays
// responsive; the page learns the exit status when the dialogue ends.

#include <emscripten.h>

#include "console/standard_streams.hpp"
#include "dialogue/dialogue.hpp"

namespace {

// clang-format off
EM_JS(void, page_program_ended, (int status), {
    Module.programEnded(status);
});
// clang-format on

}  // namespace

int main() {
    const int status = dialogue::run_dialogue();
    page_program_ended(status);
    return status;
}
