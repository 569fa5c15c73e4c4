// Latin-1 result lines as UTF-8 pieces of about 64 KB, their letters readable.
#include "ausgabesenke.h"

#include "latin1.h"

namespace {

constexpr std::size_t Stueck = std::size_t{1} << 16;

} // namespace

Ausgabesenke::Ausgabesenke(Listenschreiber schreiben, bool& Fertig)
    : schreiben(std::move(schreiben)), Fertig(Fertig) {
    puffer.reserve(Stueck + 256);
}

void Ausgabesenke::Anhaengen(const char* text, int laenge) {
    for (int i = 0; i < laenge; ++i) {
        Latin1LesbarAlsUtf8(puffer, text[i]);
    }
    puffer += '\n';
    ++anzahl;
    if (puffer.size() >= Stueck) {
        Ausleeren();
    }
}

void Ausgabesenke::Anhaengen(const QString& zeile) {
    const QByteArray latin1 = zeile.toLatin1();
    Anhaengen(latin1.constData(), static_cast<int>(latin1.size()));
    ++meldungen;
}

bool Ausgabesenke::Ausleeren() {
    if (!fehler && !puffer.empty() && !schreiben(puffer.data(), puffer.size())) {
        // Nobody reads the rest: the search may stop.
        fehler = true;
        Fertig = true;
    }
    puffer.clear();
    return !fehler;
}
