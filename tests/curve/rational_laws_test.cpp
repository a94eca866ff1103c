// Algebraic laws of the exact polynomials on random inputs: division with
// remainder, the greatest common divisor and the derivative, every result
// checked to be in lowest terms.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "curve/rational.hpp"

namespace {

using curve::BigInteger;
using curve::Rational;
using curve::RationalPolynomial;

// The sign belongs to the numerator, and zero has one form only, 0/1. Equality of polynomials in
// the tests below compares such forms, so 2/4 or 0/5 must not slip through.
bool in_lowest_terms(const Rational& q) {
    return q.denominator > 0 && curve::greatest_common_divisor(q.numerator, q.denominator) == 1 &&
           (q.numerator != 0 || q.denominator == 1);
}

// Looks at every stored coefficient, including those above the degree, so the unused places must
// hold 0/1 as well.
bool in_lowest_terms(const RationalPolynomial& p) {
    for (const Rational& t : p.terms) {
        if (!in_lowest_terms(t)) {
            return false;
        }
    }
    return true;
}

// Lists the constant term first and keeps zeros, as in "1/2 x^0  -3/1 x^1", so that a failing
// round can be rebuilt from its trace.
std::string text_of(const RationalPolynomial& p) {
    std::string t;
    for (std::size_t k = 0; k < p.terms.size(); ++k) {
        t += p.terms[k].numerator.str() + "/" + p.terms[k].denominator.str() + " x^" +
             std::to_string(k) + "  ";
    }
    return t;
}

// All draws share one engine, so each value depends on the seed and on every draw before it.
// Adding or moving a draw in a test changes all later rounds.
class RandomPolynomials {
public:
    explicit RandomPolynomials(unsigned seed) : random_(seed) {}

    // Coefficients of up to 40 digits over small and large denominators,
    // some of them 0.
    Rational coefficient() {
        std::uniform_int_distribution<int> kind(0, 5);
        std::uniform_int_distribution<long long> small(-12, 12);
        std::uniform_int_distribution<long long> any(-4'000'000'000'000LL, 4'000'000'000'000LL);
        // Kinds 3 to 5 fall to the default, so about half of the coefficients are small whole
        // numbers. With the zeros among the small draws, roughly one in five is 0.
        switch (kind(random_)) {
            case 0:
                return curve::rational(0);
            case 1:
                // Adding 1 keeps the denominator between 1 and 13. The pair may share a factor,
                // such as 6 over 1 + 3.
                return curve::rational(small(random_), 1 + std::abs(small(random_)));
            case 2:
                // The first factor is a BigInteger so that the whole product is formed without
                // overflow: three factors of 4·10^12 reach 6.4·10^37, far beyond 64 bits.
                return curve::rational(BigInteger(any(random_)) * any(random_) * any(random_),
                                       BigInteger(std::abs(any(random_))) + 1);
            default:
                return curve::rational(small(random_));
        }
    }

    // The degree must be at least 0 and within the stored terms, since it is used as an index.
    RationalPolynomial of_degree(int degree) {
        RationalPolynomial p;
        for (int k = 0; k <= degree; ++k) {
            p.terms[static_cast<std::size_t>(k)] = coefficient();
        }
        // The leading coefficient is drawn again until it is not 0. The degree is then exactly the
        // one asked for, and the result can serve as a divisor.
        while (p.terms[static_cast<std::size_t>(degree)].is_zero()) {
            p.terms[static_cast<std::size_t>(degree)] = coefficient();
        }
        return p;
    }

    // Both bounds are included, and lowest must not exceed highest.
    int degree(int lowest, int highest) {
        return std::uniform_int_distribution<int>(lowest, highest)(random_);
    }

private:
    std::mt19937_64 random_;
};

RationalPolynomial product(const RationalPolynomial& a, const RationalPolynomial& b) {
    RationalPolynomial p;
    for (std::size_t i = 0; i < a.terms.size(); ++i) {
        // Powers beyond the last stored one are dropped without notice, so a product is complete
        // only if the two degrees together fit. The tests keep their sum at 4 or less.
        for (std::size_t j = 0; i + j < p.terms.size(); ++j) {
            p.terms[i + j] = p.terms[i + j] + a.terms[i] * b.terms[j];
        }
    }
    return p;
}

RationalPolynomial sum(const RationalPolynomial& a, const RationalPolynomial& b) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < p.terms.size(); ++k) {
        p.terms[k] = a.terms[k] + b.terms[k];
    }
    return p;
}

RationalPolynomial scaled(const RationalPolynomial& a, const Rational& c) {
    RationalPolynomial p;
    for (std::size_t k = 0; k < p.terms.size(); ++k) {
        p.terms[k] = a.terms[k] * c;
    }
    return p;
}

// The zero polynomial has degree −1 and must be caught first, or the cast would turn −1 into a
// huge index.
bool monic_or_zero(const RationalPolynomial& p) {
    return p.degree() < 0 || p.terms[static_cast<std::size_t>(p.degree())] == curve::rational(1);
}

TEST(PolynomialLaws, DivisionLeavesARemainderOfSmallerDegree) {
    RandomPolynomials random(44);
    for (int round = 0; round < 400; ++round) {
        const RationalPolynomial a = random.of_degree(random.degree(0, 4));
        const RationalPolynomial b = random.of_degree(random.degree(0, 4));
        const RationalPolynomial q = curve::quotient(a, b);
        const RationalPolynomial r = curve::remainder(a, b);
        SCOPED_TRACE(text_of(a) + " by " + text_of(b));
        // This identity alone would also hold for q = 0 and r = a; the bound on the remainder's
        // degree makes the pair unique.
        EXPECT_EQ(a, sum(product(q, b), r));
        // A constant divisor must leave degree −1, that is, no remainder at all.
        EXPECT_LT(r.degree(), b.degree() == 0 ? 0 : b.degree());
        // A dividend of smaller degree gives the zero quotient: degrees 1 and 3 give max(−1, −2) =
        // −1.
        EXPECT_EQ(std::max(-1, a.degree() - b.degree()), q.degree());
        EXPECT_TRUE(in_lowest_terms(q));
        EXPECT_TRUE(in_lowest_terms(r));
        // (b·c + d) / b = c with remainder d, for deg d < deg b.
        if (b.degree() <= 2) {
            // The degree of c is limited so that b·c still fits, for example at most 2 where b has
            // degree 2.
            const RationalPolynomial c = random.of_degree(random.degree(0, 4 - b.degree()));
            const RationalPolynomial d =
                b.degree() == 0 ? RationalPolynomial{} : random.of_degree(b.degree() - 1);
            const RationalPolynomial bcd = sum(product(b, c), d);
            EXPECT_EQ(c, curve::quotient(bcd, b));
            EXPECT_EQ(d, curve::remainder(bcd, b));
        }
    }
}

TEST(PolynomialLaws, CommonDivisorIsMonicDividesBothAndHoldsEveryCommonFactor) {
    RandomPolynomials random(2027);
    for (int round = 0; round < 300; ++round) {
        // a = d·u and b = d·v share at least the factor d.
        const RationalPolynomial d = random.of_degree(random.degree(0, 2));
        const RationalPolynomial u = random.of_degree(random.degree(0, 4 - d.degree()));
        const RationalPolynomial v = random.of_degree(random.degree(0, 4 - d.degree()));
        const RationalPolynomial a = product(d, u);
        const RationalPolynomial b = product(d, v);
        const RationalPolynomial g = curve::common_divisor(a, b);
        SCOPED_TRACE(text_of(a) + " and " + text_of(b));
        EXPECT_TRUE(monic_or_zero(g));
        EXPECT_TRUE(in_lowest_terms(g));
        // An assertion that stops the test, because g is the divisor in the next lines and must
        // not be zero. The degree may exceed that of d, as u and v can share a factor of their
        // own.
        ASSERT_GE(g.degree(), d.degree());
        EXPECT_EQ(-1, curve::remainder(a, g).degree());
        EXPECT_EQ(-1, curve::remainder(b, g).degree());
        // Since d need not be monic, it is tested as a divisor of g instead of being compared with
        // it.
        EXPECT_EQ(-1, curve::remainder(g, d).degree());
        // The same for the other order, and for a and a + k·b.
        EXPECT_EQ(g, curve::common_divisor(b, a));
        const Rational k = random.coefficient();
        // Adding a multiple of b to a keeps the set of common divisors, and being monic makes the
        // greatest one unique, so plain equality is enough.
        EXPECT_EQ(g, curve::common_divisor(sum(a, scaled(b, k)), b));
    }
    // With the zero polynomial: the other made monic; two zeros give zero.
    const RationalPolynomial p = random.of_degree(3);
    EXPECT_EQ(curve::common_divisor(p, p), curve::common_divisor(p, RationalPolynomial{}));
    EXPECT_EQ(RationalPolynomial{},
              curve::common_divisor(RationalPolynomial{}, RationalPolynomial{}));
}

// (a·b)′ = a′·b + a·b′ and (a + b)′ = a′ + b′.
TEST(PolynomialLaws, DerivativeFollowsTheProductAndSumRules) {
    RandomPolynomials random(9);
    for (int round = 0; round < 300; ++round) {
        const RationalPolynomial a = random.of_degree(random.degree(0, 2));
        const RationalPolynomial b = random.of_degree(random.degree(0, 2));
        const RationalPolynomial ab = curve::derivative(product(a, b));
        EXPECT_EQ(ab, sum(product(curve::derivative(a), b), product(a, curve::derivative(b))));
        EXPECT_EQ(curve::derivative(sum(a, b)), sum(curve::derivative(a), curve::derivative(b)));
        EXPECT_TRUE(in_lowest_terms(ab));
        // p(x) by the Horner scheme, against the terms added one by one.
        const Rational x = random.coefficient();
        Rational power = curve::rational(1);
        Rational value = curve::rational(0);
        // The loop's reference to the member keeps the temporary product alive until the loop
        // ends.
        for (const Rational& t : product(a, b).terms) {
            // Here power is x to the k for the k-th term. It starts at 1, so the constant term
            // counts even for x = 0.
            value = value + t * power;
            power = power * x;
        }
        EXPECT_EQ(value, curve::value_at(product(a, b), x));
    }
}

}  // namespace
