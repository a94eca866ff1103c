#include "worksheet/typed_function.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/shown_text.hpp"
#include "document/formula.hpp"
#include "text/digits.hpp"
#include "text/utf8.hpp"

namespace worksheet {

using console::in_quotes;
using console::shown;
using text::utf8_sequence;
using text::Utf8Sequence;
namespace {

using curve::Rational;
using curve::rational;

}  // namespace

std::string too_large() {
    return "die Zahlen sind zu gro\u00DF: h\u00F6chstens " + std::to_string(largest_digits) +
           " Ziffern je Zahl und je Koeffizient (als gek\u00FCrzter Bruch)";
}

namespace {

// Products are expanded before their degree is known: "x^5 − x^5" is the
// zero polynomial. Beyond this degree a text is refused at once.
constexpr int largest_degree_while_expanding = 16;
constexpr int largest_degree = 4;
// How much of a text a message quotes, in characters.
constexpr std::size_t shown_length = 20;
// Brackets within brackets, at most.
constexpr int deepest_nesting = 100;
// While the text is expanded no number may outgrow this (a number of
// largest_digits digits to the power 16 stays below it), so that reading
// any text takes little time.
constexpr unsigned largest_bits_while_expanding = 4096;

using Expanded = curve::Polynomial<Rational, largest_degree_while_expanding + 1>;

Expanded constant(const Rational& c) {
    Expanded e;
    e.terms[0] = c;
    return e;
}

// One character of the text, with its place.
struct Character {
    char32_t code = 0;
    std::size_t begin = 0;  // in bytes
    std::size_t length = 0;
    std::size_t place = 0;  // in characters, from 1
    bool after_space = false;
};

// Superscript digits ⁰ ¹ ² ³ ⁴ ⁵ ⁶ ⁷ ⁸ ⁹ as their values, or −1.
int superscript_digit(char32_t c) { return text::raised_digit_value(c); }

// Subscript digits ₀ … ₉ as their values, or −1.
int subscript_digit(char32_t c) {
    return c >= U'\u2080' && c <= U'\u2089' ? static_cast<int>(c - U'\u2080') : -1;
}

int plain_digit(char32_t c) { return c >= U'0' && c <= U'9' ? static_cast<int>(c - U'0') : -1; }

// The slash of a fraction set small, "¹⁄₄".
constexpr char32_t fraction_slash = U'\u2044';

// The fractions Unicode has a sign of its own for.
struct VulgarFraction {
    char32_t sign;
    int numerator;
    int denominator;
};
constexpr std::array<VulgarFraction, 18> vulgar_fractions{{
    {U'\u00BD', 1, 2},
    {U'\u2153', 1, 3},
    {U'\u2154', 2, 3},
    {U'\u00BC', 1, 4},
    {U'\u00BE', 3, 4},
    {U'\u2155', 1, 5},
    {U'\u2156', 2, 5},
    {U'\u2157', 3, 5},
    {U'\u2158', 4, 5},
    {U'\u2159', 1, 6},
    {U'\u215A', 5, 6},
    {U'\u2150', 1, 7},
    {U'\u215B', 1, 8},
    {U'\u215C', 3, 8},
    {U'\u215D', 5, 8},
    {U'\u215E', 7, 8},
    {U'\u2151', 1, 9},
    {U'\u2152', 1, 10},
}};

bool is_minus(char32_t c) { return c == U'-' || c == U'\u2212' || c == U'\u2013'; }
bool is_times(char32_t c) {
    return c == U'*' || c == U'\u00B7' || c == U'\u22C5' || c == U'\u00D7';
}
bool is_space(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u202F'; }
bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

class Parser {
public:
    Parser(std::string_view text, std::size_t first_place) : text_(text) {
        std::size_t place = first_place;
        bool space = false;
        for (std::size_t at = 0; at < text.size(); ++place) {
            const Utf8Sequence sequence = utf8_sequence(text.substr(at));
            const std::size_t length = sequence.length == 0 ? 1 : sequence.length;
            // A byte that is no UTF-8 stands for itself, and is refused.
            const char32_t code = sequence.length == 0 ? U'\uFFFD' : sequence.code;
            if (!is_space(code)) {
                characters_.push_back({code, at, length, place, space});
            }
            space = is_space(code);
            at += length;
        }
        end_place_ = place;
    }

    FunctionText run() {
        FunctionText result;
        if (characters_.empty()) {
            result.error = "die Funktion ist leer";
            return result;
        }
        skip_name();
        const Expanded e = expression(result.typed);
        if (error_.empty() && at_ < characters_.size()) {
            unexpected();
        }
        if (error_.empty()) {
            const int degree = e.degree();
            if (degree > largest_degree) {
                error_ = "Grad " + std::to_string(degree) + ": h\u00F6chstens Grad " +
                         std::to_string(largest_degree) + " ist m\u00F6glich";
            }
            for (const Rational& t : e.terms) {
                if (error_.empty() && (curve::decimal_digits(t.numerator) > largest_digits ||
                                       curve::decimal_digits(t.denominator) > largest_digits)) {
                    error_ = too_large();
                }
            }
            for (std::size_t k = 0; k < result.polynomial.terms.size(); ++k) {
                result.polynomial.terms[k] = e.terms[k];
            }
            result.factored = factored_form(degree);
            result.decimals = typed_decimal_ && !typed_fraction_;
        }
        result.error = error_;
        return result;
    }

private:
    [[nodiscard]] bool at_end() const { return at_ >= characters_.size(); }
    [[nodiscard]] char32_t peek() const { return at_end() ? U'\0' : characters_[at_].code; }

    // A character as it can be seen, with its code point where it is no
    // ASCII; an invisible one (a control, a format character, a space of
    // another width) by its code point alone.
    [[nodiscard]] std::string shown_character(std::size_t i) const {
        const char32_t c = characters_[i].code;
        static constexpr std::string_view hex = "0123456789ABCDEF";
        std::string digits;  // at least four, as Unicode writes them
        for (auto v = static_cast<std::uint32_t>(c); v != 0 || digits.size() < 4; v /= 16) {
            digits.insert(digits.begin(), hex[v % 16]);
        }
        const std::string code = "U+" + digits;
        const bool invisible = c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD ||
                               (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
                               (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF;
        if (invisible) {
            return "unsichtbares Zeichen " + code;
        }
        std::string text =
            "Zeichen " + in_quotes(text_.substr(characters_[i].begin, characters_[i].length));
        return c >= 0x80 ? text + " (" + code + ")" : text;
    }

    [[nodiscard]] std::string place_of(std::size_t i) const {
        return std::to_string(characters_[i].place);
    }

    // The text from character `from` up to before `to`, as typed.
    // The characters from `from` up to `to` as typed, with the blanks
    // between them but none after the last.
    [[nodiscard]] std::string_view typed(std::size_t from, std::size_t to) const {
        const std::size_t begin = characters_[from].begin;
        const Character& last = characters_[std::min(to, characters_.size()) - 1];
        return text_.substr(begin, last.begin + last.length - begin);
    }

    // Digits (or a decimal comma) after a blank inside what reads as one
    // number, from `begin` to before `end`: told at the character after
    // the blank, as two numbers are.
    [[nodiscard]] std::string two_numbers(std::size_t begin, std::size_t end) const {
        return "zwei Zahlen ohne Rechenzeichen dazwischen an Stelle " + place_of(at_) + ": " +
               in_quotes(typed(begin, end), shown_length);
    }

    // After every step of the expansion: no number beyond the bound.
    void check_size(const Expanded& e) {
        for (const Rational& t : e.terms) {
            if (error_.empty() && (msb_beyond(t.numerator) || msb_beyond(t.denominator))) {
                error_ = too_large();
            }
        }
    }

    static bool msb_beyond(const curve::BigInteger& v) {
        return v != 0 && msb(curve::magnitude(v)) >= largest_bits_while_expanding;
    }

    void unexpected() {
        if (!error_.empty()) {
            return;
        }
        if (at_end()) {
            error_ = "unerwartetes Ende an Stelle " + std::to_string(end_place_);
            return;
        }
        error_ = "unerwartetes " + shown_character(at_) + " an Stelle " +
                 std::to_string(characters_[at_].place);
    }

    // "f(x) =", "g(x) =" (any one letter but x), "f(x) :=" or "y =" before
    // the term.
    void skip_name() {
        const auto is = [&](std::size_t i, char32_t c) {
            return i < characters_.size() && characters_[i].code == c;
        };
        const bool letter = !characters_.empty() && characters_[0].code != U'x' &&
                            ((characters_[0].code >= U'a' && characters_[0].code <= U'z') ||
                             (characters_[0].code >= U'A' && characters_[0].code <= U'Z'));
        if (letter && is(1, U'(') && is(2, U'x') && is(3, U')') && is(4, U'=')) {
            at_ = 5;
        } else if (letter && is(1, U'(') && is(2, U'x') && is(3, U')') && is(4, U':') &&
                   is(5, U'=')) {
            at_ = 6;
        } else if (is(0, U'y') && is(1, U'=')) {
            at_ = 2;
        }
    }

    // The product the whole text is, if it is one: a constant and factors
    // with x, of at least two factors counted with their powers.
    curve::FactoredForm factored_form(int degree) const {
        curve::FactoredForm form;
        int count = 0;
        bool fits = degree >= 1;
        for (const auto& [base, power] : top_factors_) {
            count += power;
            fits = fits && base.degree() <= largest_degree;
        }
        if (!fits || top_terms_ != 1 || count < 2) {
            return form;
        }
        form.constant = top_sign_ < 0 ? -top_constant_ : top_constant_;
        for (const auto& [base, power] : top_factors_) {
            curve::PolynomialFactor f;
            for (std::size_t k = 0; k < f.base.terms.size(); ++k) {
                f.base.terms[k] = base.terms[k];
            }
            f.power = power;
            form.factors.push_back(f);
        }
        return form;
    }

    // Each part also as typed, in `shown`.
    Expanded expression(document::Formula& shown) {
        const bool top = depth_ == 0;
        Expanded sum;
        bool first = true;
        while (error_.empty()) {
            int sign = 1;
            if (is_minus(peek())) {
                sign = -1;
                ++at_;
                shown += first ? document::sign("\u2212") : document::operation("\u2212");
            } else if (peek() == U'+') {
                ++at_;
                if (!first) {
                    shown += document::operation("+");
                }
            } else if (!first) {
                break;
            }
            const Expanded t = term(shown);
            if (top) {
                ++top_terms_;
                top_sign_ = sign;
            }
            for (std::size_t k = 0; k < sum.terms.size(); ++k) {
                sum.terms[k] = sign > 0 ? sum.terms[k] + t.terms[k] : sum.terms[k] - t.terms[k];
            }
            check_size(sum);
            first = false;
        }
        return sum;
    }

    [[nodiscard]] bool starts_factor() const {
        const char32_t c = peek();
        return is_digit(c) || c == U'x' || c == U'(';
    }

    // Notes a factor of the term at the top, where it has x.
    void note_factor(const Expanded& power) {
        if (depth_ != 0) {
            return;
        }
        if (last_base_.degree() >= 1) {
            top_factors_.emplace_back(last_base_, last_exponent_);
        } else {
            top_constant_ = top_constant_ * power.terms[0];
        }
    }

    // A product as typed: a factor that begins with a number stands after
    // "·" ("3*4x" is 3 · 4x, "(x+1)*2" (x + 1) · 2), any other beside the one
    // before ("2*x^3" is 2x³); a quotient is a fraction, a small one as a
    // coefficient ("1/4x^4" is ¼x⁴).
    Expanded term(document::Formula& shown) {
        if (depth_ == 0) {
            top_factors_.clear();
            top_constant_ = rational(1);
        }
        document::Formula written;
        Expanded product = factor(written);
        note_factor(product);
        while (error_.empty()) {
            const char32_t c = peek();
            if (is_times(c)) {
                ++at_;
                document::Formula next_written;
                const Expanded next = factor(next_written);
                times_before(written, next_written);
                written += next_written;
                note_factor(next);
                product = multiplied(product, next);
            } else if (c == U'/' || c == U'\u00F7' || c == U':') {
                const std::size_t sign_at = at_++;
                document::Formula divisor_written;
                const Expanded divisor = factor(divisor_written);
                const bool coefficient = written.nodes.size() == 1 &&
                                         written.nodes[0].atom == document::Atom::number &&
                                         divisor_written.nodes.size() == 1 &&
                                         divisor_written.nodes[0].atom == document::Atom::number;
                written = coefficient ? document::small_fraction(written, divisor_written)
                                      : document::fraction(written, divisor_written);
                if (!error_.empty()) {
                    break;
                }
                if (divisor.degree() > 0) {
                    error_ =
                        "geteilt werden kann nur durch eine Zahl, nicht durch einen Term mit x "
                        "(an Stelle " +
                        std::to_string(characters_[sign_at].place) + ")";
                    break;
                }
                if (divisor.degree() < 0) {
                    error_ =
                        "Division durch 0 an Stelle " + std::to_string(characters_[sign_at].place);
                    break;
                }
                product = multiplied(product, constant(rational(1) / divisor.terms[0]));
                typed_fraction_ = true;
                if (depth_ == 0) {
                    top_constant_ = top_constant_ / divisor.terms[0];
                }
            } else if (starts_factor()) {
                document::Formula next_written;
                const Expanded next = factor(next_written);  // "3x", "2(x − 1)", "(x+1)(x−3)"
                times_before(written, next_written);
                written += next_written;
                note_factor(next);
                product = multiplied(product, next);
            } else {
                break;
            }
        }
        shown += written;
        return product;
    }

    // Digits beside what stands before them would read as one number, an
    // index or a power: "x · 2", never "x2".
    static void times_before(document::Formula& product, const document::Formula& next) {
        if (!product.empty() && !next.empty() &&
            next.nodes.front().atom == document::Atom::number) {
            product += document::operation("\u00B7");
        }
    }

    Expanded factor(document::Formula& shown) {
        document::Formula base_written;
        const std::size_t base_begin = at_;
        Expanded base = primary(base_written);
        last_base_ = base;
        last_exponent_ = 1;
        if (!error_.empty()) {
            return base;
        }
        std::optional<int> exponent;
        if (peek() == U'^') {
            ++at_;
            if (!is_digit(peek())) {
                unexpected();
                return base;
            }
            exponent = whole_exponent([](char32_t c) { return is_digit(c) ? int(c - U'0') : -1; },
                                      base, base_begin);
        } else if (superscript_digit(peek()) >= 0) {
            exponent = whole_exponent(superscript_digit, base, base_begin);
        }
        if (!exponent || !error_.empty()) {
            shown += base_written;
            return base;
        }
        shown += document::power(base_written, document::number(std::to_string(*exponent)));
        // A factor to the power 0 is 1, whatever it is.
        last_base_ = *exponent == 0 ? constant(rational(1)) : base;
        last_exponent_ = *exponent == 0 ? 1 : *exponent;
        Expanded power = constant(rational(1));
        for (int i = 0; i < *exponent && error_.empty(); ++i) {
            power = multiplied(power, base);
        }
        return power;
    }

    // The digits of an exponent, read whole: one beyond the largest degree
    // is named as typed, as the degree of a power of x or as the power of
    // a number ("Zahl 2^17"); digits apart are two numbers.
    template <typename Digit>
    int whole_exponent(Digit digit, const Expanded& base, std::size_t base_begin) {
        const std::size_t begin = at_;
        int value = 0;
        bool beyond = false;
        while (!at_end() && digit(peek()) >= 0) {
            if (at_ != begin && characters_[at_].after_space) {
                error_ = two_numbers(begin, at_ + 1);
                return 0;
            }
            beyond = beyond || value > largest_degree_while_expanding;
            value = beyond ? value : value * 10 + digit(peek());
            ++at_;
        }
        if (beyond || value > largest_degree_while_expanding) {
            if (base.degree() <= 0) {
                error_ = "Zahl " + shown(typed(base_begin, at_), shown_length) + " an Stelle " +
                         place_of(base_begin) + ": h\u00F6chstens die " +
                         std::to_string(largest_degree_while_expanding) +
                         ". Potenz einer Zahl ist m\u00F6glich";
                return 0;
            }
            error_ = "Grad " + shown(typed(begin, at_), shown_length) + " an Stelle " +
                     place_of(begin) + ": h\u00F6chstens Grad " + std::to_string(largest_degree) +
                     " ist m\u00F6glich";
            return 0;
        }
        return value;
    }

    Expanded primary(document::Formula& shown) {
        const char32_t c = peek();
        if (c == U'x') {
            shown += document::name("x");
            ++at_;
            if (is_digit(peek())) {
                // "x2" is no power, and no product either.
                error_ = "Ziffer nach x an Stelle " + place_of(at_) + ": ein Exponent wird mit ^ " +
                         "geschrieben (x^" + std::string(typed(at_, at_ + 1)) +
                         "), ein Faktor davor (" + std::string(typed(at_, at_ + 1)) + "x)";
                return {};
            }
            Expanded x;
            x.terms[1] = rational(1);
            return x;
        }
        if (c == U'(') {
            const std::size_t open = at_++;
            if (++depth_ > deepest_nesting) {
                error_ = "mehr als " + std::to_string(deepest_nesting) +
                         " Klammern ineinander an Stelle " + place_of(open);
                return {};
            }
            document::Formula inside_written;
            Expanded inside = expression(inside_written);
            shown += document::bracketed(inside_written);
            --depth_;
            if (error_.empty() && peek() != U')') {
                if (at_end()) {
                    error_ = "die Klammer an Stelle " + place_of(open) + " wird nicht geschlossen";
                } else {
                    unexpected();
                }
            }
            ++at_;
            return inside;
        }
        if (superscript_digit(c) >= 0) {
            return small_fraction(shown, superscript_digit);
        }
        if (is_digit(c) && plain_digits_before_slash()) {
            return small_fraction(shown, plain_digit);
        }
        const auto vulgar = std::find_if(vulgar_fractions.begin(), vulgar_fractions.end(),
                                         [&](const VulgarFraction& f) { return f.sign == c; });
        if (vulgar != vulgar_fractions.end()) {
            return vulgar_fraction(shown, *vulgar);
        }
        if (is_digit(c)) {
            const std::size_t begin = at_;
            const Rational value = number();
            // As typed (its characters, no space after it), with the
            // decimal comma Germans write.
            std::string digits;
            for (std::size_t i = begin; i < at_; ++i) {
                digits +=
                    characters_[i].code == U'.' ? ',' : static_cast<char>(characters_[i].code);
            }
            shown += document::number(digits);
            return constant(value);
        }
        unexpected();
        return {};
    }

    // A fraction as the sheets set one, "¹⁄₄" (or "1⁄4", as it comes when
    // copied from a page): digits, the fraction slash, lowered or plain
    // digits.
    Expanded small_fraction(document::Formula& shown, int (*numerator_digit)(char32_t)) {
        const WholeNumber numerator = whole_number(numerator_digit);
        if (!error_.empty()) {
            return {};
        }
        if (peek() != fraction_slash) {
            unexpected();
            return {};
        }
        const std::size_t slash = at_++;
        const WholeNumber denominator =
            whole_number(subscript_digit(peek()) >= 0 ? subscript_digit : plain_digit);
        if (!error_.empty()) {
            return {};
        }
        if (denominator.digits.empty()) {
            unexpected();
            return {};
        }
        if (denominator.value == 0) {
            error_ = "Division durch 0 an Stelle " + place_of(slash);
            return {};
        }
        shown += document::small_fraction(document::number(numerator.digits),
                                          document::number(denominator.digits));
        typed_fraction_ = true;
        return constant(curve::rational(numerator.value, denominator.value));
    }

    // "½", "⅓", … : one sign for a fraction.
    Expanded vulgar_fraction(document::Formula& shown, const VulgarFraction& f) {
        ++at_;
        typed_fraction_ = true;
        shown += document::small_fraction(document::number(std::to_string(f.numerator)),
                                          document::number(std::to_string(f.denominator)));
        return constant(rational(f.numerator, f.denominator));
    }

    struct WholeNumber {
        curve::BigInteger value = 0;
        std::string digits;
    };

    // The digits from here on that `digit` knows, as one whole number.
    WholeNumber whole_number(int (*digit)(char32_t)) {
        const std::size_t begin = at_;
        WholeNumber n;
        for (; digit(peek()) >= 0; ++at_) {
            if (!n.digits.empty() && characters_[at_].after_space) {
                // "1 2⁄4": a blank inside a number, which may be two.
                error_ = two_numbers(begin, at_ + 1);
                return n;
            }
            if (n.digits.size() == largest_digits) {
                error_ = "die Zahl an Stelle " + place_of(begin) + " hat mehr als " +
                         std::to_string(largest_digits) + " Ziffern";
                return n;
            }
            n.value = n.value * 10 + digit(peek());
            n.digits += static_cast<char>('0' + digit(peek()));
        }
        return n;
    }

    // Whether plain digits from here on end in a fraction slash, "1⁄4".
    bool plain_digits_before_slash() const {
        std::size_t i = at_;
        while (i < characters_.size() && is_digit(characters_[i].code)) {
            ++i;
        }
        return i < characters_.size() && characters_[i].code == fraction_slash;
    }

    // Digits, with a decimal comma or point: exactly, 0,5 = 1/2.
    Rational number() {
        const std::size_t begin = at_;
        curve::BigInteger digits = 0;
        std::size_t count = 0;
        const auto read_digit = [&] {
            if (at_ != begin && characters_[at_].after_space) {
                error_ = two_numbers(begin, at_ + 1);
                return false;
            }
            digits = digits * 10 + static_cast<int>(peek() - U'0');
            ++count;
            ++at_;
            return true;
        };
        while (is_digit(peek()) && error_.empty()) {
            read_digit();
        }
        curve::BigInteger scale = 1;
        if (error_.empty() && (peek() == U',' || peek() == U'.') && at_ + 1 < characters_.size() &&
            is_digit(characters_[at_ + 1].code) && characters_[at_].after_space) {
            // "2 ,5": a blank inside a number, which may be two.
            error_ = two_numbers(begin, at_ + 2);
        }
        if (error_.empty() && (peek() == U',' || peek() == U'.') && at_ + 1 < characters_.size() &&
            is_digit(characters_[at_ + 1].code) && !characters_[at_ + 1].after_space) {
            const std::size_t separator = at_++;
            typed_decimal_ = true;
            std::size_t decimals = 0;
            while (is_digit(peek()) && error_.empty() && read_digit()) {
                scale *= 10;
                ++decimals;
            }
            // "1.000" may be a thousand as Germans write it, or one.
            const bool leading_zero = characters_[begin].code == U'0';
            if (error_.empty() && characters_[separator].code == U'.' && decimals == 3 &&
                !leading_zero) {
                error_ = "der Punkt in " + in_quotes(typed(begin, at_), shown_length) +
                         " an Stelle " + place_of(separator) +
                         " kann Tausender- oder Dezimalpunkt sein: bitte ohne Punkt oder mit "
                         "Dezimalkomma schreiben";
            }
        }
        if (error_.empty() && count > largest_digits) {
            error_ = "die Zahl an Stelle " + place_of(begin) + " hat mehr als " +
                     std::to_string(largest_digits) + " Ziffern";
        }
        return error_.empty() ? rational(digits, scale) : Rational{};
    }

    Expanded multiplied(const Expanded& x, const Expanded& y) {
        Expanded product;
        const int dx = x.degree();
        const int dy = y.degree();
        if (dx < 0 || dy < 0) {
            return product;
        }
        if (dx + dy > largest_degree_while_expanding) {
            error_ = "Grad " + std::to_string(dx + dy) + ": h\u00F6chstens Grad " +
                     std::to_string(largest_degree) + " ist m\u00F6glich";
            return product;
        }
        for (int i = 0; i <= dx; ++i) {
            for (int j = 0; j <= dy; ++j) {
                const std::size_t k = static_cast<std::size_t>(i) + static_cast<std::size_t>(j);
                product.terms[k] = product.terms[k] + x.terms[static_cast<std::size_t>(i)] *
                                                          y.terms[static_cast<std::size_t>(j)];
            }
        }
        check_size(product);
        return product;
    }

    std::string_view text_;
    // The product at the top, as written: its terms, their factors with x,
    // and the constant factors multiplied together.
    int depth_ = 0;
    int top_terms_ = 0;
    int top_sign_ = 1;
    std::vector<std::pair<Expanded, int>> top_factors_;
    Rational top_constant_ = rational(1);
    Expanded last_base_;
    int last_exponent_ = 1;
    std::vector<Character> characters_;
    std::size_t end_place_ = 1;
    std::size_t at_ = 0;
    std::string error_;
    // How the numbers were written: with a decimal comma, as a fraction.
    bool typed_decimal_ = false;
    bool typed_fraction_ = false;
};

}  // namespace

FunctionText parse_function(std::string_view text, std::size_t first_place) {
    return Parser(text, first_place).run();
}

}  // namespace worksheet
