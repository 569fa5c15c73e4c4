// libFuzzer target: graph files and the text forms they are made of. Every input
// is tried as a whole file and as a single text; what is accepted must keep the
// graph within its tables and survive a save and reload unchanged, and reading the
// file in small blocks must give the same graph or the same message.
#include "fehler.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "koordinatenpruefung.h"
#include "textformen.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Pruefen(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "verletzt: %s\n", was);
        std::abort();
    }
}

// The file read in blocks of a few bytes, as a file is read from the disk.
Graphdatei InBloeckenLesen(const QByteArray& inhalt, qsizetype blockgroesse) {
    qsizetype stelle = 0;
    return GraphdateiLesen([&]() {
        const QByteArray block = inhalt.mid(stelle, blockgroesse);
        stelle += block.size();
        return block;
    });
}

void DateiPruefen(const QByteArray& inhalt) {
    static Graphzustand zustand;
    Graphdatei datei;
    QString meldung;
    try {
        datei = GraphdateiLesen(inhalt);
    } catch (const Fehler& f) {
        meldung = f.Meldung;
    }
    // At most 60 quoted characters, none written longer than "\x9f".
    Pruefen(meldung.size() < 320, "kurze Meldung");
    Pruefen(!meldung.contains(QChar(u'\0')), "kein NUL in der Meldung");
    Graphdatei bloecke;
    QString blockmeldung;
    try {
        bloecke = InBloeckenLesen(inhalt, 1 + inhalt.size() % 7);
    } catch (const Fehler& f) {
        blockmeldung = f.Meldung;
    }
    Pruefen(blockmeldung == meldung, "in Blöcken dieselbe Meldung");
    if (!meldung.isEmpty()) {
        return;
    }
    Pruefen(bloecke.knoten == datei.knoten && bloecke.kanten == datei.kanten,
            "in Blöcken dieselben Zeilen");
    for (const Punkt& p : datei.punkte) {
        Pruefen(SchreibbareKoordinate(p.x) && SchreibbareKoordinate(p.y),
                "schreibbare Koordinaten");
    }
    GraphdateiUebernehmen(zustand, datei);
    const int n = zustand.Knotenzahl();
    Pruefen(n <= MaxKnoten, "hoechstens 100 Knoten");
    Pruefen(static_cast<int>(datei.punkte.size()) == n, "ein Punkt je Knotenzeile");
    for (const QString& kante : zustand.LKanten.Zeilen()) {
        const Kantenenden enden = KantenEnden(kante);
        Pruefen(enden.a >= 1 && enden.a <= n && enden.b >= 1 && enden.b <= n,
                "Kanten nennen vorhandene Knoten");
    }
    const QByteArray gespeichert = GraphdateiInhalt(zustand);
    const Graphdatei wieder = GraphdateiLesen(gespeichert);
    Pruefen(wieder.knoten == zustand.LKnoten.Zeilen(), "Knotenzeilen bleiben");
    // Lines that differ only in case may swap places in the sorted list; none may change.
    QStringList vorher = zustand.LKanten.Zeilen();
    QStringList nachher = wieder.kanten;
    vorher.sort();
    nachher.sort();
    Pruefen(vorher == nachher, "Kantenzeilen bleiben");
    for (int i = 0; i < n; ++i) {
        Pruefen(wieder.punkte[i].x == zustand.Punkte[i + 1].x &&
                    wieder.punkte[i].y == zustand.Punkte[i + 1].y,
                "Koordinaten bleiben");
    }
}

void TextformenPruefen(const QString& text) {
    try {
        const double x = TextZuZahl(text);
        Pruefen(std::isfinite(x), "TextZuZahl endlich");
        const QString geschrieben = ZahlZuText(x);
        const double y = TextZuZahl(geschrieben);
        Pruefen(ZahlZuText(y) == geschrieben, "ZahlZuText stabil");
        Pruefen(std::fabs(x - y) <= 0.005 * (1 + 1e-9) + std::fabs(x) * 1e-15,
                "ZahlZuText rundet auf zwei Stellen");
    } catch (const Fehler&) {
    }
    try {
        KnotenNummer(text);
    } catch (const Fehler&) {
    }
    try {
        KantenEnden(text);
    } catch (const Fehler&) {
    }
    const Koordinatentexte texte = KoordinatenTexte(text);
    Pruefen(texte.x.size() + texte.y.size() <= text.size(), "Koordinatentexte aus der Zeile");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    DateiPruefen(inhalt);
    TextformenPruefen(QString::fromLatin1(inhalt));
    return 0;
}
