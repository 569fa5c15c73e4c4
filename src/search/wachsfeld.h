// A growing array of plain values on std::realloc. A std::vector copies everything it
// holds at each growth and needs the old and the new block at once, which for a list
// of 250000 lines of 4800 letters means 1.8 GB for a moment; realloc lets the C library
// move a large block's pages instead (glibc does it with mremap), and where it cannot,
// it copies once per doubling as a vector would.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>

template <typename T> class Wachsfeld {
    static_assert(std::is_trivially_copyable_v<T>, "realloc moves the bytes as they are");

public:
    Wachsfeld() = default;
    ~Wachsfeld() { std::free(daten); }
    Wachsfeld(const Wachsfeld&) = delete;
    Wachsfeld& operator=(const Wachsfeld&) = delete;

    const T* Daten() const { return daten; }
    T* Daten() { return daten; }
    std::size_t Anzahl() const { return anzahl; }
    const T& operator[](std::size_t i) const { return daten[i]; }

    /// @throws std::bad_alloc; what is held stays whole then
    void Anhaengen(const T* werte, std::size_t n) {
        if (kapazitaet - anzahl < n) {
            Wachsen(anzahl + n);
        }
        if (n > 0) {
            std::memcpy(daten + anzahl, werte, n * sizeof(T));
        }
        anzahl += n;
    }
    void Anhaengen(T wert) { Anhaengen(&wert, 1); }

    /// Forgets the values and keeps the room.
    void Leeren() { anzahl = 0; }
    /// Forgets the values and gives the room back.
    void Freigeben() {
        std::free(daten);
        daten = nullptr;
        anzahl = 0;
        kapazitaet = 0;
    }

private:
    void Wachsen(std::size_t mindestens) {
        constexpr std::size_t Anfang = 4096 / sizeof(T);
        if (mindestens > static_cast<std::size_t>(-1) / 2 / sizeof(T)) {
            throw std::bad_alloc();
        }
        const std::size_t neu = std::max({kapazitaet * 2, mindestens, Anfang});
        void* block = std::realloc(daten, neu * sizeof(T));
        if (block == nullptr) {
            throw std::bad_alloc();
        }
        daten = static_cast<T*>(block);
        kapazitaet = neu;
    }

    T* daten = nullptr;
    std::size_t anzahl = 0;
    std::size_t kapazitaet = 0;
};
