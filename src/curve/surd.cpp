#include "curve/surd.hpp"

#include <cmath>

namespace curve {

Surd surd_of(const Rational& r) { return Surd{r, rational(0), 1}; }

namespace {

// The radicand both share; 0 if they have different ones.
Wide common_radicand(const Surd& x, const Surd& y) {
    if (x.is_rational()) {
        return y.is_rational() ? 1 : y.radicand;
    }
    if (y.is_rational() || x.radicand == y.radicand) {
        return x.radicand;
    }
    return 0;
}

}  // namespace

Surd operator+(const Surd& x, const Surd& y) {
    const Wide d = common_radicand(x, y);
    if (d == 0) {
        return Surd{invalid_rational(), invalid_rational(), 1};
    }
    return Surd{x.rational_part + y.rational_part, x.root_factor + y.root_factor, d};
}

Surd operator*(const Surd& x, const Surd& y) {
    const Wide d = common_radicand(x, y);
    if (d == 0) {
        return Surd{invalid_rational(), invalid_rational(), 1};
    }
    const Rational r =
        x.rational_part * y.rational_part + x.root_factor * y.root_factor * rational(d);
    const Rational s = x.rational_part * y.root_factor + x.root_factor * y.rational_part;
    return Surd{r, s, d};
}

int sign(const Surd& x) {
    const int r = sign(x.rational_part);
    const int s = x.is_rational() ? 0 : sign(x.root_factor);
    if (s == 0 || r == s) {
        return r != 0 ? r : s;
    }
    if (r == 0) {
        return s;
    }
    // Opposite signs: the larger of r² and s²·d wins.
    const Rational difference =
        x.rational_part * x.rational_part - x.root_factor * x.root_factor * rational(x.radicand);
    return sign(difference) > 0 ? r : s;
}

double to_double(const Surd& x) {
    return to_double(x.rational_part) +
           to_double(x.root_factor) * std::sqrt(static_cast<double>(x.radicand));
}

Surd value_at(const RationalPolynomial& p, const Surd& x) {
    Surd sum = surd_of(rational(0));
    for (std::size_t k = p.terms.size(); k-- > 0;) {
        sum = sum * x + surd_of(p.terms[k]);
    }
    return sum;
}

Wide whole_root(Wide v) {
    if (v <= 0) {
        return 0;
    }
    auto r = static_cast<Wide>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) {
        --r;
    }
    while ((r + 1) * (r + 1) <= v) {
        ++r;
    }
    return r;
}

SimplifiedRoot simplified_root(Wide v) {
    SimplifiedRoot root{1, v};
    if (v == 0) {
        return {0, 1};
    }
    constexpr Wide largest_prime_tried = 100000;
    for (Wide p = 2; p <= largest_prime_tried && p * p <= root.inside; ++p) {
        while (root.inside % (p * p) == 0) {
            root.inside /= p * p;
            root.outside *= p;
        }
    }
    const Wide rest = whole_root(root.inside);
    if (rest * rest == root.inside) {
        root.outside *= rest;
        root.inside = 1;
    }
    return root;
}

}  // namespace curve
