#include "wachsblock.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace {

// The first block: sixteen pages, of which only those written are ever filled.
constexpr std::size_t Anfangsgroesse = std::size_t{1} << 16;
// A block that outgrows this goes on in whole huge pages of two megabytes, which the
// kernel may fill at one page fault each instead of five hundred.
constexpr std::size_t Riesengrenze = std::size_t{1} << 18;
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
    constexpr std::size_t Seite = 4096;
    neu = Aufgerundet(neu, neu > Riesengrenze ? Riesenseite : Seite);
    void* block = daten == nullptr ? mmap(nullptr, neu, PROT_READ | PROT_WRITE,
                                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                   : mremap(daten, groesse, neu, MREMAP_MAYMOVE);
    if (block == MAP_FAILED) {
        throw std::bad_alloc(); // the old block, if any, is still there and whole
    }
    daten = block;
    groesse = neu;
    if (groesse >= Riesenseite) {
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
