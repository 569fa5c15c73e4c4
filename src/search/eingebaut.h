// The compiler's built-ins the search and the counts use, in one place: GCC and Clang
// have them, MinGW-w64 too. MSVC has none of them; it would need a 128-bit number of
// its own (two 64-bit words with _addcarry_u64 and _umul128, or _udiv128 for the
// decimal digits), _BitScanForward64 for the lowest set bit, _mm_prefetch with
// _MM_HINT_T0 for the prefetch, and the overflow checks written out on those words.
#pragma once

#include <cstdint>

/// An unsigned whole number of 128 bits.
__extension__ typedef unsigned __int128 Breitzahl;
/// A signed whole number of 128 bits.
__extension__ typedef __int128 Vorzeichenbreitzahl;

/// The position of the lowest set bit; wort must not be 0.
inline int NiedrigstesBit(std::uint64_t wort) {
    return __builtin_ctzll(wort);
}

/// Asks for the cache line at p to be fetched for writing, ahead of its use.
inline void ZumSchreibenVorausladen(const void* p) {
    __builtin_prefetch(p, 1);
}

/// ergebnis = a + b; true when the sum did not fit (ergebnis then wrapped).
inline bool SummeUeberlaeuft(Breitzahl a, Breitzahl b, Breitzahl& ergebnis) {
    return __builtin_add_overflow(a, b, &ergebnis);
}

/// ergebnis = a * b; true when the product did not fit (ergebnis then wrapped).
inline bool ProduktUeberlaeuft(Breitzahl a, Breitzahl b, Breitzahl& ergebnis) {
    return __builtin_mul_overflow(a, b, &ergebnis);
}

/// ergebnis = a * b in any whole-number type, 128 bits included; true when it did not fit.
template <typename Zahl> inline bool ProduktUeberlaeuft(Zahl a, Zahl b, Zahl& ergebnis) {
    return __builtin_mul_overflow(a, b, &ergebnis);
}

/// ergebnis = a - b in any whole-number type, 128 bits included; true when it did not fit.
template <typename Zahl> inline bool DifferenzUeberlaeuft(Zahl a, Zahl b, Zahl& ergebnis) {
    return __builtin_sub_overflow(a, b, &ergebnis);
}
