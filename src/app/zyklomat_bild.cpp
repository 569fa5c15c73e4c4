// zyklomat-bild: draws a graph file or a built-in example as the graph view
// shows it, or the finished replay of one line as the replay view shows it,
// into a PNG, SVG or PDF file, without a display: pictures for worksheets.
//
//   zyklomat-bild [--weg ZEILE] [--nummern] [--ohne-buchstaben] [--zoom Z]
//                 (DATEI.egr | --beispiel NAME) AUSGABE.png|.svg|.pdf
//
// Every failure is one German line on standard error and exit status 2.
#include "beispiele.h"
#include "bildseiten.h"
#include "dateizugriff.h"
#include "fehler.h"
#include "graphdatei.h"
#include "graphzustand.h"
#include "textformen.h"
#include "wegpruefung.h"

#include <QGuiApplication>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

const char* const Aufruf = "Aufruf: zyklomat-bild [--weg ZEILE] [--nummern] [--ohne-buchstaben] "
                           "[--zoom Z] (DATEI.egr | --beispiel NAME) AUSGABE.png|.svg|.pdf";

Fehler Aufruffehler(const QString& text) {
    return Fehler(text + QStringLiteral(". ") + QLatin1String(Aufruf));
}

struct Auftrag {
    bool mitWeg = false;
    QString weg;
    bool nummern = false;
    bool buchstaben = true;
    double zoom = 1.0;
    QString beispiel;
    QString datei;
    QString ausgabe;
    Bildformat format = Bildformat::Png;
};

double ZoomLesen(const QString& text) {
    const double zoom = TextZuZahl(text);
    if (!std::isfinite(zoom) || zoom <= 0.0) {
        throw Aufruffehler(
            QStringLiteral("Der Zoom muss eine Zahl größer als 0 sein, nicht '%1'").arg(text));
    }
    return zoom;
}

Auftrag ArgumenteLesen(const QStringList& argumente) {
    Auftrag a;
    bool mitBeispiel = false;
    QStringList dateien;
    for (int i = 1; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        const bool mitWert = arg == QLatin1String("--weg") || arg == QLatin1String("--zoom") ||
                             arg == QLatin1String("--beispiel");
        if (mitWert && i + 1 >= argumente.size()) {
            throw Aufruffehler(QStringLiteral("Nach %1 fehlt ein Wert").arg(arg));
        }
        if (arg == QLatin1String("--weg")) {
            a.mitWeg = true;
            a.weg = argumente[++i];
        } else if (arg == QLatin1String("--zoom")) {
            a.zoom = ZoomLesen(argumente[++i]);
        } else if (arg == QLatin1String("--beispiel")) {
            if (mitBeispiel) {
                throw Aufruffehler(QStringLiteral("Nur ein Graph je Aufruf"));
            }
            mitBeispiel = true;
            a.beispiel = argumente[++i];
        } else if (arg == QLatin1String("--nummern")) {
            a.nummern = true;
        } else if (arg == QLatin1String("--ohne-buchstaben")) {
            a.buchstaben = false;
        } else if (arg.startsWith(QLatin1String("--"))) {
            throw Aufruffehler(QStringLiteral("Unbekannte Option '%1'").arg(arg));
        } else {
            dateien.append(arg);
        }
    }
    // The last name is the picture; before it stands the graph file, unless an example is drawn.
    const int erwartet = mitBeispiel ? 1 : 2;
    if (dateien.size() > erwartet) {
        throw Aufruffehler(mitBeispiel ? QStringLiteral("Nur ein Graph je Aufruf")
                                       : QStringLiteral("Zu viele Dateien angegeben"));
    }
    if (dateien.size() < erwartet) {
        throw Aufruffehler(dateien.isEmpty() && !mitBeispiel
                               ? QStringLiteral("Kein Graph angegeben")
                               : QStringLiteral("Keine Bilddatei angegeben"));
    }
    a.ausgabe = dateien.last();
    a.datei = mitBeispiel ? QString() : dateien.first();
    const std::optional<Bildformat> format = BildformatZuName(a.ausgabe);
    if (!format) {
        throw Aufruffehler(
            QStringLiteral("'%1' ist keine Bilddatei: die Endung muss .png, .svg oder .pdf sein")
                .arg(a.ausgabe));
    }
    a.format = *format;
    if (a.nummern && !a.mitWeg) {
        throw Aufruffehler(QStringLiteral("--nummern gilt nur mit --weg"));
    }
    return a;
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
    graph.Zoom = auftrag.zoom;

    Bildseite seite;
    if (auftrag.mitWeg) {
        const QString grund = WegPruefen(graph.Knotenzahl(), graph.LKanten.Zeilen(), auftrag.weg);
        if (!grund.isEmpty()) {
            throw Fehler(
                QStringLiteral("'%1' ist kein Weg des Graphen: %2").arg(auftrag.weg, grund));
        }
        const std::vector<int> knoten = *Wiedergabeknoten(graph, auftrag.weg);
        Wiedergabeoptionen optionen;
        optionen.Nummern = auftrag.nummern;
        optionen.Buchstaben = auftrag.buchstaben;
        seite = Wiedergabeseite(graph, knoten, knoten.size(), kp2Normalgroesse, optionen);
    } else {
        seite = Graphseite(graph, kp1Normalgroesse, auftrag.buchstaben);
    }
    try {
        DateiErsetzen(auftrag.ausgabe, BildDaten(auftrag.format, seite));
    } catch (const Fehler& f) {
        throw Fehler(auftrag.ausgabe + QStringLiteral(": ") + f.Meldung);
    }
    return 0;
}

/// The program speaks in one line of its own; Qt's notes about the environment
/// (a missing runtime folder, say) would stand beside it.
void QtMeldungen(QtMsgType art, const QMessageLogContext&, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
}

} // namespace

int main(int argc, char** argv) {
    // Pictures need fonts but no screen: without a platform asked for, none is looked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(QtMeldungen);
    QGuiApplication app(argc, argv);
    try {
        return Ausfuehren(QCoreApplication::arguments());
    } catch (const Fehler& f) {
        std::fprintf(stderr, "%s\n", f.Meldung.toUtf8().constData());
        return 2;
    }
}
