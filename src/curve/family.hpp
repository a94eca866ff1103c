#pragma once

// The walk over the family: every triple (a, b, c) with all three between
// two bounds, a outermost and c innermost, each rising from the lower bound,
// and each triple the filter accepts handed on in that order. One walk for
// every user of the family, so that all of them see the same exercises in
// the same order.

#include <cstdint>

#include "curve/analysis.hpp"
#include "curve/row_screen.hpp"

namespace curve {

// Calls accepted(k) for each accepted triple k; a false return ends the
// walk. The counters are doubles, so an upper bound of INT32_MAX ends the
// walk instead of overflowing; every value they take is a whole number
// below 2^32, which doubles hold exactly. Lower > upper walks nothing.
template <typename Accepted>
void walk_family(std::int32_t lower_bound, std::int32_t upper_bound, Accepted&& accepted) {
    const double lower = lower_bound;
    const double upper = upper_bound;
    for (double a = lower; upper >= a; a += 1.0) {      // NOLINT(cert-flp30-c)
        for (double b = lower; upper >= b; b += 1.0) {  // NOLINT(cert-flp30-c)
            // The row screen settles most triples at once and the verdict
            // the rest.
            RowScreen row = screen_row(a, b);
            for (double c = lower; upper >= c; c += 1.0) {  // NOLINT(cert-flp30-c)
                const int screened = screen_triple(row, c);
                if (screened == SCREEN_REJECTED ||
                    (screened == SCREEN_UNKNOWN && !is_nice_triple({a, b, c}))) {
                    continue;
                }
                if (!accepted(Coefficients{a, b, c})) {
                    return;
                }
            }
        }
    }
}

}  // namespace curve
