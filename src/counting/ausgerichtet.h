// Memory aligned beyond what plain new gives, on every platform: C++17's aligned
// operator new (std::aligned_alloc is missing from MSVC's and MinGW's libraries).
#pragma once

#include <cstddef>
#include <new>

/// bytes of memory starting at a multiple of ausrichtung, a power of two.
/// @throws std::bad_alloc
inline void* AusgerichtetAnlegen(std::size_t bytes, std::size_t ausrichtung) {
    return ::operator new (bytes, std::align_val_t{ausrichtung});
}

/// Gives back what AusgerichtetAnlegen returned, with the same ausrichtung.
inline void AusgerichtetFreigeben(void* p, std::size_t ausrichtung) noexcept {
    ::operator delete (p, std::align_val_t{ausrichtung});
}
