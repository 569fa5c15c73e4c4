// The collation of the sorted lists.
#include "sortierung.h"

#include <QHash>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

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

// One character's key as one number that orders like the pair: the value needs 21 bits.
constexpr int Wertbits = 21;

char32_t Zahlschluessel(QChar c) {
    const auto [klasse, wert] = Schluessel(c);
    return static_cast<char32_t>(klasse) << Wertbits | wert;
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

namespace {

void VerschiedeneSortieren(QStringList& zeilen) {
    // Comparing the keys as strings is SortierVergleich: the first differing character,
    // else the shorter line first, else the exact text.
    struct Eintrag {
        std::u32string schluessel;
        qsizetype stelle;
    };
    std::vector<Eintrag> eintraege;
    eintraege.reserve(static_cast<std::size_t>(zeilen.size()));
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        std::u32string schluessel;
        schluessel.reserve(static_cast<std::size_t>(zeilen[i].size()));
        for (const QChar c : zeilen[i]) {
            schluessel += Zahlschluessel(c);
        }
        eintraege.push_back({std::move(schluessel), i});
    }
    std::sort(eintraege.begin(), eintraege.end(), [&zeilen](const Eintrag& a, const Eintrag& b) {
        const int vergleich = a.schluessel.compare(b.schluessel);
        return vergleich != 0 ? vergleich < 0 : zeilen[a.stelle].compare(zeilen[b.stelle]) < 0;
    });
    QStringList sortiert;
    sortiert.reserve(zeilen.size());
    for (const Eintrag& e : eintraege) {
        sortiert.append(zeilen[e.stelle]);
    }
    zeilen = std::move(sortiert);
}

} // namespace

void Sortieren(QStringList& zeilen) {
    // Equal lines are the same text and may stand in any order among themselves: a file
    // that repeats a few lines millions of times sorts its few distinct lines, and each
    // is written back as often as it came, sharing one text.
    QHash<QString, qsizetype> anzahl;
    QStringList verschiedene;
    for (const QString& zeile : zeilen) {
        qsizetype& n = anzahl[zeile];
        if (n++ == 0) {
            verschiedene.append(zeile);
        }
    }
    VerschiedeneSortieren(verschiedene);
    if (verschiedene.size() == zeilen.size()) {
        zeilen = std::move(verschiedene);
        return;
    }
    QStringList sortiert;
    sortiert.reserve(zeilen.size());
    for (const QString& zeile : verschiedene) {
        for (qsizetype i = anzahl.value(zeile); i > 0; --i) {
            sortiert.append(zeile);
        }
    }
    zeilen = std::move(sortiert);
}
