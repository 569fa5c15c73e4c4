// A huge result list handed out by the (offscreen) window: "Liste speichern …" and
// "Alle Zeilen kopieren" on a list of as many lines as a search keeps (250000, by
// default of 4800 letters: a complete graph of 99 nodes). Prints a markdown table:
// command, wall time, peak memory above the list while the command ran, memory kept.
// Linux only: the memory figures come from /proc/self.
//
//   zyklomat-bench-liste [ZEILEN [LETTERN]]
#include "fensterteile.h"
#include "tfeuler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double Statuswert(const char* name) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith(name)) {
            return zeile.mid(zeile.indexOf(':') + 1).trimmed().split(' ').first().toDouble() /
                   1024.0;
        }
    }
    return -1;
}

// Starts the peak (VmHWM) afresh at what is resident now.
void SpitzeZuruecksetzen() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write("5");
    }
}

void Messen(const char* name, const std::function<void()>& befehl) {
    const double vorher = Statuswert("VmRSS");
    SpitzeZuruecksetzen();
    QElapsedTimer uhr;
    uhr.start();
    befehl();
    const double sekunden = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    std::printf("| %s | %.2f s | +%.0f MB | +%.0f MB |\n", name, sekunden,
                Statuswert("VmHWM") - vorher, Statuswert("VmRSS") - vorher);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int zeilen = argc > 1 ? std::atoi(argv[1]) : 250000;
    const int laenge = argc > 2 ? std::atoi(argv[2]) : 4800;

    Tfeuler fenster;
    fenster.show();
    QApplication::processEvents();
    std::string zeile(static_cast<std::size_t>(laenge), 'A');
    for (int i = 0; i < laenge; ++i) {
        zeile[static_cast<std::size_t>(i)] = static_cast<char>('A' + i % 26);
    }
    for (int i = 0; i < zeilen; ++i) {
        Teile(fenster).ergebnisse.Anhaengen(zeile.data(), laenge);
    }
    Teile(fenster).ergebnisse.Bekanntgeben();
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("liste.txt"));
    fenster.DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    // A question the window asks is answered no: the copy is then refused, nothing replaced.
    QTimer antworten;
    antworten.setInterval(10);
    QObject::connect(&antworten, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->reject();
        }
    });
    antworten.start();

    std::printf("Liste: %d Zeilen zu %d Buchstaben, %.0f MB resident\n\n", zeilen, laenge,
                Statuswert("VmRSS"));
    std::printf("| Befehl | Zeit | Spitze darüber | bleibt |\n|---|---|---|---|\n");
    Messen("Liste speichern …", [&] { fenster.ListeSpeichernC(); });
    std::printf("| (Datei: %.0f MB) | | | |\n",
                static_cast<double>(QFile(pfad).size()) / 1048576.0);
    Messen("Alle Zeilen kopieren", [&] { fenster.AlleZeilenKopierenC(); });
    return 0;
}
