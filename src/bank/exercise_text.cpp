#include "bank/exercise_text.hpp"

#include "bank/lines.hpp"

namespace bank {
namespace {

using console::Console;
using curve::ExerciseAnalysis;
using curve::KIND_INFLECTION;
using curve::KIND_MAX;
using curve::KIND_MIN;
using curve::PointSlot;

// The texts below are the program's own, typos included ("TiefpunktH",
// "Ableitug", "uber" next to "ueber"); they must stay byte for byte.

void print_zeros(Console& out, const ExerciseAnalysis& analysis) {
    const curve::ZeroList& zeros = analysis.zeros;
    if (zeros.zero_code == curve::ROOTS_ALL) {
        out.put("unendlich viele L\xF6sungen, weil die Kurve die x-Achse ist\n");
        return;
    }
    out.print<"N(%f|%0f) ist eine Nullstelle\n">(zeros.origin_x, zeros.origin_y);
    if (zeros.zero_code == curve::ROOTS_NONE) {
        return;
    }
    // Further roots that are the origin again (of either sign) are left out;
    // the others are numbered from 1 in the order the solver gave them.
    int number = 0;
    auto print_root = [&](double root) {
        if (root == 0.0) {
            return;
        }
        ++number;
        if (number == 1) {
            out.print<"N1(%f|%f) ist eine Nullstelle\n">(root, 0.0);
        } else {
            out.print<"N2(%f|%f) ist eine Nullstelle\n">(root, 0.0);
        }
    };
    print_root(zeros.zero_root1);
    if (zeros.zero_code == curve::ROOTS_TWO) {
        print_root(zeros.zero_root2);
    }
}

// One critical point, its line chosen by its own kind code.
template <console::FormatString Maximum, console::FormatString Minimum,
          console::FormatString Undecided>
void print_extremum(Console& out, const PointSlot& p) {
    if (p.kind == KIND_MAX) {
        out.print<Maximum>(p.x, p.y);
    } else if (p.kind == KIND_MIN) {
        out.print<Minimum>(p.x, p.y);
    } else {
        out.print<Undecided>(p.x, p.y);
    }
}

void print_extrema(Console& out, const ExerciseAnalysis& analysis) {
    const auto& slots = analysis.extrema;
    switch (analysis.extremum_count) {
        case 0:
            out.put("Es gibt keine Extrempunkte \n");
            return;
        case 1:
            print_extremum<"H(%0.f|%0.f) ist ein Hochpunkt\n", "T(%0.f|%0.f) ist ein TiefpunktH\n",
                           "Keine Aussage uber E(%0.f|%0.f) moeglich: 2.Ableitug ist 0\n">(
                out, slots[0]);
            return;
        default:
            print_extremum<"H1(%0.f|%0.f) ist ein Hochpunkt\n",
                           "T1(%0.f|%0.f) ist ein TiefpunktH\n",
                           "Keine Aussage uber E(%0.f|%0.f) moeglich: 2.Ableitug ist 0\n">(
                out, slots[0]);
            print_extremum<"H2(%0.f|%0.f) ist ein Hochpunkt\n",
                           "T2(%0.f|%0.f) ist ein TiefpunktH\n",
                           "Keine Aussage uber E(%0.f|%0.f) moeglich: 2.Ableitug ist 0\n">(
                out, slots[1]);
            if (analysis.extremum_count == 3) {
                print_extremum<"H3(%0.f|%0.f) ist ein Hochpunkt\n",
                               "T3(%0.f|%0.f) ist ein TiefpunktH\n",
                               "Keine Aussage ueber E(%0.f|%0.f) moeglich: 2.Ableitug ist 0\n">(
                    out, slots[2]);
            }
            return;
    }
}

// cppcheck does not see the printing through a format template argument.
// cppcheck-suppress constParameter
void print_inflection(Console& out, const PointSlot& p) {
    if (p.kind == KIND_INFLECTION) {
        out.print<"W(%0.f|%0.f) ist ein Wendepunkt\n">(p.x, p.y);
    } else {
        out.print<"Keine Aussage ueber P(%0.f|%0.f) moeglich: 3.Ableitug ist 0\n">(p.x, p.y);
    }
}

void print_inflections(Console& out, const ExerciseAnalysis& analysis) {
    if (analysis.inflection_count == 0) {
        out.put("Es gibt keine Wendepunkte\n");
        return;
    }
    print_inflection(out, analysis.inflections[0]);
    if (analysis.inflection_count == 2) {
        print_inflection(out, analysis.inflections[1]);
    }
}

}  // namespace

void print_solution(Console& out, const ExerciseAnalysis& analysis) {
    const curve::Coefficients& k = analysis.coefficients;
    out.print<lines::polynomial_line>(k.a, k.b, k.c);
    out.put("hat die folgenden Nullstellen, Extrempunkte bzw. Wendepunkte:\n");
    print_zeros(out, analysis);
    print_extrema(out, analysis);
    print_inflections(out, analysis);
}

int solution_line_count(const ExerciseAnalysis& analysis) {
    const curve::ZeroList& zeros = analysis.zeros;
    // The polynomial line, the heading, and the origin or the x-axis line.
    int lines = 3;
    if (zeros.zero_code == curve::ROOTS_ONE || zeros.zero_code == curve::ROOTS_TWO) {
        lines += zeros.zero_root1 == 0.0 ? 0 : 1;
    }
    if (zeros.zero_code == curve::ROOTS_TWO) {
        lines += zeros.zero_root2 == 0.0 ? 0 : 1;
    }
    // A list without points has a line that says so.
    lines += analysis.extremum_count == 0 ? 1 : analysis.extremum_count;
    lines += analysis.inflection_count == 0 ? 1 : analysis.inflection_count;
    return lines;
}

}  // namespace bank
