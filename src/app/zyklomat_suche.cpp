// zyklomat-suche: runs the window's search on a graph file or a built-in example
// and writes the result list and the final status text to standard output.
//
//   zyklomat-suche [--modus euler|hamilton|pfad] [--start BUCHSTABE] (DATEI.egr | --beispiel NAME)
//
// Every failure is one German line on standard error and exit status 2.
#include "beispiele.h"
#include "ergebnisliste.h"
#include "fehler.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "suche.h"
#include "textformen.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string>

namespace {

const char* const Aufruf =
    "Aufruf: zyklomat-suche [--modus euler|hamilton|pfad] [--start BUCHSTABE] "
    "(DATEI.egr | --beispiel NAME)";

struct Auftrag {
    bool hamilton = false;
    bool nurPfad = false;
    QString start;
    QString datei;
    QString beispiel;
};

Auftrag ArgumenteLesen(const QStringList& argumente) {
    Auftrag a;
    bool quelle = false;
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        const bool mitWert = arg == QLatin1String("--modus") || arg == QLatin1String("--start") ||
                             arg == QLatin1String("--beispiel");
        if (mitWert && i + 1 >= argumente.size()) {
            throw Fehler(
                QStringLiteral("Nach %1 fehlt ein Wert. %2").arg(arg, QLatin1String(Aufruf)));
        }
        if (arg == QLatin1String("--modus")) {
            const QString& modus = argumente[++i];
            if (modus != QLatin1String("euler") && modus != QLatin1String("hamilton") &&
                modus != QLatin1String("pfad")) {
                throw Fehler(
                    QStringLiteral("Unbekannter Modus '%1'. %2").arg(modus, QLatin1String(Aufruf)));
            }
            a.hamilton = modus != QLatin1String("euler");
            a.nurPfad = modus == QLatin1String("pfad");
        } else if (arg == QLatin1String("--start")) {
            a.start = argumente[++i];
            if (a.start.size() != 1) {
                throw Fehler(QStringLiteral("'%1' ist kein Knotenbuchstabe. %2")
                                 .arg(a.start, QLatin1String(Aufruf)));
            }
        } else if (arg == QLatin1String("--beispiel") || !arg.startsWith(QLatin1String("--"))) {
            if (quelle) {
                throw Fehler(
                    QStringLiteral("Nur ein Graph je Aufruf. %1").arg(QLatin1String(Aufruf)));
            }
            quelle = true;
            if (arg == QLatin1String("--beispiel")) {
                a.beispiel = argumente[++i];
            } else {
                a.datei = arg;
            }
        } else {
            throw Fehler(
                QStringLiteral("Unbekannte Option '%1'. %2").arg(arg, QLatin1String(Aufruf)));
        }
    }
    if (!quelle) {
        throw Fehler(QStringLiteral("Kein Graph angegeben. %1").arg(QLatin1String(Aufruf)));
    }
    return a;
}

// The line whose letter a user typed stands for that line's node, as a selected line would.
int ZeileMitBuchstabe(const Graphzustand& graph, const QString& buchstabe) {
    for (int i = 0; i < graph.LKnoten.Anzahl(); ++i) {
        if (graph.LKnoten.Zeile(i).startsWith(buchstabe)) {
            return i;
        }
    }
    throw Fehler(QStringLiteral("Der Graph hat keinen Knoten '%1'").arg(buchstabe));
}

void Latin1AlsUtf8(std::string& aus, std::string_view latin1) {
    for (const char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            aus += c;
        } else {
            aus += static_cast<char>(0xC0 | (b >> 6));
            aus += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
}

int Ausfuehren(const QStringList& argumente) {
    const Auftrag auftrag = ArgumenteLesen(argumente);
    Graphzustand graph;
    if (!auftrag.datei.isEmpty()) {
        try {
            GraphdateiLaden(graph, auftrag.datei);
        } catch (const Fehler& f) {
            throw Fehler(auftrag.datei + QStringLiteral(": ") + f.Meldung);
        }
    } else if (!BeispielLaden(graph, auftrag.beispiel)) {
        throw Fehler(QStringLiteral("Ein Beispiel '%1' gibt es nicht").arg(auftrag.beispiel));
    }
    graph.Hamiltonmodus = auftrag.hamilton;
    const int auswahl =
        auftrag.hamilton && !auftrag.start.isEmpty() ? ZeileMitBuchstabe(graph, auftrag.start) : -1;

    Ergebnisliste liste;
    graph.Fertig = false;
    const bool abgeschlossen =
        SucheDurchfuehren(graph, auswahl, auftrag.nurPfad, liste, graph.Fertig, Pausenhaken());
    graph.Fertig = true;
    const QString label = SucheBerichten(liste, auftrag.hamilton, auftrag.nurPfad, abgeschlossen);

    std::string aus;
    const int anzahl = liste.Anzahl();
    const std::size_t laenge = anzahl > 0 ? liste.Rohzeile(0).size() + 1 : 0;
    aus.reserve(laenge * static_cast<std::size_t>(anzahl) + 64);
    for (int i = 0; i < anzahl; ++i) {
        Latin1AlsUtf8(aus, liste.Rohzeile(i));
        aus += '\n';
    }
    aus += label.toUtf8().toStdString();
    aus += '\n';
    if (std::fwrite(aus.data(), 1, aus.size(), stdout) != aus.size() || std::fflush(stdout) != 0) {
        throw Fehler(QStringLiteral("Die Ausgabe ließ sich nicht schreiben"));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return Ausfuehren(QCoreApplication::arguments());
    } catch (const Fehler& f) {
        std::fprintf(stderr, "%s\n", f.Meldung.toUtf8().constData());
        return 2;
    }
}
