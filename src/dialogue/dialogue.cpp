#include "dialogue/dialogue.hpp"

#include <cstdint>

#include "bank/exercise_text.hpp"
#include "bank/lines.hpp"
#include "console/standard_streams.hpp"
#include "curve/analysis.hpp"
#include "curve/family.hpp"

namespace dialogue {

bool present_exercise(console::Console& io, const curve::Coefficients& k, char& pause_key) {
    bank::print_solution(io, curve::analyse_exercise(k));
    io.put(bank::lines::pause);
    io.read_char(pause_key);
    return !io.failed();
}

int run_dialogue(console::Console& io) {
    // Counted in 64 bits: wide bounds accept more triples than 32 bits hold.
    std::int64_t exercise_count = 0;
    std::int32_t lower_bound = -5;
    std::int32_t upper_bound = 5;
    char answer = '\0';
    char pause_key = '\0';
    char closing_key = '\0';

    io.put(bank::lines::banner);
    io.put(bank::lines::purpose);
    io.put(bank::lines::promise);
    // cppcheck takes the angle brackets of the format for comparisons.
    // cppcheck-suppress compareBoolExpressionWithInt
    io.print<bank::lines::bounds_line>(lower_bound, upper_bound);
    io.put(bank::lines::change_question);
    io.read_char(answer);
    if (answer == 'j') {
        io.put(bank::lines::lower_question);
        io.read_int(lower_bound);
        io.put(bank::lines::upper_question);
        io.read_int(upper_bound);
    }
    if (io.failed()) {
        return EXIT_WRITE_ERROR;
    }

    // The full analysis is built only for the triples that are printed.
    curve::walk_family(lower_bound, upper_bound, [&](const curve::Coefficients& k) {
        ++exercise_count;
        return present_exercise(io, k, pause_key);
    });
    if (io.failed()) {
        return EXIT_WRITE_ERROR;
    }

    // cppcheck-suppress compareBoolExpressionWithInt
    io.print<bank::lines::count_line>(exercise_count);
    io.put(bank::lines::closing);
    io.read_char(closing_key);
    io.flush();
    return io.failed() ? EXIT_WRITE_ERROR : 0;
}

int run_dialogue() {
    // Typed answers end with CR LF at a Windows console; one Enter is one
    // key press there too.
    console::DescriptorSource input(console::standard_handle(console::STANDARD_INPUT), true);
    constexpr std::size_t preferred_pipe_size = std::size_t{1} << 20;
    console::DescriptorSink output(console::standard_handle(console::STANDARD_OUTPUT),
                                   preferred_pipe_size);
    console::Console io(input, output);
    const int status = run_dialogue(io);
    if (io.failed()) {
        console::report_write_error(io.write_error());
    }
    return status;
}

}  // namespace dialogue
