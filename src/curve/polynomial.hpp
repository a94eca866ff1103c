#pragma once

// One polynomial type over its coefficients: a0 + a1·x + … with a fixed
// number of terms, the same for the whole numbers of the family's exact
// analysis, the rationals of any discussion and the reader's expansion of
// what a teacher types. Each ring brings its own arithmetic.

#include <array>
#include <cstddef>

namespace curve {

template <typename Coefficient, std::size_t Terms = 5>
struct Polynomial {
    static constexpr std::size_t most_terms = Terms;
    std::array<Coefficient, Terms> terms{};  // terms[k]: the coefficient of x^k

    // The highest power with a coefficient that is not 0; −1 for the zero
    // polynomial.
    [[nodiscard]] constexpr int degree() const {
        for (std::size_t k = terms.size(); k-- > 0;) {
            if (!(terms[k] == Coefficient{})) {
                return static_cast<int>(k);
            }
        }
        return -1;
    }
    friend bool operator==(const Polynomial&, const Polynomial&) = default;
};

}  // namespace curve
