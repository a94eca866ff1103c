// A teacher's own function on any text: it is read or refused with a
// message, never crashes or hangs; when read, every root the discussion
// gives is one (p(x) = 0 exactly, or a sign change of its bracketing
// polynomial, which divides p), the roots ascend, every decimal lies within
// a half hundredth of its root, the whole worked solution is written, and
// so is the function as typed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "curve/polynomial_discussion.hpp"
#include "document/writers/html.hpp"
#include "solution/curve_discussion.hpp"
#include "solution/own_function.hpp"
#include "worksheet/typed_function.hpp"

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void check_roots(const curve::Solving& s) {
    for (std::size_t k = 0; k < s.roots.size(); ++k) {
        const curve::RealRoot& r = s.roots[k];
        if (r.exact) {
            require(curve::sign(curve::value_at(s.p, r.value)) == 0);
            require(r.hundredths == curve::hundredths_of(r.value));
        } else {
            require(curve::remainder(s.p, r.isolating).degree() < 0);
            const int low = curve::sign(curve::value_at(r.isolating, r.low));
            require(low != 0 && low == -curve::sign(curve::value_at(r.isolating, r.high)));
            // (h − 1/2)/100 < root < (h + 1/2)/100, within the bracket.
            const curve::Rational below = curve::rational(2 * r.hundredths - 1, 200);
            const curve::Rational above = curve::rational(2 * r.hundredths + 1, 200);
            require(!curve::less(r.low, below) && !curve::less(above, r.high));
        }
        require(k == 0 || curve::root_less(s.roots[k - 1], r));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const worksheet::FunctionText parsed = worksheet::parse_function(text);
    if (!parsed.error.empty()) {
        return 0;
    }
    const curve::PolynomialDiscussion d = curve::discuss(parsed.polynomial);
    check_roots(d.zeros);
    check_roots(d.critical);
    check_roots(d.flex);
    std::string out;
    document::html::write_blocks(
        out, solution::worked_solution(d, solution::Parts::all(), false, parsed.factored), true);
    document::html::write_blocks(
        out, solution::worked_solution(d, solution::Parts::all(), true, parsed.factored));
    require(!out.empty());
    require(!parsed.typed.empty() && !document::html::formula_text(parsed.typed).empty());
    static_cast<void>(solution::own_sheet_solution(d));
    return 0;
}
