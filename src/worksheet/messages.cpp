/*
 * Puts each message together as one complete line, program name first, and hands it to standard
 * error in a single call.
 */
#include "worksheet/messages.hpp"

#include "console/standard_streams.hpp"

namespace worksheet {

void tell(std::string_view message) {
    std::string line;
    line.reserve(program_name.size() + message.size() + 3);
    line += program_name;
    line += ": ";
    line += message;
    line += '\n';
    console::write_to_standard_error(line);
}

std::string reason(int error) { return console::error_text(error); }

}  // namespace worksheet
