// Reads polynomials, one per line as "a0 a1 a2 a3 a4" (each a whole number
// or n/d), and writes what the exact discussion finds, for a check against
// an independent computer algebra system:
//   zero|extremum|inflection KIND exact R S D MULT ~ X100 [Y100 Y_R Y_S]
//   zero|extremum|inflection KIND numeric LOW HIGH MULT ~ X100 [Y100]
// with each rational as n/d, X100 and Y100 the two decimals shown for x
// and f(x) (100·value rounded); KIND is H T S W - (N for zeros); "end"
// after each polynomial.

#include <iostream>
#include <string>

#include "curve/polynomial_discussion.hpp"
#include "support/dump_numbers.hpp"

namespace {

using support::text;

void write_root(const char* what, char kind, const curve::RealRoot& r, const curve::Surd* y,
                const curve::BigInteger* y_hundredths) {
    std::cout << what << ' ' << kind << ' ';
    if (r.exact) {
        std::cout << "exact " << text(r.value.rational_part) << ' ' << text(r.value.root_factor)
                  << ' ' << r.value.radicand.str() << ' ' << r.multiplicity;
    } else {
        std::cout << "numeric " << text(r.low) << ' ' << text(r.high) << ' ' << r.multiplicity;
    }
    // The two decimals shown for x, and for f(x) at a point.
    std::cout << " ~ " << r.hundredths.str();
    if (y != nullptr) {
        std::cout << ' ' << y_hundredths->str();
        if (r.exact) {
            std::cout << ' ' << text(y->rational_part) << ' ' << text(y->root_factor);
        }
    }
    // The decimals x is shown with, to tell it from its neighbours and 0.
    std::cout << " @ " << r.places << ' ' << r.decimals.str() << '\n';
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        const curve::RationalPolynomial p = support::read_polynomial(line);
        const curve::PolynomialDiscussion d = curve::discuss(p);
        for (const curve::RealRoot& r : d.zeros.roots) {
            write_root("zero", 'N', r, nullptr, nullptr);
        }
        const char kinds[] = {'H', 'T', 'S', 'W', '-'};
        for (const curve::CurvePoint& point : d.extrema) {
            write_root("extremum", kinds[static_cast<int>(point.type)], point.x, &point.y,
                       &point.y_hundredths);
        }
        for (const curve::CurvePoint& point : d.inflections) {
            write_root("inflection", kinds[static_cast<int>(point.type)], point.x, &point.y,
                       &point.y_hundredths);
        }
        std::cout << "end\n";
    }
    return 0;
}
