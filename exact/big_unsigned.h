#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A non-negative integer of any size, just enough arithmetic for exact binary and decimal
// values: no floating point anywhere.
namespace tavrino::exact {

class BigUnsigned {
public:
    BigUnsigned() = default;
    BigUnsigned(std::uint64_t value); // NOLINT: integers convert freely, as built-in ones do

    static BigUnsigned powerOf(std::uint32_t base, std::uint64_t exponent);
    static BigUnsigned fromDecimal(const std::string& digits);

    bool isZero() const { return limbs_.empty(); }
    std::int64_t bitLength() const;
    bool bit(std::int64_t index) const;
    // Whether any bit below `index` is set.
    bool anyBitBelow(std::int64_t index) const;
    std::uint64_t low64() const;

    BigUnsigned shiftedLeft(std::int64_t count) const;
    BigUnsigned shiftedRight(std::int64_t count) const;

    friend BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b);
    friend BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b); // a >= b
    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);
    friend int compare(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

    // Quotient and remainder, by binary long division.
    static void divide(const BigUnsigned& dividend, const BigUnsigned& divisor,
                       BigUnsigned& quotient, BigUnsigned& remainder);

    std::string toDecimal() const;

private:
    void trim();
    std::uint32_t divideSmall(std::uint32_t divisor); // in place, returns the remainder

    std::vector<std::uint32_t> limbs_; // least significant first, no leading zero limbs
};

int compare(const BigUnsigned& a, const BigUnsigned& b); // -1, 0 or 1

} // namespace tavrino::exact
