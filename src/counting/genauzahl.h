// The whole numbers of exact totals: unsigned 128 bits, added and multiplied only
// through checks that report an overflow instead of wrapping, and written in decimal.
#pragma once

#include "eingebaut.h"

#include <string>

using Genauzahl = Breitzahl;

/// The largest value a Genauzahl holds, 2^128 - 1.
constexpr Genauzahl GroessteGenauzahl = ~static_cast<Genauzahl>(0);

/// summe += wert; false (and summe unchanged) when the sum would not fit.
inline bool GeprueftAddieren(Genauzahl& summe, Genauzahl wert) {
    Genauzahl ergebnis = 0;
    if (SummeUeberlaeuft(summe, wert, ergebnis)) {
        return false;
    }
    summe = ergebnis;
    return true;
}

/// produkt *= faktor; false (and produkt unchanged) when the product would not fit.
inline bool GeprueftMultiplizieren(Genauzahl& produkt, Genauzahl faktor) {
    Genauzahl ergebnis = 0;
    if (ProduktUeberlaeuft(produkt, faktor, ergebnis)) {
        return false;
    }
    produkt = ergebnis;
    return true;
}

/// The decimal digits, without sign or grouping.
inline std::string Dezimal(Genauzahl zahl) {
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(zahl % 10)));
        zahl /= 10;
    } while (zahl != 0);
    return ziffern;
}
