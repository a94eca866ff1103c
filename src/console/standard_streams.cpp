// The parts of the standard streams that are the same on every system.

#include "console/standard_streams.hpp"

namespace console {

void report_write_error(int error) {
    write_to_standard_error("aufgabengenerator: Schreibfehler: " + error_text(error) + "\n");
}

}  // namespace console
