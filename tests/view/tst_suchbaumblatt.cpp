// The search tree on paper: the page it fills, upright or turned, the height of its
// letters there, measured on the rendered page, and the refusal of a page whose letters
// would be too small to read.
#include "beispiele.h"
#include "bildausgabe.h"
#include "druckbild.h"
#include "graphzustand.h"
#include "suchbaum.h"
#include "suchbaumbild.h"

#include <QtTest>

namespace {

/// A chain of `tiefe` nodes from the root A, and `blaetter` found lines below its last node.
Suchbaum Baum(int tiefe, int blaetter) {
    Suchbaum baum;
    baum.Knoten.push_back({'A', -1, 0, {}, 0});
    const auto anhaengen = [&baum](int eltern, int fund) {
        const int i = static_cast<int>(baum.Knoten.size());
        const int tiefe = baum.Knoten[static_cast<std::size_t>(eltern)].Tiefe + 1;
        baum.Knoten.push_back({'B', eltern, tiefe, {}, fund});
        baum.Knoten[static_cast<std::size_t>(eltern)].Kinder.push_back(i);
        return i;
    };
    int letzter = 0;
    for (int t = 1; t < tiefe; ++t) {
        letzter = anhaengen(letzter, 0);
    }
    for (int b = 1; b <= blaetter; ++b) {
        anhaengen(letzter, b);
    }
    baum.Funde = blaetter;
    return baum;
}

} // namespace

class TestSuchbaumblatt : public QObject {
    Q_OBJECT
private slots:
    void seite_data();
    void seite();
};

void TestSuchbaumblatt::seite_data() {
    QTest::addColumn<QString>("beispiel"); // empty: the chain of Baum(tiefe, blaetter)
    QTest::addColumn<int>("tiefe");
    QTest::addColumn<int>("blaetter");
    QTest::addColumn<QSizeF>("groesse"); // the page asked for; empty: A4 with its margins
    QTest::addColumn<bool>("quer");
    QTest::addColumn<bool>("lesbar");

    const QSizeF a4;
    // The Nikolaus house's 54 leaves fill an upright page with letters of 2.4 mm; the second
    // house's 158 leaves would have letters under a millimetre.
    QTest::newRow("Haus des Nikolaus") << "Haus des Nikolaus" << 0 << 0 << a4 << false << true;
    QTest::newRow("Haus des Nikolaus 2") << "Haus des Nikolaus 2" << 0 << 0 << a4 << false << false;
    QTest::newRow("hoch, 50 Blätter") << QString() << 2 << 50 << a4 << false << true;
    QTest::newRow("hoch, 90 Blätter") << QString() << 2 << 90 << a4 << false << false;
    // Upright, 20 levels would leave letters of 1.9 mm; turned, they have 2.8 mm.
    QTest::newRow("breit, 20 Ebenen") << QString() << 20 << 3 << a4 << true << true;
    QTest::newRow("breit, 40 Ebenen") << QString() << 40 << 3 << a4 << true << false;
    QTest::newRow("Haus des Nikolaus auf 80 × 60 mm")
        << "Haus des Nikolaus" << 0 << 0 << QSizeF(80, 60) << false << false;
}

void TestSuchbaumblatt::seite() {
    QFETCH(QString, beispiel);
    QFETCH(int, tiefe);
    QFETCH(int, blaetter);
    QFETCH(QSizeF, groesse);
    QFETCH(bool, quer);
    QFETCH(bool, lesbar);

    Suchbaum baum = Baum(tiefe, blaetter);
    if (!beispiel.isEmpty()) {
        Graphzustand graph;
        QVERIFY(BeispielLaden(graph, beispiel));
        graph.Hamiltonmodus = false; // the Euler trails
        QString meldung;
        const std::optional<Suchbaum> gesucht = SuchbaumErstellen(graph, -1, false, meldung);
        QVERIFY2(gesucht, qPrintable(meldung));
        baum = *gesucht;
    }
    const Bildseite seite = Suchbaumseite(baum, QStringLiteral("Test"));
    Bildmass mass;
    if (!groesse.isEmpty()) {
        mass.groesse = groesse;
    }

    // The page, and the picture filling its printable area one way.
    const Pdflage lage = PdfLage(seite, mass);
    QCOMPARE(lage.quer, quer);
    const QSizeF a4(210, 297);
    QCOMPARE(lage.seite, groesse.isEmpty() ? (quer ? a4.transposed() : a4) : groesse);
    const double rand = groesse.isEmpty() ? 15.0 : 0.0;
    const QRectF innen(rand, rand, lage.seite.width() - 2 * rand, lage.seite.height() - 2 * rand);
    QVERIFY(innen.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(lage.bild));
    QVERIFY(qAbs(lage.bild.width() - innen.width()) < 1e-6 ||
            qAbs(lage.bild.height() - innen.height()) < 1e-6);

    // The letters as large as they come out on the rendered page: the root's, in its circle.
    if (PdfUngerastert) {
        QSKIP(PdfUngerastert);
    }
    const QImage gedruckt = PdfGerastert(BildDaten(Bildformat::Pdf, seite, mass));
    QVERIFY(!gedruckt.isNull());
    QCOMPARE(gedruckt.width() > gedruckt.height(), lage.seite.width() > lage.seite.height());
    const double pixelJeMm = Druckaufloesung / 25.4;
    const QPointF wurzel =
        lage.bild.topLeft() + QPointF(Suchbaumlage(baum).front()) * lage.millimeterJePixel;
    const double kreis = 7 * lage.millimeterJePixel * pixelJeMm; // a little beyond the circle
    const QRect feld(QPointF(wurzel * pixelJeMm - QPointF(kreis, kreis)).toPoint(),
                     QPointF(wurzel * pixelJeMm + QPointF(kreis, kreis)).toPoint());
    // Black only: the circle's brown outline is as dark in grey.
    const QRect buchstabe = Tintenumriss(
        gedruckt, feld, [](QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; });
    QVERIFY(!buchstabe.isEmpty());
    const double gemessen = buchstabe.height() / pixelJeMm;
    const double hoehe = Suchbaumbuchstabenhoehe(lage.millimeterJePixel);
    QVERIFY2(qAbs(gemessen - hoehe) < 0.2,
             qPrintable(QStringLiteral("%1 mm gemessen, %2 mm erwartet").arg(gemessen).arg(hoehe)));
    QCOMPARE(hoehe >= Mindestbuchstabenhoehe, lesbar);

    // Refused as a PDF exactly when unreadable; as PNG or SVG the tree keeps its own size.
    const QString grund = SuchbaumblattPruefen(seite, Bildformat::Pdf, mass);
    QCOMPARE(grund.isEmpty(), lesbar);
    if (!lesbar) {
        QVERIFY2(grund.startsWith(QLatin1String("Der Suchbaum passt nicht lesbar auf ")),
                 qPrintable(grund));
    }
    QVERIFY(SuchbaumblattPruefen(seite, Bildformat::Png, mass).isEmpty());
    QVERIFY(SuchbaumblattPruefen(seite, Bildformat::Svg, mass).isEmpty());

    // A drawing that fills its page: its ink spans most of the printable area one way.
    if (lesbar) {
        const QRect tinte = Tintenumriss(gedruckt);
        const QSizeF spanne = QSizeF(tinte.size()) / pixelJeMm;
        QVERIFY2(spanne.width() > 0.9 * innen.width() || spanne.height() > 0.9 * innen.height(),
                 qPrintable(QStringLiteral("%1 × %2 mm").arg(spanne.width()).arg(spanne.height())));
    }
}

QTEST_MAIN(TestSuchbaumblatt)
#include "tst_suchbaumblatt.moc"
