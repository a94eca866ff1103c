// Reads polynomials, one per line as "a0 a1 a2 a3 a4" (each a whole number
// or n/d), and writes the givens of a tangent task chosen for each and what
// the exact tangent mathematics finds, for a check against an independent
// computer algebra system. Each number r + s·√d is written "r s d", each
// rational as n/d, a missing given as "-":
//   givens AT SLOPE LINE_M LINE_N QX QY ZERO(r s d) nice|plain
//   tangent M N | normal vertical X | normal M N
//   inflection X M N            (per exact inflection or saddle point)
//   slope exact X | slope numeric HUNDREDTHS
//   touch X on|off              (per exact candidate of f′ = m)
//   outside X M N               (per exact touching place from Q)
//   angle HUNDREDTHS
// and "end" after each polynomial.

#include <iostream>
#include <string>

#include "curve/polynomial_discussion.hpp"
#include "curve/tangent.hpp"
#include "support/dump_numbers.hpp"

namespace {

using support::text;

std::string maybe(const std::optional<curve::Rational>& v) { return v ? text(*v) : "-"; }
std::string maybe(const std::optional<curve::Surd>& v) { return v ? text(*v) : "- - -"; }

void write_roots(const char* what, const curve::Solving& s) {
    for (const curve::RealRoot& r : s.roots) {
        if (r.exact) {
            std::cout << what << " exact " << text(r.value) << '\n';
        } else {
            std::cout << what << " numeric " << r.hundredths.str() << '\n';
        }
    }
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const curve::RationalPolynomial p = support::read_polynomial(line);
        const curve::PolynomialDiscussion d = curve::discuss(p);
        const curve::TangentGivens g = curve::nice_givens(d);
        std::cout << "givens " << maybe(g.at) << ' ' << maybe(g.slope) << ' ' << maybe(g.line_slope)
                  << ' ' << maybe(g.line_intercept) << ' '
                  << (g.from ? text(g.from->x) + " " + text(g.from->y) : std::string("- -")) << ' '
                  << maybe(g.zero) << ' ' << (g.nice ? "nice" : "plain") << '\n';
        const curve::Tangency t = curve::tangent_at(p, curve::surd_of(*g.at));
        std::cout << "tangent " << text(t.tangent.slope) << ' ' << text(t.tangent.intercept)
                  << '\n';
        const curve::StraightLine n = curve::normal_of(t);
        if (n.vertical) {
            std::cout << "normal vertical " << text(n.place) << '\n';
        } else {
            std::cout << "normal " << text(n.slope) << ' ' << text(n.intercept) << '\n';
        }
        for (const curve::CurvePoint& point : d.inflections) {
            if (point.x.exact && point.type != curve::PointType::no_inflection) {
                const curve::Tangency w = curve::tangent_at(p, point.x.value);
                std::cout << "inflection " << text(point.x.value) << ' ' << text(w.tangent.slope)
                          << ' ' << text(w.tangent.intercept) << '\n';
            }
        }
        if (g.slope) {
            write_roots("slope", curve::slope_places(p, *g.slope));
        }
        if (g.line_slope) {
            const curve::Touching touching = curve::touching(p, *g.line_slope, *g.line_intercept);
            for (std::size_t i = 0; i < touching.candidates.roots.size(); ++i) {
                const curve::RealRoot& r = touching.candidates.roots[i];
                if (r.exact) {
                    std::cout << "touch " << text(r.value) << ' '
                              << (touching.on_line[i] ? "on" : "off") << '\n';
                }
            }
        }
        if (g.from) {
            const curve::Solving s = curve::solve(curve::through_point_condition(p, *g.from));
            for (const curve::RealRoot& r : s.roots) {
                if (r.exact) {
                    const curve::Tangency u = curve::tangent_at(p, r.value);
                    std::cout << "outside " << text(r.value) << ' ' << text(u.tangent.slope) << ' '
                              << text(u.tangent.intercept) << '\n';
                } else {
                    std::cout << "outside numeric " << r.hundredths.str() << '\n';
                }
            }
        }
        if (g.zero) {
            std::cout << "angle " << curve::angle_hundredths(curve::value_at(d.f1, *g.zero))
                      << '\n';
        }
        std::cout << "end\n";
    }
    return 0;
}
