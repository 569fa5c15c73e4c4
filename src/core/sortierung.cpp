// The collation of the sorted lists.
#include "sortierung.h"

#include <utility>

namespace {

// (class, value): other characters 0, digits 1, letters 2; letters by their upper-case base letter.
std::pair<int, char32_t> Schluessel(QChar c) {
    // ASCII, which nearly every line is made of, without the Unicode tables: sorting a
    // file's million edge lines compares tens of millions of characters.
    const char16_t u = c.unicode();
    if (u < 0x80) {
        if (u >= '0' && u <= '9') {
            return {1, u};
        }
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) {
            return {2, static_cast<char32_t>(u & ~0x20)};
        }
        return {0, u};
    }
    if (c.isDigit()) {
        return {1, c.unicode()};
    }
    if (c.isLetter()) {
        const QString zerlegt = c.decomposition();
        const QChar basis = zerlegt.isEmpty() ? c : zerlegt[0];
        return {2, basis.toUpper().unicode()};
    }
    return {0, c.unicode()};
}

} // namespace

int SortierVergleich(const QString& a, const QString& b) {
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        const auto ka = Schluessel(a[i]);
        const auto kb = Schluessel(b[i]);
        if (ka != kb) {
            return ka < kb ? -1 : 1;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    // Equal but for case or accents: a fixed order all the same.
    return a.compare(b);
}
