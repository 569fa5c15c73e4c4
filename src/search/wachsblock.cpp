#include "wachsblock.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// The first block: sixteen pages, of which only those written are ever filled.
constexpr std::size_t Anfangsgroesse = std::size_t{1} << 16;
constexpr std::size_t Seite = 4096;
// A block that outgrows this moves once into a range of its own for large blocks:
// at least 32 megabytes of address space (pages are only filled where written),
// in whole huge pages of two megabytes, which the kernel may fill at one page fault
// each instead of five hundred.
constexpr std::size_t Kleingrenze = std::size_t{1} << 18;
constexpr std::size_t Grossanfang = std::size_t{32} << 20;
constexpr std::size_t Riesenseite = std::size_t{1} << 21;

std::size_t Aufgerundet(std::size_t bytes, std::size_t einheit) {
    return (bytes + einheit - 1) / einheit * einheit;
}

} // namespace

void Wachsblock::Wachsen(std::size_t mindestens) {
    if (mindestens > (std::size_t{1} << (sizeof(std::size_t) * 8 - 2))) {
        throw std::bad_alloc();
    }
    std::size_t neu = std::max({groesse * 2, mindestens, Anfangsgroesse});
    const bool gross = neu > Kleingrenze;
    neu = gross ? Aufgerundet(std::max(neu, Grossanfang), Riesenseite) : Aufgerundet(neu, Seite);
    void* block = MAP_FAILED;
    if (daten != nullptr && (groesse > Kleingrenze || !gross)) {
        block = mremap(daten, groesse, neu, MREMAP_MAYMOVE);
    } else {
        block = mmap(nullptr, neu, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | (gross ? MAP_NORESERVE : 0), -1, 0);
        if (block != MAP_FAILED && daten != nullptr) {
            std::memcpy(block, daten, groesse); // a small block, the only copy ever made
            munmap(daten, groesse);
        }
    }
    if (block == MAP_FAILED) {
        throw std::bad_alloc(); // the old block, if any, is still there and whole
    }
    daten = block;
    groesse = neu;
    if (gross) {
        // Only a hint: without huge pages the block works the same.
        static_cast<void>(madvise(daten, groesse, MADV_HUGEPAGE));
    }
}

void Wachsblock::Freigeben() {
    if (daten != nullptr) {
        munmap(daten, groesse);
    }
    daten = nullptr;
    groesse = 0;
}
