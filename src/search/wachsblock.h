// A block of memory in pages of its own that grows without copying: the kernel
// moves its pages to a larger range instead (mremap). The result list keeps its
// letters and line starts in two of them, so a list of a quarter of a million
// lines never copies what it already holds, and pages are only filled where
// lines are written.
#pragma once

#include <cstddef>

class Wachsblock {
public:
    Wachsblock() = default;
    ~Wachsblock() { Freigeben(); }
    Wachsblock(const Wachsblock&) = delete;
    Wachsblock& operator=(const Wachsblock&) = delete;

    void* Daten() const { return daten; }
    /// Bytes the block can hold; 0 before the first growth.
    std::size_t Groesse() const { return groesse; }
    /// Makes room for at least this many bytes, keeping the bytes held; at least
    /// doubles the size. @throws std::bad_alloc when the system has no room
    void Wachsen(std::size_t mindestens);
    /// Gives every page back; the block is empty again.
    void Freigeben();

private:
    void* daten = nullptr;
    std::size_t groesse = 0;
};
