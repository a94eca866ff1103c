// Reads polynomials, one per line as "a0 a1 a2 a3 a4" (each a whole number
// or n/d), and writes what the exact discussion finds, for a check against
// an independent computer algebra system:
//   zero|extremum|inflection KIND exact R S D MULT [Y_R Y_S]
//   zero|extremum|inflection KIND numeric LOW HIGH HUNDREDTHS MULT
// with each rational as n/d; KIND is H T S W - (N for zeros). A line
// "overflow" where numbers outgrew 128 bits, "end" after each polynomial.

#include <iostream>
#include <sstream>
#include <string>

#include "curve/polynomial_discussion.hpp"

namespace {

std::string text(const curve::Rational& x) {
    return std::to_string(static_cast<long long>(x.numerator)) + "/" +
           std::to_string(static_cast<long long>(x.denominator));
}

curve::Rational parse(const std::string& word) {
    const std::size_t slash = word.find('/');
    if (slash == std::string::npos) {
        return curve::rational(std::stoll(word));
    }
    return curve::rational(std::stoll(word.substr(0, slash)), std::stoll(word.substr(slash + 1)));
}

void write_root(const char* what, char kind, const curve::RealRoot& r, const curve::Surd* y) {
    std::cout << what << ' ' << kind << ' ';
    if (r.exact) {
        std::cout << "exact " << text(r.value.rational_part) << ' ' << text(r.value.root_factor)
                  << ' ' << static_cast<long long>(r.value.radicand) << ' ' << r.multiplicity;
        if (y != nullptr) {
            std::cout << ' ' << text(y->rational_part) << ' ' << text(y->root_factor);
        }
    } else {
        std::cout << "numeric " << text(r.low) << ' ' << text(r.high) << ' '
                  << static_cast<long long>(r.hundredths) << ' ' << r.multiplicity;
    }
    std::cout << '\n';
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        curve::RationalPolynomial p;
        std::string word;
        for (std::size_t k = 0; k < p.terms.size() && words >> word; ++k) {
            p.terms[k] = parse(word);
        }
        const curve::PolynomialDiscussion d = curve::discuss(p);
        if (d.overflow) {
            std::cout << "overflow\nend\n";
            continue;
        }
        for (const curve::RealRoot& r : d.zeros.roots) {
            write_root("zero", 'N', r, nullptr);
        }
        const char kinds[] = {'H', 'T', 'S', 'W', '-'};
        for (const curve::CurvePoint& point : d.extrema) {
            write_root("extremum", kinds[static_cast<int>(point.type)], point.x, &point.y);
        }
        for (const curve::CurvePoint& point : d.inflections) {
            write_root("inflection", kinds[static_cast<int>(point.type)], point.x, &point.y);
        }
        std::cout << "end\n";
    }
    return 0;
}
