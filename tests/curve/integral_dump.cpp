// Reads polynomials, one per line as "a0 a1 a2 a3 a4" (each a whole number
// or n/d), and writes the givens of an area task chosen for each and what
// the exact integral mathematics finds, for a check against an independent
// computer algebra system. Each rational is written n/d, a sum
// r + s₁√d₁ + … as "R [D S]… ;", a value found numerically as
// "~ HUNDREDTHS ;":
//   givens BOUND_LOW BOUND_HIGH INTERVAL_LOW INTERVAL_HIGH G0 G1 G2 G3 G4 nice|plain
//   antiderivative F0 … F5
//   integral LOW(r s d) HIGH(r s d) VALUE
//   area interval|enclosed|between (then per split, per piece and the total:)
//   split exact R S D | split numeric LOW HIGH
//   piece SIDE VALUE
//   total VALUE HUNDREDTHS, integral VALUE
// and "end" after each polynomial. With the argument "built" it reads
// nothing and writes the same for every function of area tasks, each
// after a line "poly A0 … A4".

#include <iostream>
#include <string>
#include <string_view>

#include "curve/integral.hpp"
#include "curve/polynomial_discussion.hpp"
#include "support/dump_numbers.hpp"

namespace {

using support::text;

std::string text(const curve::IntegralValue& v) {
    if (!v.exact) {
        return "~ " + curve::decimals_of(v.value, 2).str() + " ;";
    }
    std::string t = text(v.value.rational_part);
    for (const auto& [radicand, factor] : v.value.roots) {
        t += " " + radicand.str() + " " + text(factor);
    }
    return t + " ;";
}

void write_area(const char* what, const curve::Area& area) {
    std::cout << "area " << what << '\n';
    for (const curve::RealRoot& r : area.splits) {
        if (r.exact) {
            std::cout << "split exact " << text(r.value) << '\n';
        } else {
            std::cout << "split numeric " << text(r.low) << ' ' << text(r.high) << '\n';
        }
    }
    for (const curve::AreaPiece& piece : area.pieces) {
        std::cout << "piece " << piece.side << ' ' << text(piece.integral) << '\n';
    }
    std::cout << "total " << text(area.total) << ' ' << curve::decimals_of(area.total.value, 2)
              << " integral " << text(area.integral) << '\n';
}

void dump(const curve::RationalPolynomial& p) {
    {
        const curve::PolynomialDiscussion d = curve::discuss(p);
        const curve::IntegralGivens g = curve::nice_integral_givens(d);
        std::cout << "givens " << text(g.bounds->first) << ' ' << text(g.bounds->second) << ' '
                  << text(g.interval->first) << ' ' << text(g.interval->second);
        for (const curve::Rational& c : g.other->terms) {
            std::cout << ' ' << text(c);
        }
        std::cout << ' ' << (g.nice ? "nice" : "plain") << '\n';
        const curve::Antiderivative F = curve::antiderivative(p);
        std::cout << "antiderivative";
        for (const curve::Rational& c : F.terms) {
            std::cout << ' ' << text(c);
        }
        std::cout << '\n';
        const curve::RealRoot low = curve::bound_at(g.bounds->first);
        const curve::RealRoot high = curve::bound_at(g.bounds->second);
        std::cout << "integral " << text(low.value) << ' ' << text(high.value) << ' '
                  << text(curve::definite_integral(F, low, high)) << '\n';
        // Between two exact zeros, whatever their roots: a bound r + s·√d.
        const auto& zeros = d.zeros.roots;
        if (!d.zeros.every_x && zeros.size() >= 2 && zeros.front().exact && zeros.back().exact) {
            std::cout << "integral " << text(zeros.front().value) << ' ' << text(zeros.back().value)
                      << ' ' << text(curve::definite_integral(F, zeros.front(), zeros.back()))
                      << '\n';
        }
        write_area("interval", curve::area_between(p, curve::bound_at(g.interval->first),
                                                   curve::bound_at(g.interval->second)));
        if (const std::optional<curve::Area> enclosed = curve::enclosed_area(p)) {
            write_area("enclosed", *enclosed);
        }
        if (const std::optional<curve::Area> between =
                curve::enclosed_area(curve::difference(p, *g.other))) {
            write_area("between", *between);
        }
        std::cout << "end\n";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // "built": the functions of area tasks, each first as "poly a0 … a4".
    if (argc > 1 && std::string_view(argv[1]) == "built") {
        for (const curve::BuiltExercise& e : curve::area_exercises()) {
            std::cout << "poly";
            for (const curve::Rational& c : e.f.terms) {
                std::cout << ' ' << text(c);
            }
            std::cout << '\n';
            dump(e.f);
        }
        return 0;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        dump(support::read_polynomial(line));
    }
    return 0;
}
