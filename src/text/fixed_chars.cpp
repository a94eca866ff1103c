/*
 * Writes a double in fixed notation using integer arithmetic alone. The double is taken apart into
 * mantissa and power of two, the mantissa is multiplied by ten once per decimal, and the power of
 * two is then applied as a shift, so rounding happens once, on the exact value. The resulting
 * integer is cut into decimal digits from the low end, and these are copied out in reverse with
 * the sign and the point.
 */
#include "text/fixed_chars.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <system_error>

namespace text {
namespace {

// An unsigned integer of up to limb_count 32-bit limbs, least significant
// first: room for the largest double (2^1024) times 10^max_fixed_precision.
class BigUnsigned {
public:
    // The largest product is below 2^1024 * 2^67, which is 1091 bits or 35 limbs, so a higher
    // max_fixed_precision needs this count checked again.
    static constexpr std::size_t limb_count = 36;

    explicit BigUnsigned(std::uint64_t value) {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = 2;
        trim();
    }

    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            limbs_[size_++] = static_cast<std::uint32_t>(carry);
        }
    }

    // Multiplies by 2^bits. Limbs move from the top down, since each one lands at or above its old
    // place and would otherwise overwrite limbs still to be read.
    void shift_left(unsigned bits) {
        const std::size_t whole = bits / 32;
        const unsigned part = bits % 32;
        if (is_zero()) {
            return;
        }
        limbs_[size_] = 0;
        for (std::size_t i = size_ + 1; i-- > 0;) {
            std::uint64_t moved = std::uint64_t{limbs_[i]} << part;
            // Without the test for part, a shift by whole limbs would shift a 32-bit limb by 32,
            // which C++ leaves undefined.
            if (i > 0 && part != 0) {
                moved |= limbs_[i - 1] >> (32 - part);
            }
            limbs_[i + whole] = static_cast<std::uint32_t>(moved);
        }
        std::fill_n(limbs_.begin(), whole, 0U);
        size_ += whole + 1;
        trim();
    }

    // Divides by 2^bits and rounds the quotient half to even.
    void shift_right_rounded(unsigned bits) {
        if (bits == 0 || is_zero()) {
            return;
        }
        if (bits > 32 * size_) {
            *this = BigUnsigned(0);  // below one half
            return;
        }
        // Both facts about the dropped bits are taken before the loop below overwrites the low
        // limbs.
        const bool above_half = any_bit_below(bits - 1);
        const bool half_bit = bit(bits - 1);
        const std::size_t whole = bits / 32;
        const unsigned part = bits % 32;
        for (std::size_t i = 0; i + whole < size_; ++i) {
            std::uint64_t moved = limbs_[i + whole] >> part;
            if (part != 0 && i + whole + 1 < size_) {
                moved |= std::uint64_t{limbs_[i + whole + 1]} << (32 - part);
            }
            limbs_[i] = static_cast<std::uint32_t>(moved);
        }
        size_ = size_ > whole ? size_ - whole : 0;
        trim();
        // An exact half rounds up just when the quotient is odd: 2.5 becomes 2 and 3.5 becomes 4.
        // The size is tested first because a quotient of zero may leave an old value in limbs_[0].
        if (half_bit && (above_half || (size_ != 0 && (limbs_[0] & 1U) != 0))) {
            add_one();
        }
    }

    // Divides by divisor and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = size_; i-- > 0;) {
            // The remainder is below the divisor, so this quotient fits into one limb.
            const std::uint64_t current = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    [[nodiscard]] bool is_zero() const { return size_ == 0; }

private:
    [[nodiscard]] bool bit(unsigned index) const {
        const std::size_t limb = index / 32;
        return limb < size_ && ((limbs_[limb] >> (index % 32)) & 1U) != 0;
    }

    [[nodiscard]] bool any_bit_below(unsigned count) const {
        const std::size_t whole = std::min<std::size_t>(count / 32, size_);
        for (std::size_t i = 0; i < whole; ++i) {
            if (limbs_[i] != 0) {
                return true;
            }
        }
        const unsigned part = count % 32;
        return part != 0 && whole < size_ && (limbs_[whole] & ((1U << part) - 1)) != 0;
    }

    // A limb that wraps to zero carries into the next; if all wrap, or the number is zero, a new
    // top limb of 1 is appended.
    void add_one() {
        for (std::size_t i = 0; i < size_; ++i) {
            if (++limbs_[i] != 0) {
                return;
            }
        }
        limbs_[size_++] = 1;
    }

    // Keeps the top limb nonzero, which is what lets is_zero look at the size alone.
    void trim() {
        while (size_ != 0 && limbs_[size_ - 1] == 0) {
            --size_;
        }
    }

    std::array<std::uint32_t, limb_count + 2> limbs_{};
    std::size_t size_ = 0;
};

std::to_chars_result put_text(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

}  // namespace

// The text is measured before it is written, so a buffer that is too small stays untouched. The
// sign comes from the sign bit, so negative zero and negative values rounded to zero keep their
// minus.
std::to_chars_result fixed_to_chars(char* first, char* last, double value, int precision) {
    if (precision < 0 || precision > max_fixed_precision) {
        return {last, std::errc::invalid_argument};
    }
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const auto biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased_exponent == 0x7FF) {
        if (mantissa != 0) {
            return put_text(first, last, negative ? "-nan" : "nan");
        }
        return put_text(first, last, negative ? "-inf" : "inf");
    }
    int exponent = -1074;  // value = mantissa * 2^exponent
    // Zero and subnormal numbers have no implicit leading bit and keep the exponent -1074; for the
    // others 1075 is the bias 1023 plus the 52 fraction bits.
    if (biased_exponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased_exponent - 1075;
    }

    // The value times 10^precision, rounded half to even: the digits to write.
    BigUnsigned digits(mantissa);
    // Scaling must come before the right shift, which discards bits: 0.125 with two decimals
    // becomes 12.5, then 12, and is written as 0.12.
    for (int i = 0; i < precision; ++i) {
        digits.multiply(10);
    }
    if (exponent > 0) {
        digits.shift_left(static_cast<unsigned>(exponent));
    } else {
        digits.shift_right_rounded(static_cast<unsigned>(-exponent));
    }

    // At most 309 integer digits and the decimals, least significant first,
    // written nine at a time.
    constexpr std::size_t most_digits = 309 + max_fixed_precision;
    // Rounded up to a multiple of nine, 333 for 329 digits, because every chunk stores nine
    // characters, leading zeros included.
    std::array<char, (most_digits + 8) / 9 * 9> reversed{};
    std::size_t count = 0;
    while (!digits.is_zero()) {
        std::uint32_t chunk = digits.divide(1000000000);
        for (int i = 0; i < 9; ++i) {
            reversed[count++] = static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (count > 1 && reversed[count - 1] == '0') {
        --count;
    }
    const auto decimals = static_cast<std::size_t>(precision);
    // Pads up to one digit before the point: 0.05 with two decimals leaves the single digit 5,
    // which becomes 005 and is written as 0.05. Zero produces no digits above and gets them all
    // here.
    while (count < decimals + 1) {
        reversed[count++] = '0';
    }

    const std::size_t size = (negative ? 1 : 0) + count + (decimals != 0 ? 1 : 0);
    if (static_cast<std::size_t>(last - first) < size) {
        return {last, std::errc::value_too_large};
    }
    char* out = first;
    if (negative) {
        *out++ = '-';
    }
    for (std::size_t i = count; i-- > 0;) {
        *out++ = reversed[i];
        if (i == decimals && decimals != 0) {
            *out++ = '.';
        }
    }
    return {out, std::errc{}};
}

}  // namespace text
