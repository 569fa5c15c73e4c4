// Times the whole search as the window runs it (offscreen: the click on the search
// button until its final report, with the pauses, the result view and the label)
// against the enumeration alone on the same graph, runs alternating in this one
// process so that both meet the same state of the machine; and measures the window's
// resident memory before and after the K7 Euler search.
// Prints markdown table rows like zyklomat-bench-suche.
#include "beispiele.h"
#include "ergebnisliste.h"
#include "faelle.h"
#include "fensterteile.h"
#include "suche.h"
#include "tfeuler.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double ResidentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& zeile : status.readAll().split('\n')) {
        if (zeile.startsWith("VmRSS:")) {
            return zeile.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
        }
    }
    return -1;
}

void Vorbereiten(Tfeuler& fenster, const Fall& fall) {
    const QString modus = QString::fromLatin1(fall.modus);
    (modus == QLatin1String("euler") ? Teile(fenster).R1Euler : Teile(fenster).R1Hamilton)->click();
    Teile(fenster).CB_Pfad->setChecked(modus == QLatin1String("pfad"));
    Teile(fenster).Liste->Waehlen(Teile(fenster).Liste->findText(QString::fromUtf8(fall.beispiel)));
    fenster.Beispielrufen();
    QApplication::processEvents();
}

// The enumeration with the window's graph, mode and result list type, and no pauses.
double Allein(Tfeuler& fenster, Ergebnisliste& liste) {
    const bool nurPfad = Teile(fenster).CB_Pfad->isChecked();
    liste.Leeren();
    bool fertig = false;
    QElapsedTimer uhr;
    uhr.start();
    const bool ende = SucheDurchfuehren(fenster.Zustand(), -1, nurPfad, liste, fertig, {});
    SucheBerichten(liste, fenster.Zustand().Hamiltonmodus, nurPfad, ende);
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

double Mitte(std::vector<double> zeiten) {
    std::sort(zeiten.begin(), zeiten.end());
    return zeiten[zeiten.size() / 2];
}

double Suchen(Tfeuler& fenster) {
    QElapsedTimer uhr;
    uhr.start();
    Teile(fenster).B_Suchen->click();
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int laeufe = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    Tfeuler fenster;
    fenster.show();
    QApplication::processEvents();

    Vorbereiten(fenster, Faelle[0]);
    const double vorher = ResidentMB();
    Suchen(fenster);
    QApplication::processEvents();
    const double nachher = ResidentMB();
    std::printf("| %s, %s | Speicher des Fensters | %.1f MB -> %.1f MB | +%.1f MB für %lld "
                "Zeilen |\n",
                Faelle[0].beispiel, Faelle[0].modus, vorher, nachher, nachher - vorher,
                static_cast<long long>(fenster.Ergebnisse().Anzahl()));

    for (const Fall& fall : Faelle) {
        Vorbereiten(fenster, fall);
        Ergebnisliste liste;
        std::vector<double> allein;
        std::vector<double> ganz;
        for (int i = 0; i < laeufe; ++i) {
            allein.push_back(Allein(fenster, liste));
            ganz.push_back(Suchen(fenster));
        }
        const QByteArray label = Teile(fenster).Label1->text().toUtf8();
        std::printf("| %s, %s | Aufzählung allein | %.1f ms | %s |\n", fall.beispiel, fall.modus,
                    Mitte(allein), label.constData());
        std::printf("| %s, %s | ganze Suche im Fenster | %.1f ms | %s |\n", fall.beispiel,
                    fall.modus, Mitte(ganz), label.constData());
    }
    return 0;
}
