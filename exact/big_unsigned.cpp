#include "exact/big_unsigned.h"

#include <algorithm>
#include <cassert>

namespace tavrino::exact {

BigUnsigned::BigUnsigned(std::uint64_t value) {
    while (value != 0) {
        limbs_.push_back(static_cast<std::uint32_t>(value));
        value >>= 32;
    }
}

BigUnsigned BigUnsigned::powerOf(std::uint32_t base, std::uint64_t exponent) {
    BigUnsigned result(1);
    BigUnsigned square(base);
    while (exponent != 0) {
        if (exponent & 1)
            result = result * square;
        exponent >>= 1;
        if (exponent != 0)
            square = square * square;
    }
    return result;
}

BigUnsigned BigUnsigned::fromDecimal(const std::string& digits) {
    BigUnsigned result;
    const BigUnsigned ten(10);
    for (const char c : digits)
        result = result * ten + BigUnsigned(static_cast<std::uint64_t>(c - '0'));
    return result;
}

void BigUnsigned::trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

std::int64_t BigUnsigned::bitLength() const {
    if (limbs_.empty())
        return 0;
    std::int64_t length = static_cast<std::int64_t>(limbs_.size() - 1) * 32;
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1)
        ++length;
    return length;
}

bool BigUnsigned::bit(std::int64_t index) const {
    if (index < 0)
        return false;
    const auto limb = static_cast<std::size_t>(index / 32);
    return limb < limbs_.size() && ((limbs_[limb] >> (index % 32)) & 1u) != 0;
}

bool BigUnsigned::anyBitBelow(std::int64_t index) const {
    if (index <= 0)
        return false;
    const auto whole = std::min(static_cast<std::size_t>(index / 32), limbs_.size());
    for (std::size_t i = 0; i < whole; ++i)
        if (limbs_[i] != 0)
            return true;
    const int part = static_cast<int>(index % 32);
    return part != 0 && whole < limbs_.size() && (limbs_[whole] & ((1u << part) - 1)) != 0;
}

std::uint64_t BigUnsigned::low64() const {
    std::uint64_t value = 0;
    if (!limbs_.empty())
        value = limbs_[0];
    if (limbs_.size() > 1)
        value |= std::uint64_t{limbs_[1]} << 32;
    return value;
}

BigUnsigned BigUnsigned::shiftedLeft(std::int64_t count) const {
    assert(count >= 0);
    if (limbs_.empty())
        return {};
    BigUnsigned result;
    const auto whole = static_cast<std::size_t>(count / 32);
    const int part = static_cast<int>(count % 32);
    result.limbs_.assign(whole, 0);
    std::uint32_t carry = 0;
    for (const std::uint32_t limb : limbs_) {
        result.limbs_.push_back(part == 0 ? limb : (limb << part) | carry);
        carry = part == 0 ? 0 : limb >> (32 - part);
    }
    result.limbs_.push_back(carry);
    result.trim();
    return result;
}

BigUnsigned BigUnsigned::shiftedRight(std::int64_t count) const {
    assert(count >= 0);
    const auto whole = static_cast<std::size_t>(count / 32);
    if (whole >= limbs_.size())
        return {};
    const int part = static_cast<int>(count % 32);
    BigUnsigned result;
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
        std::uint32_t limb = limbs_[i] >> part;
        if (part != 0 && i + 1 < limbs_.size())
            limb |= limbs_[i + 1] << (32 - part);
        result.limbs_.push_back(limb);
    }
    result.trim();
    return result;
}

BigUnsigned operator+(const BigUnsigned& a, const BigUnsigned& b) {
    BigUnsigned result;
    const std::size_t size = std::max(a.limbs_.size(), b.limbs_.size());
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint64_t sum = carry + (i < a.limbs_.size() ? a.limbs_[i] : 0) +
                                  (i < b.limbs_.size() ? b.limbs_[i] : 0);
        result.limbs_.push_back(static_cast<std::uint32_t>(sum));
        carry = sum >> 32;
    }
    result.limbs_.push_back(static_cast<std::uint32_t>(carry));
    result.trim();
    return result;
}

BigUnsigned operator-(const BigUnsigned& a, const BigUnsigned& b) {
    assert(compare(a, b) >= 0);
    BigUnsigned result;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::int64_t difference = std::int64_t{a.limbs_[i]} - borrow -
                                  (i < b.limbs_.size() ? std::int64_t{b.limbs_[i]} : 0);
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0)
            difference += std::int64_t{1} << 32;
        result.limbs_.push_back(static_cast<std::uint32_t>(difference));
    }
    result.trim();
    return result;
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.isZero() || b.isZero())
        return {};
    BigUnsigned result;
    result.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            const std::uint64_t product =
                std::uint64_t{a.limbs_[i]} * b.limbs_[j] + result.limbs_[i + j] + carry;
            result.limbs_[i + j] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        std::size_t k = i + b.limbs_.size();
        while (carry != 0) {
            const std::uint64_t sum = std::uint64_t{result.limbs_[k]} + carry;
            result.limbs_[k++] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    result.trim();
    return result;
}

int compare(const BigUnsigned& a, const BigUnsigned& b) {
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigUnsigned::divide(const BigUnsigned& dividend, const BigUnsigned& divisor,
                         BigUnsigned& quotient, BigUnsigned& remainder) {
    assert(!divisor.isZero());
    quotient = {};
    remainder = {};
    if (divisor.limbs_.size() <= 2) {
        // Limb by limb: the running remainder stays below the divisor, so each quotient limb
        // fits 32 bits.
        const std::uint64_t d = divisor.low64();
        __extension__ unsigned __int128 rest = 0; // a GCC and Clang type
        quotient.limbs_.assign(dividend.limbs_.size(), 0);
        for (std::size_t i = dividend.limbs_.size(); i-- > 0;) {
            rest = (rest << 32) | dividend.limbs_[i];
            quotient.limbs_[i] = static_cast<std::uint32_t>(rest / d);
            rest %= d;
        }
        quotient.trim();
        remainder = BigUnsigned(static_cast<std::uint64_t>(rest));
        return;
    }
    // Binary long division for wide divisors.
    const std::int64_t length = dividend.bitLength();
    quotient.limbs_.assign(static_cast<std::size_t>((length + 31) / 32), 0);
    for (std::int64_t i = length - 1; i >= 0; --i) {
        remainder = remainder.shiftedLeft(1);
        if (dividend.bit(i)) {
            if (remainder.limbs_.empty())
                remainder.limbs_.push_back(0);
            remainder.limbs_[0] |= 1u;
        }
        if (compare(remainder, divisor) >= 0) {
            remainder = remainder - divisor;
            quotient.limbs_[static_cast<std::size_t>(i / 32)] |= 1u << (i % 32);
        }
    }
    quotient.trim();
}

std::uint32_t BigUnsigned::divideSmall(std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << 32) | limbs_[i];
        limbs_[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

std::string BigUnsigned::toDecimal() const {
    if (limbs_.empty())
        return "0";
    BigUnsigned rest = *this;
    std::string reversed;
    while (!rest.isZero()) {
        std::uint32_t chunk = rest.divideSmall(1000000000);
        for (int i = 0; i < 9; ++i) {
            reversed += static_cast<char>('0' + chunk % 10);
            chunk /= 10;
        }
    }
    while (reversed.size() > 1 && reversed.back() == '0')
        reversed.pop_back();
    return {reversed.rbegin(), reversed.rend()};
}

} // namespace tavrino::exact
