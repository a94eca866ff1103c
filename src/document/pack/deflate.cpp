/*
 * Computes CRC-32 checksums and packs bytes into a zlib stream. zlib_compressed sends each byte as
 * a literal or as part of a repeat through fixed_symbol and repeat, which write to a BitWriter
 * that fills the output string bit by bit. The stream's parts have a fixed order: two header
 * bytes, one deflate block, the padding to a whole byte, then the Adler-32 sum.
 */
#include "document/pack/deflate.hpp"

#include <array>
#include <numeric>

namespace document {
namespace {

// Entry n is what eight shifts make of the byte n, so crc32 can take a whole byte per step. For n
// = 128 seven shifts leave 1 and the eighth gives 0xEDB88320.
constexpr std::array<std::uint32_t, 256> crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
        }
        table[n] = c;
    }
    return table;
}();

// Bits written least significant first, as deflate reads them.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    void bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            bit((value >> static_cast<unsigned>(i)) & 1U);
        }
    }
    // A Huffman code, sent from its most significant bit.
    void code(std::uint32_t value, int length) {
        for (int i = length - 1; i >= 0; --i) {
            bit((value >> static_cast<unsigned>(i)) & 1U);
        }
    }
    // Fills the last byte up with zero bits. Anything appended to the string directly has to wait
    // for this call, or the pending bits would land behind it.
    void flush() {
        if (count_ > 0) {
            out_ += static_cast<char>(current_);
            current_ = 0;
            count_ = 0;
        }
    }

private:
    void bit(std::uint32_t b) {
        current_ |= static_cast<std::uint8_t>(b << static_cast<unsigned>(count_));
        if (++count_ == 8) {
            flush();
        }
    }
    std::string& out_;
    std::uint8_t current_ = 0;
    int count_ = 0;
};

// The fixed code of a literal byte or a length symbol (256 to 287).
void fixed_symbol(BitWriter& w, std::uint32_t symbol) {
    if (symbol < 144) {
        w.code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        w.code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        w.code(symbol - 256, 7);
    } else {
        w.code(0xC0 + symbol - 280, 8);
    }
}

constexpr std::array<std::uint16_t, 29> length_base = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> length_extra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// A repeat of the byte before, `length` times (3 to 258): distance 1.
void repeat(BitWriter& w, std::uint32_t length) {
    std::size_t code = length_base.size() - 1;
    // Finds the largest base not above the length. A length of 20 stops at base 19, index 12, so
    // symbol 269 is sent with the remainder 1 in two extra bits. A length under 3 would run past
    // the front of the table.
    while (length_base[code] > length) {
        --code;
    }
    fixed_symbol(w, 257 + static_cast<std::uint32_t>(code));
    w.bits(length - length_base[code], length_extra[code]);
    w.code(0, 5);  // distance code 0: one byte back, no extra bits
}

}  // namespace

void append_big_endian(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((v >> static_cast<unsigned>(shift)) & 0xFFU);
    }
}

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    // Inverting at both ends lets a sum be continued: passing the result for one piece as crc for
    // the next equals one call over both.
    return ~std::accumulate(bytes.begin(), bytes.end(), ~crc, [](std::uint32_t sum, char c) {
        return crc_table[(sum ^ static_cast<std::uint8_t>(c)) & 0xFFU] ^ (sum >> 8U);
    });
}

std::string zlib_compressed(std::string_view bytes) {
    std::string out = "\x78\x01";
    BitWriter w(out);
    w.bits(1, 1);  // the last block
    w.bits(1, 2);  // fixed Huffman codes
    std::size_t at = 0;
    while (at < bytes.size()) {
        const char c = bytes[at];
        fixed_symbol(w, static_cast<std::uint8_t>(c));
        ++at;
        std::size_t run = 0;
        // The first byte has gone out as a literal, so run counts only its further copies. Ten
        // equal bytes become a literal and a repeat of 9; a run of one or two is left to the next
        // rounds as literals.
        while (at + run < bytes.size() && bytes[at + run] == c && run < 258) {
            ++run;
        }
        if (run >= 3) {
            repeat(w, static_cast<std::uint32_t>(run));
            at += run;
        }
    }
    fixed_symbol(w, 256);  // the block's end
    w.flush();
    // Adler-32 of the uncompressed bytes.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char c : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits the 16 bits it gets in
        // the result.
        a = (a + static_cast<std::uint8_t>(c)) % 65521U;
        b = (b + a) % 65521U;
    }
    append_big_endian(out, (b << 16U) | a);
    return out;
}

}  // namespace document
