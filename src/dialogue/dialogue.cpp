#include "dialogue/dialogue.hpp"

#include <cstdint>

#include "console/standard_streams.hpp"
#include "curve/analysis.hpp"
#include "curve/row_screen.hpp"
#include "report/solution_report.hpp"

namespace dialogue {

int run_dialogue(console::Console& io) {
    // Counted in 64 bits: wide bounds accept more triples than 32 bits hold.
    std::int64_t exercise_count = 0;
    std::int32_t lower_bound = -5;
    std::int32_t upper_bound = 5;
    char answer = '\0';
    char pause_key = '\0';
    char closing_key = '\0';

    io.put("Dies ist ein A U F G A B E N - G E N E R A T O R (Aufgaben-Erstellungsprogramm)\n");
    io.put("Dieses Programm berechnet die Extrempunkte und die Wendepunkte\n");
    io.put("FAST alle gegebenen und gesuchten Werte sind \"schoene\", ganze Zahlen\n");
    // cppcheck takes the angle brackets of the format for comparisons.
    // cppcheck-suppress compareBoolExpressionWithInt
    io.print<"d.h. liegen zwischen den Grenzen %d und %d\n">(lower_bound, upper_bound);
    io.put("Wollen Sie die Grenzen aendern (j/n)?\n");
    io.read_char(answer);
    if (answer == 'j') {
        io.put("untere Grenze eingeben\n");
        io.read_int(lower_bound);
        io.put("obere Grenze eingeben\n");
        io.read_int(upper_bound);
    }
    if (io.failed()) {
        return EXIT_WRITE_ERROR;
    }

    // The counters are doubles, so an upper bound of INT32_MAX ends the walk
    // instead of overflowing. Every value they take is a whole number below
    // 2^32, which doubles hold exactly.
    const double lower = lower_bound;
    const double upper = upper_bound;
    for (double a = lower; upper >= a; a += 1.0) {      // NOLINT(cert-flp30-c)
        for (double b = lower; upper >= b; b += 1.0) {  // NOLINT(cert-flp30-c)
            // The row screen settles most triples at once and the verdict
            // the rest; the full analysis is built only for the triples that
            // are printed.
            curve::RowScreen row = curve::screen_row(a, b);
            for (double c = lower; upper >= c; c += 1.0) {  // NOLINT(cert-flp30-c)
                const int screened = curve::screen_triple(row, c);
                if (screened == curve::SCREEN_REJECTED ||
                    (screened == curve::SCREEN_UNKNOWN && !curve::is_nice_triple({a, b, c}))) {
                    continue;
                }
                ++exercise_count;
                report::print_solution(io, curve::analyse_exercise({a, b, c}));
                io.put("Weitere Aufgabe mit Loesung: Bitte Taste druecken\n\n");
                io.read_char(pause_key);
                if (io.failed()) {
                    return EXIT_WRITE_ERROR;
                }
            }
        }
    }

    io.print<"Anzahl Aufgaben = %d\n">(exercise_count);
    io.put("\n\nBitte Programm beenden mit ENTER\n");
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
