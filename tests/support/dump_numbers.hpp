#pragma once

// What the dumps that a computer algebra system checks share: exact numbers
// written as text ("n/d", a surd as "r s d") and polynomials read from a
// line of "a0 a1 a2 a3 a4", each a whole number or n/d.

#include <sstream>
#include <string>

#include "curve/rational.hpp"
#include "curve/surd.hpp"

namespace support {

inline std::string text(const curve::Rational& x) {
    return x.numerator.str() + "/" + x.denominator.str();
}

inline std::string text(const curve::Surd& x) {
    return text(x.rational_part) + " " + text(x.root_factor) + " " + x.radicand.str();
}

inline curve::Rational parse(const std::string& word) {
    const std::size_t slash = word.find('/');
    if (slash == std::string::npos) {
        return curve::rational(curve::BigInteger(word));
    }
    return curve::rational(curve::BigInteger(word.substr(0, slash)),
                           curve::BigInteger(word.substr(slash + 1)));
}

inline curve::RationalPolynomial read_polynomial(const std::string& line) {
    std::istringstream words(line);
    curve::RationalPolynomial p;
    std::string word;
    for (std::size_t k = 0; k < p.terms.size() && words >> word; ++k) {
        p.terms[k] = parse(word);
    }
    return p;
}

}  // namespace support
