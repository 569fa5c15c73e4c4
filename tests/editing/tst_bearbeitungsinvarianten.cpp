// Long mixed runs of field commands and mouse gestures, valid and refused, with
// the graph state's invariants checked after every single step.
#include "graphvorlage.h"
#include "kantenbearbeitung.h"
#include "knotenbearbeitung.h"
#include "mausbearbeitung.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <random>

namespace {

// One view size for Bildpunkte and every mouse call, so a point picked near a node is read back at
// the same scale.
constexpr int Breite = 500;
constexpr int Hoehe = 300;

// Draws every choice of a run from one seeded generator, so each draw shifts all later ones.
// bis(n) gives 0 to n - 1 and needs n above 0.
class Zufall {
public:
    explicit Zufall(unsigned saat) : erzeuger(saat) {}
    // Plain modulo: the same sequence on every standard library.
    int bis(int n) { return static_cast<int>(erzeuger() % static_cast<unsigned>(n)); }
    // The list must not be empty, since bis(0) would divide by zero, and it must outlive the
    // returned reference.
    template <typename T> const T& aus(const QList<T>& liste) {
        return liste.at(bis(liste.size()));
    }

private:
    std::mt19937 erzeuger;
};

} // namespace

class BearbeitungsinvariantenTest : public QObject {
    Q_OBJECT
private slots:
    void gemischteBefehle_data();
    void gemischteBefehle();
};

void BearbeitungsinvariantenTest::gemischteBefehle_data() {
    QTest::addColumn<unsigned>("saat");
    for (unsigned saat : {1u, 2u, 3u, 4u}) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(saat))) << saat;
    }
}

void BearbeitungsinvariantenTest::gemischteBefehle() {
    QFETCH(unsigned, saat);
    Zufall zufall(saat);
    const QList<QString> koordinaten = {
        QStringLiteral("1,5"), QStringLiteral("-2.25"),  QStringLiteral("0.125"),
        QStringLiteral("3"),   QStringLiteral("-0.004"), QStringLiteral(""),
        QStringLiteral("abc"), QStringLiteral("1e36"),   QStringLiteral("2e1")};
    const QList<QString> felder = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                   QStringLiteral("Z"), QStringLiteral("["), QStringLiteral("\\"),
                                   QStringLiteral("a"), QStringLiteral("@"), QStringLiteral("AB"),
                                   QStringLiteral(" "), QStringLiteral("F"), QStringLiteral("D")};
    // The last two zooms are extremes: nearly zero and exactly zero.
    const QList<double> zooms = {1.0, 0.5, 2.0, 1e-30, 0.0};
    const QList<Maustaste> tasten = {Maustaste::Links, Maustaste::Rechts, Maustaste::Mitte};

    // One state lives through all steps, so a drag can be interrupted by a deletion or a zoom
    // change, and a release can come without a press.
    Graphzustand z;
    KnotenReihe(z, 4, {QStringLiteral("A-B"), QStringLiteral("B-D"), QStringLiteral("C-C")});
    z.Zoom = 1.0;

    for (int schritt = 0; schritt < 4000; ++schritt) {
        // Taken before the step changes anything. Bildpunkte is indexed from 1, hence 1 + bis(n);
        // without nodes the default point stands in, as bis(0) is not allowed.
        const int n = z.Knotenzahl();
        // Mouse points near a node's pixel point, or anywhere, also outside the view.
        const Bildpunkt nahe =
            n > 0 ? Bildpunkte(z, Breite, Hoehe)[static_cast<std::size_t>(1 + zufall.bis(n))]
                  : Bildpunkt{};
        // Shifts by -5 to 5 pixels, added as long long so that INT_MAX + 5 is clamped instead of
        // overflowing.
        const auto nebenan = [&zufall](int pixel) {
            // Pixel points of far nodes sit at the ends of the int range.
            return static_cast<int>(std::clamp<long long>(
                static_cast<long long>(pixel) + zufall.bis(11) - 5, INT_MIN, INT_MAX));
        };
        // One time in three x is drawn from -100 to 599, otherwise near the node; y decides
        // separately, so both are near in about four of nine steps.
        const int x = zufall.bis(3) == 0 ? zufall.bis(700) - 100 : nebenan(nahe.x);
        const int y = zufall.bis(3) == 0 ? zufall.bis(500) - 100 : nebenan(nahe.y);
        // Adding a node has two of the ten cases and deleting one.
        switch (zufall.bis(10)) {
        case 0:
        case 1:
            KnotenHinzufuegen(z, zufall.aus(koordinaten), zufall.aus(koordinaten));
            break;
        case 2:
            // The index runs from -1 to n: with 4 nodes -1 to 4, one beyond each end of 0 to 3.
            KnotenAendern(z, zufall.bis(n + 2) - 1, zufall.aus(koordinaten),
                          zufall.aus(koordinaten));
            break;
        case 3:
            KnotenLoeschen(z, zufall.bis(n + 2) - 1);
            break;
        case 4:
            KanteHinzufuegen(z, zufall.aus(felder), zufall.aus(felder));
            break;
        case 5:
            // Without edges this still draws -1 or 0.
            KanteLoeschen(z, zufall.bis(z.Kantenzahl() + 2) - 1);
            break;
        case 6:
            MausGedrueckt(z, zufall.aus(tasten), x, y, Breite, Hoehe);
            break;
        case 7:
            MausBewegt(z, x, y, Breite, Hoehe);
            break;
        case 8:
            MausLosgelassen(z, x, y, Breite, Hoehe);
            break;
        case 9:
            z.Zoom = zufall.aus(zooms);
            break;
        }
        const QString verletzung = InvariantenVerletzung(z, true);
        if (!verletzung.isEmpty()) {
            // Ends the run at the first broken step, so the message names the step that caused it.
            QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(schritt).arg(verletzung)));
        }
        QVERIFY(z.Knotenzahl() <= MaxNeueKnoten);
        // An infinity or NaN held alike in line and table could pass the line comparison, so the
        // table is checked itself, from entry 1.
        for (int i = 1; i <= z.Knotenzahl(); ++i) {
            QVERIFY(std::isfinite(z.Punkte[i].x) && std::isfinite(z.Punkte[i].y));
        }
    }
}

QTEST_GUILESS_MAIN(BearbeitungsinvariantenTest)
#include "tst_bearbeitungsinvarianten.moc"
