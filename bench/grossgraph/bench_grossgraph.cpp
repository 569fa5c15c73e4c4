// Times what a user does with the largest graph file the window takes: two nodes and
// as many edge lines "A-B" as fit under the size bound, loaded with the open button,
// zoomed, a node added and deleted, a node with every edge deleted, the deletion
// undone, and the presentation view entered and left. Each step is one click or key
// until the window has drawn it again; every step is run three times (or as often as
// asked) and the median printed, in seconds of wall time and of processor time (the
// machine may be shared), with the slowest run.
//
//   QT_QPA_PLATFORM=offscreen zyklomat-bench-grossgraph [zeilen [laeufe]]
#include "fensteranzeige.h"
#include "fensterteile.h"
#include "graphdatei.h"
#include "tfeuler.h"
#include "zeilenansicht.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr QByteArrayView Kopf = "A\t(0|0)\nB\t(2|1)\n#\n";
constexpr QByteArrayView Schluss = "#\n";
constexpr QByteArrayView Kante = "A-B\n";

QByteArray Datei(qint64 zeilen) {
    QByteArray inhalt;
    inhalt.reserve(Kopf.size() + zeilen * Kante.size() + Schluss.size());
    inhalt += Kopf;
    for (qint64 i = 0; i < zeilen; ++i) {
        inhalt += Kante;
    }
    inhalt += Schluss;
    return inhalt;
}

double Prozesszeit() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Zeit {
    double wand = 0;
    double rechnen = 0;
};

Zeit Messen(const std::function<void()>& schritt) {
    QElapsedTimer uhr;
    const double rechenbeginn = Prozesszeit();
    uhr.start();
    schritt();
    // What the step left for the event loop (an update, a resize) belongs to it.
    QApplication::processEvents();
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e9, Prozesszeit() - rechenbeginn};
}

int laeufe = 3;

void Zeigen(const char* was, const std::function<void()>& vorbereiten,
            const std::function<void()>& schritt) {
    std::vector<Zeit> zeiten;
    for (int i = 0; i < laeufe; ++i) {
        if (vorbereiten) {
            vorbereiten();
        }
        QApplication::processEvents();
        zeiten.push_back(Messen(schritt));
    }
    std::sort(zeiten.begin(), zeiten.end(),
              [](const Zeit& a, const Zeit& b) { return a.wand < b.wand; });
    const Zeit& mitte = zeiten[zeiten.size() / 2];
    std::printf("| %-40s | %7.3f s | %7.3f s | %7.3f s |\n", was, mitte.wand, mitte.rechnen,
                zeiten.back().wand);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const qint64 hoechstens = (GroessteGraphdatei - Kopf.size() - Schluss.size()) / Kante.size();
    const qint64 zeilen = argc > 1 ? std::atoll(argv[1]) : hoechstens;
    laeufe = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("gross.egr"));
    {
        QFile datei(pfad);
        const QByteArray inhalt = Datei(zeilen);
        if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
            return 1;
        }
        std::printf("%lld edge lines \"A-B\" after nodes A and B, %lld bytes (bound %lld)\n\n",
                    static_cast<long long>(zeilen), static_cast<long long>(inhalt.size()),
                    static_cast<long long>(GroessteGraphdatei));
    }

    // A graph of one node, loaded before each clearing: the large file then replaces a
    // cleared graph with no edits, and its load asks nothing.
    const QString klein = ordner.filePath(QStringLiteral("klein.egr"));
    {
        QFile datei(klein);
        if (!datei.open(QIODevice::WriteOnly) || datei.write("A\t(0|0)\r\n#\r\n#\r\n") < 0) {
            return 1;
        }
    }
    QString gewaehlt = pfad;
    Tfeuler fenster;
    Fensteranzeige anzeige(fenster);
    fenster.DateidialogErsetzen([&gewaehlt](Tfeuler::Dateidialog) { return gewaehlt; });
    anzeige.Zeigen();
    QApplication::processEvents();
    const auto leeren = [&] {
        // The edits of the step before are dropped when the window asks about them.
        gewaehlt = klein;
        NaechsteFrageVerwerfen(&fenster);
        Teile(fenster).S4->click();
        gewaehlt = pfad;
        Teile(fenster).S2->click();
        QApplication::processEvents();
    };
    const auto laden = [&] { Teile(fenster).S4->click(); };
    const auto geladen = [&] {
        if (fenster.Zustand().Kantenzahl() != zeilen || fenster.Zustand().Knotenzahl() != 2) {
            leeren();
            laden();
        }
    };
    std::printf("| %-40s | median    | its CPU   | slowest   |\n|---|---|---|---|\n", "step");
    Zeigen("load (open button)", leeren, laden);
    Zeigen("zoom in (+ button)", geladen, [&] { Teile(fenster).S5->click(); });
    Zeigen("add node C", geladen, [&] {
        Teile(fenster).EditX->setText(QStringLiteral("1"));
        Teile(fenster).EditY->setText(QStringLiteral("3"));
        Teile(fenster).B_Knoten->click();
    });
    Zeigen(
        "delete node C (no edge of its own)",
        [&] {
            geladen();
            if (fenster.Zustand().Knotenzahl() == 2) {
                Teile(fenster).EditX->setText(QStringLiteral("1"));
                Teile(fenster).EditY->setText(QStringLiteral("3"));
                Teile(fenster).B_Knoten->click();
            }
            Teile(fenster).LKnoten->ZeileWaehlen(2);
        },
        [&] { Teile(fenster).B_Loeschen->click(); });
    Zeigen(
        "delete node A (every edge goes)",
        [&] {
            geladen();
            Teile(fenster).LKnoten->ZeileWaehlen(0);
        },
        [&] { Teile(fenster).B_Loeschen->click(); });
    Zeigen(
        "undo after deleting A",
        [&] {
            geladen();
            Teile(fenster).LKnoten->ZeileWaehlen(0);
            Teile(fenster).B_Loeschen->click();
        },
        [&] { fenster.Rueckgaengig(); });
    Zeigen(
        "presentation view: enter (F11)",
        [&] {
            geladen();
            if (anzeige.Praesentation()) {
                anzeige.PraesentationUmschalten();
            }
        },
        [&] { anzeige.PraesentationUmschalten(); });
    Zeigen(
        "presentation view: leave (F11)",
        [&] {
            geladen();
            if (!anzeige.Praesentation()) {
                anzeige.PraesentationUmschalten();
            }
        },
        [&] { anzeige.PraesentationUmschalten(); });
    return 0;
}
