// Cost of deciding one triple, averaged over the whole -100..100 cube.
// per_triple is the average time for one triple.

#include <benchmark/benchmark.h>

#include "curve/analysis.hpp"
#include "curve/row_screen.hpp"

namespace {

constexpr int lower = -100;
constexpr int upper = 100;
constexpr double triples_per_cube = 201.0 * 201.0 * 201.0;

void report_per_triple(benchmark::State& state) {
    state.counters["per_triple"] =
        benchmark::Counter(triples_per_cube, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

// Runs decide(triple) -> bool over the cube, in the dialogue's order.
template <typename Decide>
void walk_cube(benchmark::State& state, Decide decide) {
    for (auto _ : state) {
        long accepted = 0;
        for (int ia = lower; ia <= upper; ++ia) {
            for (int ib = lower; ib <= upper; ++ib) {
                for (int ic = lower; ic <= upper; ++ic) {
                    const curve::Coefficients triple{
                        static_cast<double>(ia), static_cast<double>(ib), static_cast<double>(ic)};
                    accepted += decide(triple) ? 1 : 0;
                }
            }
        }
        benchmark::DoNotOptimize(accepted);
    }
    report_per_triple(state);
}

// What the dialogue does for every triple: the row screen, the verdict where
// the screen cannot tell, and for an accepted triple the analysis that its
// report prints.
void screen_decide_and_analyse_accepted(benchmark::State& state) {
    for (auto _ : state) {
        long accepted = 0;
        for (int ia = lower; ia <= upper; ++ia) {
            for (int ib = lower; ib <= upper; ++ib) {
                const double a = ia;
                const double b = ib;
                curve::RowScreen row = curve::screen_row(a, b);
                for (int ic = lower; ic <= upper; ++ic) {
                    const double c = ic;
                    const int screened = curve::screen_triple(row, c);
                    if (screened == curve::SCREEN_REJECTED ||
                        (screened == curve::SCREEN_UNKNOWN && !curve::is_nice_triple({a, b, c}))) {
                        continue;
                    }
                    const curve::ExerciseAnalysis analysis = curve::analyse_exercise({a, b, c});
                    benchmark::DoNotOptimize(analysis);
                    ++accepted;
                }
            }
        }
        benchmark::DoNotOptimize(accepted);
    }
    report_per_triple(state);
}

// The verdict for every triple, and the analysis of accepted ones, without
// the screen.
void decide_and_analyse_accepted(benchmark::State& state) {
    walk_cube(state, [](curve::Coefficients triple) {
        if (!curve::is_nice_triple(triple)) {
            return false;
        }
        const curve::ExerciseAnalysis analysis = curve::analyse_exercise(triple);
        benchmark::DoNotOptimize(analysis);
        return true;
    });
}

// The verdict alone.
void decide_only(benchmark::State& state) { walk_cube(state, curve::is_nice_triple); }

// The full analysis of every triple followed by the filter: the reference.
void analyse_every_triple(benchmark::State& state) {
    walk_cube(state, [](curve::Coefficients triple) {
        return curve::is_nice_exercise(curve::analyse_exercise(triple));
    });
}

BENCHMARK(screen_decide_and_analyse_accepted)->Unit(benchmark::kMillisecond);
BENCHMARK(decide_and_analyse_accepted)->Unit(benchmark::kMillisecond);
BENCHMARK(decide_only)->Unit(benchmark::kMillisecond);
BENCHMARK(analyse_every_triple)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
