#include "curve/row_screen.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace curve {

RowScreen screen_row(double a, double b) {
    RowScreen row;
    row.a = a;
    row.b = b;
    const bool proven = std::fabs(a) <= RowScreen::exact_limit &&
                        std::fabs(b) <= RowScreen::exact_limit && std::trunc(a) == a &&
                        std::trunc(b) == b;
    if (!proven) {
        return row;  // outside what the reasoning covers: no screening
    }
    row.screens = true;
    const auto whole_a = static_cast<std::int64_t>(a);
    const auto whole_b = static_cast<std::int64_t>(b);
    if (whole_b % 2 != 0 || whole_a % 6 != 0) {
        return row;  // no c divides both: every positive discriminant rejects
    }
    // For a = b = 0 the gcd is 0 and no candidate is listed; the
    // discriminant is then 0 for every c, which the divisor test never sees.
    const std::int64_t common = std::gcd(whole_b / 2, whole_a / 6);
    std::size_t count = 0;
    for (std::int64_t d = 1; d * d <= common; ++d) {
        if (common % d != 0) {
            continue;
        }
        for (const std::int64_t divisor : {d, common / d}) {
            if (count + 2 > RowScreen::max_candidates) {
                row.screens = false;  // cannot happen in range; stay sound anyway
                return row;
            }
            row.candidates[count++] = static_cast<double>(divisor);
            row.candidates[count++] = -static_cast<double>(divisor);
            if (d * d == common) {
                break;
            }
        }
    }
    std::sort(row.candidates.begin(), row.candidates.begin() + static_cast<std::ptrdiff_t>(count));
    row.candidate_count = count;
    return row;
}

}  // namespace curve
