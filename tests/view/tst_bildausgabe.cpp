// Pictures leaving the program: a PNG is the views' own picture pixel for pixel, drawn
// with each letter once however long the line replayed, an SVG holds lines, circles and
// letters (no bitmap), each edge once however often its line repeats, a PDF has a page
// per picture, and the picture of why no Euler trail exists marks what it names.
#include "ansichtstransformation.h"
#include "beispiele.h"
#include "bildseiten.h"
#include "graphbild.h"
#include "testgraph.h"
#include "wiedergabe.h"
#include "zeichenmittel.h"

#include <QBuffer>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QImage PngLesen(const QByteArray& daten) {
    QImage bild;
    bild.loadFromData(daten, "PNG");
    return bild.convertToFormat(QImage::Format_RGB32);
}

/// The last picture a replay of the line shows in an area of that size, without waiting.
QImage Endbild(Graphzustand& zustand, const QString& zeile, QSize groesse) {
    QImage letztes;
    const Wiedergabehaken haken{[&](const QImage& bild) { letztes = bild.copy(); }, [] {},
                                [](quint32) {}};
    zustand.Fertig = false;
    KreisAbspielen(zustand, zeile, groesse, haken);
    zustand.Fertig = true;
    return letztes;
}

/// An image that draws nothing and counts the texts written on it: what is drawn on it
/// is drawn for the screen's pixels, as on any image.
class Zaehlbild : public QImage {
public:
    explicit Zaehlbild(QSize groesse) : QImage(groesse, QImage::Format_RGB32) {}
    QPaintEngine* paintEngine() const override { return &maschine; }
    int Texte() const { return maschine.texte; }

private:
    struct Maschine : QPaintEngine {
        Maschine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem&) override { ++texte; }
        Type type() const override { return QPaintEngine::User; }
        int texte = 0;
    };
    mutable Maschine maschine;
};

struct Svginhalt {
    int kreise = 0; ///< circle and ellipse elements
    int linien = 0; ///< line and polyline elements
    int pfade = 0;  ///< path and polygon elements
    int bilder = 0; ///< image elements: there must be none
    QStringList texte;
    QSize ansicht;
};

Svginhalt SvgLesen(const QByteArray& daten) {
    Svginhalt inhalt;
    QXmlStreamReader leser(daten);
    while (!leser.atEnd()) {
        if (leser.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = leser.name();
        if (name == u"svg") {
            const QStringList box =
                leser.attributes().value(QStringLiteral("viewBox")).toString().split(u' ');
            if (box.size() == 4) {
                inhalt.ansicht = QSize(box[2].toInt(), box[3].toInt());
            }
        } else if (name == u"circle" || name == u"ellipse") {
            ++inhalt.kreise;
        } else if (name == u"line" || name == u"polyline") {
            ++inhalt.linien;
        } else if (name == u"path" || name == u"polygon") {
            ++inhalt.pfade;
        } else if (name == u"image") {
            ++inhalt.bilder;
        } else if (name == u"text") {
            inhalt.texte << leser.readElementText().trimmed();
        }
    }
    if (leser.hasError()) {
        inhalt.kreise = -1;
    }
    return inhalt;
}

int PdfSeiten(const QByteArray& pdf) {
    // Every page object says "/Type /Page"; the page tree says "/Type /Pages".
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

/// The file without the second it was made in, which a PDF names: two files made across
/// the turn of a second are otherwise the same bytes.
QByteArray OhneZeitpunkt(QByteArray datei) {
    const qsizetype anfang = datei.indexOf("/CreationDate (");
    if (anfang >= 0) {
        datei.remove(anfang, datei.indexOf(')', anfang) + 1 - anfang);
    }
    return datei;
}

bool Rotlich(QRgb farbe) {
    return qRed(farbe) > 180 && qGreen(farbe) < 80 && qBlue(farbe) < 80;
}

/// Red pixels in the ring around p (between 6 and 10 pixels from it).
int RotImRing(const QImage& bild, Bildpunkt p) {
    int n = 0;
    for (int y = p.y - 10; y <= p.y + 10; ++y) {
        for (int x = p.x - 10; x <= p.x + 10; ++x) {
            const int d2 = (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
            if (d2 >= 36 && d2 <= 100 && bild.valid(x, y) && Rotlich(bild.pixel(x, y))) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace

class TestBildausgabe : public QObject {
    Q_OBJECT
private slots:
    void formatNachEndung_data();
    void formatNachEndung();
    void pngIstDasBildDerAnsicht_data();
    void pngIstDasBildDerAnsicht();
    void pngIstDasEndbildDerWiedergabe_data();
    void pngIstDasEndbildDerWiedergabe();
    void endbildSchreibtJedenBuchstabenEinmal();
    void svgIstVektor_data();
    void svgIstVektor();
    void wiederholteKanteEinmal();
    void pdfSeiten();
    void koenigsbergWarumNicht();
    void nichtZusammenhaengend();
};

void TestBildausgabe::formatNachEndung_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("png") << QStringLiteral("/tmp/a.png") << static_cast<int>(Bildformat::Png);
    QTest::newRow("SVG groß") << QStringLiteral("Blatt.SVG") << static_cast<int>(Bildformat::Svg);
    QTest::newRow("pdf mit Punkten")
        << QStringLiteral("a.b.pdf") << static_cast<int>(Bildformat::Pdf);
    QTest::newRow("gif") << QStringLiteral("a.gif") << -1;
    QTest::newRow("ohne Endung") << QStringLiteral("png") << -1;
}

void TestBildausgabe::formatNachEndung() {
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<Bildformat> f = BildformatZuName(name);
    QCOMPARE(f ? static_cast<int>(*f) : -1, format);
}

void TestBildausgabe::pngIstDasBildDerAnsicht_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("beschriften");
    QTest::newRow("Nikolaus") << QStringLiteral("Haus des Nikolaus") << 1.0 << true;
    QTest::newRow("Petersen ohne Buchstaben, vergrößert")
        << QStringLiteral("Petersen-Graph") << 1.21 << false;
    QTest::newRow("Hanoi verkleinert") << QStringLiteral("Hanoi-Graph 3") << 0.5 << true;
}

void TestBildausgabe::pngIstDasBildDerAnsicht() {
    QFETCH(QString, beispiel);
    QFETCH(double, zoom);
    QFETCH(bool, beschriften);
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, beispiel));
    zustand.Zoom = zoom;
    const QImage ansicht = kp1Bild(zustand, Kp1Groesse(), beschriften);
    const QImage png =
        PngLesen(BildDaten(Bildformat::Png, Graphseite(zustand, Kp1Groesse(), beschriften)));
    QCOMPARE(png.size(), Kp1Groesse());
    QVERIFY(png == ansicht);
    // The nodes sit where the hit tests look for them, yellow inside a black ring.
    const std::vector<Bildpunkt> punkte =
        Bildpunkte(zustand, Kp1Groesse().width(), Kp1Groesse().height());
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        const Bildpunkt p = punkte[static_cast<std::size_t>(i)];
        if (png.rect().contains(p.x + 3, p.y)) {
            QCOMPARE(png.pixel(p.x + 3, p.y), qRgb(0, 0, 0));
        }
    }
}

void TestBildausgabe::pngIstDasEndbildDerWiedergabe_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("Nikolaus, Eulerweg")
        << QStringLiteral("Haus des Nikolaus") << QStringLiteral("DABCDBECA");
    QTest::newRow("Würfel, Hamiltonkreis")
        << QStringLiteral("Würfel-Graph") << QStringLiteral("ABDCGHFEA");
}

void TestBildausgabe::pngIstDasEndbildDerWiedergabe() {
    QFETCH(QString, beispiel);
    QFETCH(QString, zeile);
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, beispiel));
    const QSize kp2(457, 617);
    const QImage fenster = Endbild(zustand, zeile, kp2);
    const std::vector<int> knoten = *Wiedergabeknoten(zustand, zeile);
    const QImage png =
        PngLesen(BildDaten(Bildformat::Png, Wiedergabeseite(zustand, knoten, knoten.size(), kp2)));
    QVERIFY(!fenster.isNull());
    QVERIFY(png == fenster);

    // Numbers add ink beside the arrows and nothing else changes at the nodes.
    Wiedergabeoptionen mitNummern;
    mitNummern.Nummern = true;
    const QImage nummeriert = PngLesen(BildDaten(
        Bildformat::Png, Wiedergabeseite(zustand, knoten, knoten.size(), kp2, mitNummern)));
    QVERIFY(nummeriert != fenster);
    for (int i = 1; i <= zustand.Knotenzahl(); ++i) {
        const Bildpunkt p = Knotenbildpunkt(zustand, i, kp2.width(), kp2.height());
        QCOMPARE(nummeriert.pixel(p.x, p.y), fenster.pixel(p.x, p.y));
    }
}

// The finished replay writes each node's letter once and each step's number once: a line
// of thousands of steps wrote a hundred letters at every step and held the window for
// half a minute.
void TestBildausgabe::endbildSchreibtJedenBuchstabenEinmal() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Vollständiger Graph K5")));
    const std::vector<int> knoten = *Wiedergabeknoten(zustand, QStringLiteral("ABCDEACEBDA"));
    Wiedergabeoptionen mitNummern;
    mitNummern.Nummern = true;
    const QSize kp2(457, 617);
    Zaehlbild bild(kp2);
    {
        QPainter maler(&bild);
        Wiedergabeseite(zustand, knoten, knoten.size(), kp2, mitNummern).zeichnen(maler);
    }
    QCOMPARE(bild.Texte(), zustand.Knotenzahl() + static_cast<int>(knoten.size()) - 1);
}

void TestBildausgabe::svgIstVektor_data() {
    QTest::addColumn<bool>("wiedergabe");
    QTest::addColumn<int>("kreise");
    QTest::addColumn<int>("linien");
    QTest::addColumn<int>("pfade"); // arrow heads and the halos of letters without a box
    QTest::addColumn<QStringList>("texte");
    const QStringList buchstaben{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E")};
    // Nikolaus: 5 nodes, 8 edges; the replay DABCDBECA has 8 arrows, numbered 1 to 8.
    QTest::newRow("Graph") << false << 5 << 8 << 0 << buchstaben;
    QStringList mitNummern = buchstaben;
    for (int i = 1; i <= 8; ++i) {
        mitNummern << QString::number(i);
    }
    // Each arrow: its shaft, and its head filled and then outlined edge by edge; each
    // letter stands on a halo of its own.
    QTest::newRow("Wiedergabe mit Nummern") << true << 5 << 8 + 8 * 3 << 8 + 5 << mitNummern;
}

void TestBildausgabe::svgIstVektor() {
    QFETCH(bool, wiedergabe);
    QFETCH(int, kreise);
    QFETCH(int, linien);
    QFETCH(int, pfade);
    QFETCH(QStringList, texte);
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    Wiedergabeoptionen optionen;
    optionen.Nummern = true;
    const std::vector<int> knoten = *Wiedergabeknoten(zustand, QStringLiteral("DABCDBECA"));
    const Bildseite seite =
        wiedergabe ? Wiedergabeseite(zustand, knoten, knoten.size(), {457, 617}, optionen)
                   : Graphseite(zustand, Kp1Groesse(), true);
    const Svginhalt svg = SvgLesen(BildDaten(Bildformat::Svg, seite));
    QCOMPARE(svg.ansicht, seite.groesse);
    QCOMPARE(svg.kreise, kreise);
    QCOMPARE(svg.linien, linien);
    QCOMPARE(svg.pfade, pfade);
    QCOMPARE(svg.bilder, 0);
    QStringList gelesen = svg.texte;
    gelesen.sort();
    texte.sort();
    QCOMPARE(gelesen, texte);
}

// A file that repeats an edge line thousands of times draws, saves and prints that edge
// once: the vector files are the same bytes as for the line written once, and so is the
// window's picture.
void TestBildausgabe::wiederholteKanteEinmal() {
    Graphzustand einmal;
    GraphSetzen(einmal, {{0, 0}, {2, 1}, {1, 3}},
                {QStringLiteral("A-B"), QStringLiteral("B-C"), QStringLiteral("C-B")});
    Graphzustand oft;
    QStringList kanten(3000, QStringLiteral("A-B"));
    kanten << QStringList(2000, QStringLiteral("B-C")) << QStringLiteral("C-B");
    GraphSetzen(oft, {{0, 0}, {2, 1}, {1, 3}}, kanten);
    for (const Bildformat format : {Bildformat::Svg, Bildformat::Pdf}) {
        QCOMPARE(OhneZeitpunkt(BildDaten(format, Graphseite(oft, Kp1Groesse(), true))),
                 OhneZeitpunkt(BildDaten(format, Graphseite(einmal, Kp1Groesse(), true))));
    }
    QCOMPARE(SvgLesen(BildDaten(Bildformat::Svg, Graphseite(oft, Kp1Groesse(), true))).linien, 3);
    QCOMPARE(kp1Bild(oft, Kp1Groesse(), true), kp1Bild(einmal, Kp1Groesse(), true));
}

void TestBildausgabe::pdfSeiten() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Haus des Nikolaus")));
    const Bildseite graph = Graphseite(zustand, Kp1Groesse(), true);
    const QByteArray eine = BildDaten(Bildformat::Pdf, graph);
    QVERIFY(eine.startsWith("%PDF"));
    QCOMPARE(PdfSeiten(eine), 1);
    QVERIFY(!eine.contains("/Subtype /Image"));

    const std::vector<int> knoten = *Wiedergabeknoten(zustand, QStringLiteral("DABCDBECA"));
    QByteArray zwei;
    QBuffer puffer(&zwei);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(Bildaufloesung());
        QVERIFY(SeitenZeichnen(
            pdf, {graph, Wiedergabeseite(zustand, knoten, knoten.size(), {457, 617})}));
    }
    QCOMPARE(PdfSeiten(zwei), 2);
}

void TestBildausgabe::koenigsbergWarumNicht() {
    Graphzustand zustand;
    QVERIFY(BeispielLaden(zustand, QStringLiteral("Königsberger Brückengraph")));
    const QSize kp2(457, 617);
    const Bildseite seite = Diagnoseseite(zustand, kp2);
    const QImage bild = PngLesen(BildDaten(Bildformat::Png, seite));
    // A, B, E and F (nodes 1, 2, 5, 6) are ringed in red; C, D and G are not.
    for (int i = 1; i <= 7; ++i) {
        const bool ungerade = i == 1 || i == 2 || i == 5 || i == 6;
        const int rot = RotImRing(bild, Knotenbildpunkt(zustand, i, kp2.width(), kp2.height()));
        QVERIFY2(ungerade ? rot > 20 : rot == 0,
                 qPrintable(QStringLiteral("Knoten %1: %2 rote Pixel").arg(i).arg(rot)));
    }
    // The caption and each odd node's degree stand in the picture as text.
    const Svginhalt svg = SvgLesen(BildDaten(Bildformat::Svg, seite));
    QVERIFY(svg.texte.contains(QStringLiteral("4 Knoten mit ungeradem Grad: A, B, E, F")));
    QCOMPARE(svg.texte.count(QStringLiteral("3")), 4);
    QCOMPARE(svg.bilder, 0);
}

void TestBildausgabe::nichtZusammenhaengend() {
    // Two triangles: from A the second cannot be reached; its edges are drawn thick and red.
    Graphzustand zustand;
    GraphSetzen(zustand, {{-3, 0}, {-1, 0}, {-2, 2}, {1, 0}, {3, 0}, {2, 2}},
                {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C"),
                 QStringLiteral("D-E"), QStringLiteral("D-F"), QStringLiteral("E-F")});
    const QSize kp2(457, 617);
    const QImage bild = PngLesen(BildDaten(Bildformat::Png, Diagnoseseite(zustand, kp2)));
    const auto mitte = [&](int a, int b) {
        const Bildpunkt p = Knotenbildpunkt(zustand, a, kp2.width(), kp2.height());
        const Bildpunkt q = Knotenbildpunkt(zustand, b, kp2.width(), kp2.height());
        return QPoint((p.x + q.x) / 2, (p.y + q.y) / 2);
    };
    QVERIFY(Rotlich(bild.pixel(mitte(4, 5))));
    QVERIFY(Rotlich(bild.pixel(mitte(4, 5) + QPoint(0, 1))));
    QCOMPARE(bild.pixel(mitte(1, 2)), qRgb(0, 0, 0));
    const Svginhalt svg = SvgLesen(BildDaten(Bildformat::Svg, Diagnoseseite(zustand, kp2)));
    QVERIFY(svg.texte.contains(QStringLiteral("Der Graph ist nicht zusammenhängend.")));
}

QTEST_MAIN(TestBildausgabe)
#include "tst_bildausgabe.moc"
