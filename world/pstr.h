// A length-prefixed text of at most N characters, the string type of every
// fixed record. Assigning a longer text keeps its first N characters.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct PStr {
    static_assert(N >= 1 && N <= 255, "a length byte holds at most 255");
    std::uint8_t len = 0;
    char chars[N] = {};

    PStr() = default;
    PStr(std::string_view s) { assign(s); }  // NOLINT(google-explicit-constructor)

    void assign(std::string_view s) {
        std::size_t n = s.size() < N ? s.size() : N;
        std::memset(chars, 0, N);
        if (n != 0) std::memcpy(chars, s.data(), n);  // an empty view may carry no pointer
        len = static_cast<std::uint8_t>(n);
    }
    PStr& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    void clear() { assign({}); }

    static constexpr std::size_t capacity() { return N; }
    std::size_t size() const { return len <= N ? len : N; }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {chars, size()}; }
    std::string str() const { return std::string(view()); }

    friend bool operator==(const PStr& a, const PStr& b) { return a.view() == b.view(); }
    friend bool operator==(const PStr& a, std::string_view b) { return a.view() == b; }
};
