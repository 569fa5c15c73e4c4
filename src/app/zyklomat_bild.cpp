// zyklomat-bild: draws a graph file or a built-in example as the graph view
// shows it, or the finished replay of one line as the replay view shows it,
// into a PNG, SVG or PDF file, without a display: pictures for worksheets.
//
//   zyklomat-bild [--weg ZEILE] [--nummern] [--ohne-buchstaben] [--zoom Z]
//                 [--groesse BREITExHOEHE] [--dpi N]
//                 (DATEI.egr | --beispiel NAME) AUSGABE.png|.svg|.pdf
//   zyklomat-bild --suchbaum [--modus euler|hamilton|pfad]
//                 (DATEI.egr | --beispiel NAME) AUSGABE.png|.svg|.pdf
//
// Every failure is one German line on standard error and exit status 2.
#include "befehlszeile.h"
#include "beispiele.h"
#include "bildseiten.h"
#include "blattmass.h"
#include "dateizugriff.h"
#include "fehler.h"
#include "graphdatei.h"
#include "graphquelle.h"
#include "graphzustand.h"
#include "suchbaumbild.h"
#include "textformen.h"
#include "wegpruefung.h"
#include "zoomschritt.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace {

Befehlszeile BildBefehlszeile() {
    Befehlszeile befehl(
        QStringLiteral("zyklomat-bild"),
        {QStringLiteral("zyklomat-bild [--weg ZEILE] [--nummern] [--ohne-buchstaben] [--zoom Z] "
                        "[--groesse BREITExHOEHE] [--dpi N] (DATEI.egr | --beispiel NAME) "
                        "AUSGABE.png|.svg|.pdf"),
         QStringLiteral("zyklomat-bild --suchbaum [--modus euler|hamilton|pfad] "
                        "(DATEI.egr | --beispiel NAME) AUSGABE.png|.svg|.pdf")},
        QStringLiteral(
            "Zeichnet einen Graphen, wie ihn Zyklomat nach dem Laden zeigt, oder mit --weg\n"
            "das fertige Abspielen einer Ergebniszeile, als PNG, SVG oder PDF (nach der\n"
            "Endung der Ausgabe), ohne Bildschirm: Bilder für Arbeitsblätter. Mit --suchbaum\n"
            "zeichnet es den Suchbaum eines kleinen Graphen (bis 2000 Schritte). Bei einem\n"
            "Fehler steht eine Zeile auf der Standardfehlerausgabe, und der Endstatus ist 2."));
    befehl.Argument(QStringLiteral("DATEI.egr"), QStringLiteral("eine Graphdatei"));
    befehl.Argument(QStringLiteral("AUSGABE"),
                    QStringLiteral("die Bilddatei: .png, .svg oder .pdf"));
    befehl.Option({QStringLiteral("weg")},
                  QStringLiteral("eine Ergebniszeile, deren Abspielen gezeichnet wird"),
                  QStringLiteral("ZEILE"));
    befehl.Option({QStringLiteral("nummern")},
                  QStringLiteral("neben jeden Pfeil seine Schrittnummer schreiben (mit --weg)"));
    befehl.Option({QStringLiteral("ohne-buchstaben")},
                  QStringLiteral("die Knoten ohne ihre Buchstaben zeichnen"));
    befehl.Option(
        {QStringLiteral("zoom")},
        QStringLiteral("der Zoom, Vorgabe 1, von 1/%1 bis %1; wie weit, hängt vom Graphen ab")
            .arg(ZahlZuText(Zoomgrenze)),
        QStringLiteral("Z"));
    befehl.Option({QStringLiteral("suchbaum")},
                  QStringLiteral("den Suchbaum der Suche zeichnen: jeder Schritt ein Knoten"));
    befehl.Option({QStringLiteral("modus")},
                  QStringLiteral("mit --suchbaum: euler (Vorgabe), hamilton oder pfad"),
                  QStringLiteral("MODUS"));
    BlattoptionenAnmelden(befehl);
    befehl.Option({QStringLiteral("beispiel")}, QStringLiteral("ein eingebautes Beispiel"),
                  QStringLiteral("NAME"));
    return befehl;
}

struct Auftrag {
    bool mitWeg = false;
    QString weg;
    bool nummern = false;
    bool buchstaben = true;
    double zoom = 1.0;
    bool mitBeispiel = false;
    bool suchbaum = false;
    Suchmodus modus;
    QString beispiel;
    QString datei;
    QString ausgabe;
    Bildformat format = Bildformat::Png;
    Bildmass mass;
};

// The window's zoom buttons stop at the ends of the range; a picture beyond them would
// be blank or a single dot, so it is refused instead of drawn.
double ZoomLesen(const QString& text, const QString& aufruf) {
    const double zoom = TextZuZahl(text);
    if (!ZoomImBereich(zoom)) {
        throw Fehler(QStringLiteral("Der Zoom muss zwischen 1/%1 und %1 liegen, nicht '%2'. %3")
                         .arg(ZahlZuText(Zoomgrenze), Meldungszitat(text), aufruf));
    }
    return zoom;
}

Auftrag ArgumenteLesen(const Befehlszeile& befehl) {
    const QString aufruf = befehl.Aufrufzeile();
    const auto Aufruffehler = [&aufruf](const QString& text) {
        return Fehler(text + QStringLiteral(". ") + aufruf);
    };
    Auftrag a;
    a.mitWeg = befehl.Gesetzt(QStringLiteral("weg"));
    // A line as zyklomat-suche writes it, "⟨127⟩" too.
    a.weg = BuchstabenAusLesbaren(befehl.Wert(QStringLiteral("weg")));
    if (befehl.Gesetzt(QStringLiteral("zoom"))) {
        a.zoom = ZoomLesen(befehl.Wert(QStringLiteral("zoom")), aufruf);
    }
    a.nummern = befehl.Gesetzt(QStringLiteral("nummern"));
    a.buchstaben = !befehl.Gesetzt(QStringLiteral("ohne-buchstaben"));
    const QStringList beispiele = befehl.Werte(QStringLiteral("beispiel"));
    if (beispiele.size() > 1) {
        throw Aufruffehler(QStringLiteral("Nur ein Graph je Aufruf"));
    }
    const bool mitBeispiel = !beispiele.isEmpty();
    if (mitBeispiel) {
        a.beispiel = beispiele.first();
    }
    const QStringList dateien = befehl.Argumente();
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
    a.mitBeispiel = mitBeispiel;
    a.datei = mitBeispiel ? QString() : dateien.first();
    const std::optional<Bildformat> format = BildformatZuName(a.ausgabe);
    if (!format) {
        throw Aufruffehler(
            QStringLiteral("'%1' ist keine Bilddatei: die Endung muss .png, .svg oder .pdf sein")
                .arg(a.ausgabe));
    }
    a.format = *format;
    a.mass = BildmassLesen(befehl, a.format);
    if (a.nummern && !a.mitWeg) {
        throw Aufruffehler(QStringLiteral("--nummern gilt nur mit --weg"));
    }
    a.suchbaum = befehl.Gesetzt(QStringLiteral("suchbaum"));
    if (befehl.Gesetzt(QStringLiteral("modus")) && !a.suchbaum) {
        throw Aufruffehler(QStringLiteral("--modus gilt nur mit --suchbaum"));
    }
    a.modus = ModusLesen(befehl);
    if (a.suchbaum && a.mitWeg) {
        throw Aufruffehler(QStringLiteral("--suchbaum und --weg schließen einander aus"));
    }
    return a;
}

int Ausfuehren(const QStringList& argumente) {
    Befehlszeile befehl = BildBefehlszeile();
    if (const std::optional<int> status = befehl.Beantworten(argumente, 2)) {
        return *status;
    }
    const Auftrag auftrag = ArgumenteLesen(befehl);
    // A graph file named like a picture, or a link to it, would be replaced by the picture;
    // so would the file standard input reads, whatever its name.
    const bool eingabe = auftrag.datei == QLatin1String("-");
    if (!auftrag.mitBeispiel && (eingabe ? DieselbeDatei(0, auftrag.ausgabe)
                                         : DieselbeDatei(auftrag.datei, auftrag.ausgabe))) {
        throw Fehler(QStringLiteral("%1: Das Bild würde die Graphdatei %2 überschreiben")
                         .arg(auftrag.ausgabe,
                              eingabe ? QStringLiteral("der Standardeingabe") : auftrag.datei));
    }
    Graphzustand graph;
    GraphHolen(graph, !auftrag.mitBeispiel, auftrag.datei, auftrag.beispiel);
    graph.Zoom = auftrag.zoom;

    Bildseite seite;
    if (auftrag.suchbaum) {
        graph.Hamiltonmodus = auftrag.modus.hamilton;
        const bool nurPfad = auftrag.modus.nurPfad;
        QString meldung;
        const std::optional<Suchbaum> baum = SuchbaumErstellen(graph, -1, nurPfad, meldung);
        if (!baum) {
            throw Fehler(meldung);
        }
        const QString name = auftrag.mitBeispiel ? BeispielnameFinden(auftrag.beispiel)
                                                 : QFileInfo(auftrag.datei).baseName();
        seite = Suchbaumseite(*baum, Suchbaumtitel(*baum, name, graph.Hamiltonmodus, nurPfad));
        const QString unlesbar = SuchbaumblattPruefen(seite, auftrag.format, auftrag.mass);
        if (!unlesbar.isEmpty()) {
            throw Fehler(unlesbar);
        }
    } else if (auftrag.mitWeg) {
        const QString grund = WegPruefen(graph.Knotenzahl(), graph.LKanten.Zeilen(), auftrag.weg);
        if (!grund.isEmpty()) {
            throw Fehler(
                QStringLiteral("'%1' ist kein Weg des Graphen: %2")
                    .arg(Meldungszitat(LesbareBuchstaben(auftrag.weg)), LesbareBuchstaben(grund)));
        }
        const std::vector<int> knoten = *Wiedergabeknoten(graph, auftrag.weg);
        Wiedergabeoptionen optionen;
        optionen.Nummern = auftrag.nummern;
        optionen.Buchstaben = auftrag.buchstaben;
        const QSize groesse = BlattBemessen(graph, kp2Normalgroesse, auftrag.format, auftrag.mass);
        seite = Wiedergabeseite(graph, knoten, knoten.size(), groesse, optionen);
    } else {
        const QSize groesse = BlattBemessen(graph, kp1Normalgroesse, auftrag.format, auftrag.mass);
        seite = Graphseite(graph, groesse, auftrag.buchstaben);
    }
    try {
        DateiErsetzen(auftrag.ausgabe, BildDaten(auftrag.format, seite, auftrag.mass),
                      Wortlaut::Ausgabe);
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
    DateigrenzeAlsFehler();
    StandardkanaeleUnveraendert();
    QGuiApplication app(argc, argv);
    return Befehlsausfuehrung(argc, argv, Ausfuehren);
}
