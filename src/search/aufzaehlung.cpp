// What the two enumerations share that needs no template: the width of their node
// sets and the letters of the path the caller has already laid down.
#include "aufzaehlung.h"

#include "fehler.h"

namespace Aufzaehlungsteile {

int Mengenworte(int n) {
    if (n < 64) {
        return 1;
    }
    if (n < 128) {
        return 2;
    }
    if (n < 1024) {
        return 16;
    }
    throw Fehler(QStringLiteral("Zu viele Knoten für die Suche"));
}

std::vector<signed char> Zeilenanfang(const Suchzustand& z, int laenge) {
    std::vector<signed char> zeile(static_cast<std::size_t>(laenge) + 1, 0);
    for (int i = 0; i <= z.Tiefe && i < laenge; ++i) {
        zeile[static_cast<std::size_t>(i)] =
            static_cast<signed char>(Buchstabe(z.Weg[static_cast<std::size_t>(i)]));
    }
    return zeile;
}

} // namespace Aufzaehlungsteile
