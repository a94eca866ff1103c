// Cost of deciding one triple, averaged over the whole -100..100 cube.
// per_triple is the average time for one triple.

#include <benchmark/benchmark.h>

#include "curve/analysis.hpp"

namespace {

constexpr int lower = -100;
constexpr int upper = 100;
constexpr double triples_per_cube = 201.0 * 201.0 * 201.0;

// What the dialogue does for every triple: the verdict, and for an accepted
// triple the analysis that its report prints.
void decide_and_analyse_accepted(benchmark::State& state) {
    for (auto _ : state) {
        long accepted = 0;
        for (int ia = lower; ia <= upper; ++ia) {
            for (int ib = lower; ib <= upper; ++ib) {
                for (int ic = lower; ic <= upper; ++ic) {
                    const double a = ia;
                    const double b = ib;
                    const double c = ic;
                    if (curve::is_nice_triple({a, b, c})) {
                        const curve::ExerciseAnalysis analysis = curve::analyse_exercise({a, b, c});
                        benchmark::DoNotOptimize(analysis);
                        ++accepted;
                    }
                }
            }
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["per_triple"] =
        benchmark::Counter(triples_per_cube, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

// The verdict alone.
void decide_only(benchmark::State& state) {
    for (auto _ : state) {
        long accepted = 0;
        for (int ia = lower; ia <= upper; ++ia) {
            for (int ib = lower; ib <= upper; ++ib) {
                for (int ic = lower; ic <= upper; ++ic) {
                    const double a = ia;
                    const double b = ib;
                    const double c = ic;
                    accepted += curve::is_nice_triple({a, b, c}) ? 1 : 0;
                }
            }
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["per_triple"] =
        benchmark::Counter(triples_per_cube, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

// The full analysis of every triple followed by the filter: the reference.
void analyse_every_triple(benchmark::State& state) {
    for (auto _ : state) {
        long accepted = 0;
        for (int ia = lower; ia <= upper; ++ia) {
            for (int ib = lower; ib <= upper; ++ib) {
                for (int ic = lower; ic <= upper; ++ic) {
                    const double a = ia;
                    const double b = ib;
                    const double c = ic;
                    accepted += curve::is_nice_exercise(curve::analyse_exercise({a, b, c})) ? 1 : 0;
                }
            }
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["per_triple"] =
        benchmark::Counter(triples_per_cube, benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}

BENCHMARK(decide_and_analyse_accepted)->Unit(benchmark::kMillisecond);
BENCHMARK(decide_only)->Unit(benchmark::kMillisecond);
BENCHMARK(analyse_every_triple)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
