// The count of one search set up as the search sets it up, and the words for its outcome.
// The counts: Euler trails in eulerzaehlung.cpp over frontierdurchlauf.cpp and
// orientierungssumme.cpp, Hamilton circuits and paths in hamiltonzaehlung.cpp over
// teilmengenzaehlung.cpp and kreisfrontier.cpp.
#include "zaehlung.h"

#include "graphzustand.h"
#include "textformen.h"

namespace {

// The tables and the start node as the search takes them; false where it lists nothing.
bool Einrichten(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad, int auswahl,
                Suchzustand& z) {
    const int n = graph.Knotenzahl();
    // False leaves z without a usable start node, so both callers return before they read anything
    // from it.
    if (n <= 1) {
        return false;
    }
    // The assignment replaces z as a whole, so NurPfad and Startknoten can only be set after it.
    // The start node comes last because it is chosen from the finished tables; auswahl plays no
    // part in Euler mode.
    z = SuchtabellenAufbauen(n, graph.LKanten.Zeilen());
    z.NurPfad = nurPfad;
    z.Startknoten = hamiltonmodus ? HamiltonStartknoten(z, auswahl) : EulerStartknoten(z);
    return z.Startknoten != 0;
}

// Indexes Grad by the start node, so it may be asked only once Einrichten has returned true.
// Hamilton mode gives false for paths as well: the flag tells Euler trails from circuits and
// nothing else.
bool Offen(const Suchzustand& z, bool hamiltonmodus) {
    return !hamiltonmodus && z.Grad[static_cast<std::size_t>(z.Startknoten)] % 2 != 0;
}

} // namespace

Gesamtzahl ErgebnisseZaehlen(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                             int ausgewaehlteZeile, const bool& Fertig, const Zaehlpause& pause,
                             const Zaehlgrenzen& grenzen) {
    Suchzustand z;
    if (!Einrichten(graph, hamiltonmodus, nurPfad, ausgewaehlteZeile, z)) {
        // A default Gesamtzahl reads as an exact total of 0 with no start node, not as a count
        // that was broken off.
        return {};
    }
    // The supervision keeps references to Fertig and pause, not copies: a flag set inside the
    // pause is seen at the check that follows it.
    Zaehlaufsicht aufsicht(Fertig, pause, grenzen);
    Gesamtzahl zahl = hamiltonmodus ? HamiltonZaehlen(z, aufsicht) : EulerZaehlen(z, aufsicht);
    // Set here for either mode, and also where the count ended early, since Abbruch leaves Offen
    // at false.
    zahl.Offen = Offen(z, hamiltonmodus);
    return zahl;
}

Gesamtzahl GelisteteZahl(const Graphzustand& graph, bool hamiltonmodus, bool nurPfad,
                         int ausgewaehlteZeile, Genauzahl zeilen) {
    Suchzustand z;
    if (!Einrichten(graph, hamiltonmodus, nurPfad, ausgewaehlteZeile, z)) {
        return {};
    }
    return {Zaehlstand::Genau, zeilen, z.Startknoten, Offen(z, hamiltonmodus)};
}

QString ZaehlstandErklaerung(Zaehlstand stand) {
    switch (stand) {
    case Zaehlstand::Arbeit:
        return QStringLiteral("Diese Zahl genau zu zählen, würde zu lange dauern.");
    case Zaehlstand::Speicher:
        return QStringLiteral("Die Zahl ist zu groß, um sie auf diesem Rechner genau zu zählen.");
    case Zaehlstand::Ueberlauf:
        // Not the total itself: a number on the way to it may be the one that grows too large.
        return QStringLiteral("Die Zahl ist zu groß, um sie genau zu zählen: unterwegs entstehen "
                              "Zahlen mit mehr als 38 Stellen.");
    case Zaehlstand::ZuBreit:
        return QStringLiteral("Dieser Graph ist zu stark vernetzt, um die Zahl genau zu zählen.");
    // Both are named instead of using a default label, so that a compiler can warn when a new
    // Zaehlstand has no text here.
    case Zaehlstand::Genau:
    case Zaehlstand::Gestoppt:
        break;
    }
    return QString();
}

QString ZaehlstandMeldung(Zaehlstand stand) {
    switch (stand) {
    case Zaehlstand::Arbeit:
        return QStringLiteral(
            "Die genaue Anzahl lässt sich nicht in der Grenze der Rechenschritte bestimmen.");
    case Zaehlstand::Speicher:
        return QStringLiteral("Zu viele Zustände für den Speicher.");
    case Zaehlstand::Ueberlauf:
        return QStringLiteral("Die Zahl übersteigt 2^128.");
    case Zaehlstand::ZuBreit:
        return QStringLiteral("Der Graph ist zu breit für diese Zählung.");
    case Zaehlstand::Genau:
    case Zaehlstand::Gestoppt:
        break;
    }
    return QString();
}

QString DeutscheZiffern(Genauzahl zahl) {
    const std::string ziffern = Dezimal(zahl);
    QString text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // A stop goes before a digit when the digits from it to the end are a multiple of three.
        // For 1234567 that is at i = 1 (6 left) and i = 4 (3 left), giving 1.234.567; i > 0 keeps
        // 123 from starting with a stop.
        if (i > 0 && (ziffern.size() - i) % 3 == 0) {
            text += QLatin1Char('.');
        }
        text += QLatin1Char(ziffern[i]);
    }
    return text;
}

// Stand is not looked at, so the caller must pass only a total whose Stand is Genau: the sentence
// says "genau" regardless.
QString GesamtzahlSatz(const Gesamtzahl& zahl, bool hamiltonmodus, bool nurPfad) {
    const QString wort =
        !hamiltonmodus ? (zahl.Offen ? QStringLiteral("Eulerwege") : QStringLiteral("Eulerkreise"))
        : nurPfad      ? QStringLiteral("Hamilton-Pfade")
                       : QStringLiteral("Hamiltonkreise");
    QString satz =
        QStringLiteral("Insgesamt genau ") + DeutscheZiffern(zahl.Anzahl) + QLatin1Char(' ') + wort;
    if (zahl.Startknoten > 0) {
        satz +=
            QStringLiteral(" von ") + KnotenBuchstabe(zahl.Startknoten) + QStringLiteral(" aus");
    }
    return satz + QLatin1Char('.');
}
