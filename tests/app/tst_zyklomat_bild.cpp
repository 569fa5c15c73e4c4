// The zyklomat-bild command: a picture of the graph or of a finished replay in
// the format its name asks for, drawn as the views draw, as large as its drawing
// or the size asked for, with lines that print; and one German error line with
// status 2 for every kind of bad call.
#include "ansichtstransformation.h"
#include "beispiele.h"
#include "druckbild.h"
#include "feindlicheziele.h"
#include "graphdateien.h"
#include "graphzustand.h"
#include "rohnamen.h"
#include "textformen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Aufrufergebnis {
    int status = -1;
    QByteArray fehler;
    QByteArray bild;
};

const QByteArray Nikolausdatei =
    "A\t(2|-2)\r\nB\t(2|1)\r\nC\t(-2|1)\r\nD\t(-2|-2)\r\nE\t(0|4)\r\n"
    "#\r\nC-E\r\nA-B\r\nA-C\r\nA-D\r\nB-C\r\nB-D\r\nB-E\r\nC-D\r\n#\r\n";

// Writes the bytes into a file of the folder. @return its path, empty when that failed
QString Anlegen(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    QFile datei(ordner.filePath(name));
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size()
               ? datei.fileName()
               : QString();
}

// Runs the child as nobody when the test runs as root, for whom permission bits do not
// bind; the program then also reads and writes as nobody.
void OhneRootrechte() {
    constexpr uid_t Niemand = 65534;
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(Niemand) != 0 || ::setuid(Niemand) != 0)) {
        ::_exit(127);
    }
}

enum class Rechte { WieDerTest, OhneRoot };

// Runs the program (through a shell when vorspann is given, which then names it "$0")
// without a display and with its status and error line; eingabe names the file standard
// input reads.
Aufrufergebnis Laufen(const QStringList& argumente, const QString& vorspann = {},
                      const QString& eingabe = {}, Rechte rechte = Rechte::WieDerTest) {
    QProcess p;
    if (!eingabe.isEmpty()) {
        p.setStandardInputFile(eingabe);
    }
    if (rechte == Rechte::OhneRoot) {
        p.setChildProcessModifier(OhneRootrechte);
    }
    // The program needs no display, whatever the environment says.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove(QStringLiteral("QT_QPA_PLATFORM"));
    umgebung.remove(QStringLiteral("DISPLAY"));
    umgebung.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp")); // open to nobody too
    p.setProcessEnvironment(umgebung);
    if (vorspann.isEmpty()) {
        p.start(QStringLiteral(ZYKLOMAT_BILD_PROGRAMM), argumente);
    } else {
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), vorspann + QStringLiteral("; exec \"$0\" \"$@\""),
                            QStringLiteral(ZYKLOMAT_BILD_PROGRAMM)} +
                    argumente);
    }
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {p.exitCode(), p.readAllStandardError(), {}};
}

// Calls the program in a fresh folder holding the Nikolaus file: %DATEI% stands for it,
// %ORDNER% for the folder; the picture is read back from %ORDNER%/ausgabe (the given name).
Aufrufergebnis Aufrufen(QStringList argumente, const QString& ausgabe = {}) {
    QTemporaryDir ordner;
    const QString datei = Anlegen(ordner, QStringLiteral("graph.egr"), Nikolausdatei);
    if (!ordner.isValid() || datei.isEmpty()) {
        return {};
    }
    argumente.replaceInStrings(QStringLiteral("%DATEI%"), datei);
    argumente.replaceInStrings(QStringLiteral("%ORDNER%"), ordner.path());
    Aufrufergebnis r = Laufen(argumente);
    QFile bild(ordner.filePath(ausgabe));
    if (!ausgabe.isEmpty() && bild.open(QIODevice::ReadOnly)) {
        r.bild = bild.readAll();
    }
    return r;
}

} // namespace

class TestZyklomatBild : public QObject {
    Q_OBJECT
private slots:
    void formate_data();
    void formate();
    void pngWieDieGraphansicht();
    void groessen_data();
    void groessen();
    void blattDruckt();
    void fehler_data();
    void fehler();
    void zoomgrenze_data();
    void zoomgrenze();
    void zieleDieBleiben_data();
    void zieleDieBleiben();
    void dateigrenze();
    void namenOhneUtf8();
    void wegMitLesbarenBuchstaben_data();
    void wegMitLesbarenBuchstaben();
    void gesperrterOrdner_data();
    void gesperrterOrdner();
};

void TestZyklomatBild::formate_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QByteArray>("anfang");
    QTest::addColumn<QByteArray>("enthaelt");

    QTest::newRow("PNG aus Datei")
        << QStringList{QStringLiteral("%DATEI%")} << QStringLiteral("haus.png")
        << QByteArray("\x89PNG") << QByteArray("IHDR");
    QTest::newRow("SVG, Wiedergabe nummeriert")
        << QStringList{QStringLiteral("--weg"), QStringLiteral("DABCDBECA"),
                       QStringLiteral("--nummern"), QStringLiteral("--beispiel"),
                       QStringLiteral("Haus des Nikolaus")}
        << QStringLiteral("weg.svg") << QByteArray("<?xml") << QByteArray(">8</text>");
    QTest::newRow("PDF, Endung groß, Zoom mit Komma")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("1,5"), QStringLiteral("%DATEI%")}
        << QStringLiteral("haus.PDF") << QByteArray("%PDF") << QByteArray("/Type /Page\n");
    QTest::newRow("SVG ohne Buchstaben")
        << QStringList{QStringLiteral("--ohne-buchstaben"), QStringLiteral("%DATEI%")}
        << QStringLiteral("leer.svg") << QByteArray("<?xml") << QByteArray("<polyline");
}

void TestZyklomatBild::formate() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, ausgabe);
    QFETCH(QByteArray, anfang);
    QFETCH(QByteArray, enthaelt);
    const Aufrufergebnis r = Aufrufen(argumente << QStringLiteral("%ORDNER%/") + ausgabe, ausgabe);
    QCOMPARE(r.fehler, QByteArray());
    QCOMPARE(r.status, 0);
    QVERIFY(r.bild.startsWith(anfang));
    QVERIFY(r.bild.contains(enthaelt));
    if (ausgabe == QLatin1String("leer.svg")) {
        QVERIFY(!r.bild.contains("<text"));
    }
}

void TestZyklomatBild::pngWieDieGraphansicht() {
    const Aufrufergebnis r = Aufrufen({QStringLiteral("--beispiel"), QStringLiteral("Würfel-Graph"),
                                       QStringLiteral("%ORDNER%/w.png")},
                                      QStringLiteral("w.png"));
    QCOMPARE(r.status, 0);
    QImage bild;
    QVERIFY(bild.loadFromData(r.bild, "PNG"));
    // The size of kp1 in the window, and each node where kp1 draws it: yellow in a black ring.
    QCOMPARE(bild.size(), QSize(458, 663));
    Graphzustand graph;
    QVERIFY(BeispielLaden(graph, QStringLiteral("Würfel-Graph")));
    const std::vector<Bildpunkt> punkte = Bildpunkte(graph, 458, 663);
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        QCOMPARE(bild.pixel(punkte[i].x, punkte[i].y), qRgb(255, 255, 0));
        QCOMPARE(bild.pixel(punkte[i].x - 3, punkte[i].y), qRgb(0, 0, 0));
    }
}

void TestZyklomatBild::groessen_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("ausgabe");
    QTest::addColumn<QSizeF>("groesse"); // PNG: pixels, SVG: millimetres, PDF: points
    QTest::addColumn<int>("dpi");        // PNG: the resolution it states

    const QString datei = QStringLiteral("%DATEI%");
    const QString zoom = QStringLiteral("--zoom");
    // The Nikolaus house's nodes span 4 × 6 units: 600 × 900 pixels at zoom 3, and with
    // the last pixel and a margin of 24 on each side 649 × 949. At zoom 2 the drawing
    // (449 × 649) fits into the graph view's 458 × 663 once it is moved to the middle,
    // but not into the replay's 457 × 617.
    QTest::newRow("Zoom 2") << QStringList{zoom, QStringLiteral("2"), datei}
                            << QStringLiteral("a.png") << QSizeF(458, 663) << 96;
    QTest::newRow("Zoom 3") << QStringList{zoom, QStringLiteral("3"), datei}
                            << QStringLiteral("a.png") << QSizeF(649, 949) << 96;
    QTest::newRow("Wiedergabe, Zoom 2") << QStringList{zoom,
                                                       QStringLiteral("2"),
                                                       QStringLiteral("--weg"),
                                                       QStringLiteral("DABCDBECA"),
                                                       QStringLiteral("--nummern"),
                                                       datei}
                                        << QStringLiteral("a.png") << QSizeF(457, 649) << 96;
    // 458 × 663 at 300 instead of 96 dots per inch.
    QTest::newRow("300 dpi") << QStringList{QStringLiteral("--dpi"), QStringLiteral("300"), datei}
                             << QStringLiteral("a.png") << QSizeF(1431, 2072) << 300;
    QTest::newRow("Größe in Pixeln")
        << QStringList{QStringLiteral("--groesse"), QStringLiteral("800x600"), datei}
        << QStringLiteral("a.png") << QSizeF(800, 600) << 96;
    QTest::newRow("Größe und dpi")
        << QStringList{QStringLiteral("--groesse"), QStringLiteral("800X600"),
                       QStringLiteral("--dpi"), QStringLiteral("150"), datei}
        << QStringLiteral("a.png") << QSizeF(800, 600) << 150;
    // 25.4 mm are 72 points; A4 is 595 × 842 points.
    QTest::newRow("PDF, A4") << QStringList{zoom, QStringLiteral("3"), datei}
                             << QStringLiteral("a.pdf") << QSizeF(595.3, 841.9) << 0;
    QTest::newRow("PDF, Größe in mm")
        << QStringList{QStringLiteral("--groesse"), QStringLiteral("100x80,5"), datei}
        << QStringLiteral("a.pdf") << QSizeF(283.5, 228.2) << 0;
    // 96 pixels are 25.4 mm.
    QTest::newRow("SVG, Zoom 3") << QStringList{zoom, QStringLiteral("3"), datei}
                                 << QStringLiteral("a.svg") << QSizeF(171.7, 251.1) << 0;
    QTest::newRow("SVG, Größe in mm")
        << QStringList{QStringLiteral("--groesse"), QStringLiteral("100x80"), datei}
        << QStringLiteral("a.svg") << QSizeF(100, 80) << 0;
}

void TestZyklomatBild::groessen() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, ausgabe);
    QFETCH(QSizeF, groesse);
    QFETCH(int, dpi);
    const Aufrufergebnis r = Aufrufen(argumente << QStringLiteral("%ORDNER%/") + ausgabe, ausgabe);
    QCOMPARE(r.fehler, QByteArray());
    QCOMPARE(r.status, 0);
    if (ausgabe.endsWith(QLatin1String(".png"))) {
        QImage bild;
        QVERIFY(bild.loadFromData(r.bild, "PNG"));
        QCOMPARE(QSizeF(bild.size()), groesse);
        QCOMPARE(bild.dotsPerMeterX(), qRound(dpi / 0.0254));
        // Nothing is cut off: no ink reaches the picture's edges.
        bild = bild.convertToFormat(QImage::Format_RGB32);
        for (int x = 0; x < bild.width(); ++x) {
            QCOMPARE(bild.pixel(x, 0), qRgb(255, 255, 255));
            QCOMPARE(bild.pixel(x, bild.height() - 1), qRgb(255, 255, 255));
        }
        for (int y = 0; y < bild.height(); ++y) {
            QCOMPARE(bild.pixel(0, y), qRgb(255, 255, 255));
            QCOMPARE(bild.pixel(bild.width() - 1, y), qRgb(255, 255, 255));
        }
        return;
    }
    const QRegularExpression muster(
        ausgabe.endsWith(QLatin1String(".pdf"))
            ? QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")
            : QStringLiteral("<svg width=\"([0-9.]+)mm\" height=\"([0-9.]+)mm\""));
    const QRegularExpressionMatch m = muster.match(QString::fromLatin1(r.bild));
    QVERIFY(m.hasMatch());
    // A PDF states its page in whole points, an SVG its size from whole pixels at 96 dpi.
    QVERIFY2(qAbs(m.captured(1).toDouble() - groesse.width()) <= 0.6 &&
                 qAbs(m.captured(2).toDouble() - groesse.height()) <= 0.6,
             qPrintable(m.captured(0)));
}

// The worksheet of the README, rendered as a printer would print it: its edges are dark
// lines at least half a point wide, where before they were hairlines that printed grey.
void TestZyklomatBild::blattDruckt() {
    const Aufrufergebnis r =
        Aufrufen({QStringLiteral("--weg"), QStringLiteral("DABCDBECA"), QStringLiteral("--nummern"),
                  QStringLiteral("%DATEI%"), QStringLiteral("%ORDNER%/blatt.pdf")},
                 QStringLiteral("blatt.pdf"));
    QCOMPARE(r.status, 0);
    const QImage seite = PdfGerastert(r.bild);
    QVERIFY2(!seite.isNull(), "nicht gerastert (pdftoppm aus scripts/abhaengigkeiten.sh testen)");
    // The replay's picture, 457 × 617 pixels, fills A4 inside its margins of 15 mm.
    const QSize kp2(457, 617);
    const auto aufDerSeite = [&](double x, double y) {
        const Bildpunkt p = WeltZuPixel(x, y, 1.0, kp2.width(), kp2.height());
        return AufDerSeite(kp2, seite.size(), DruckpixelAusMm(15), QPointF(p.x, p.y));
    };
    // Arrow 1, D to A, level at y = -2; arrow 4, C to D, upright at x = -2.
    QVERIFY(Strichdicke(seite, aufDerSeite(1, -2), true) >= Mindestdicke);
    QVERIFY(Strichdicke(seite, aufDerSeite(-2, 0), false) >= Mindestdicke);
}

void TestZyklomatBild::fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung"); // part of the error line

    const QString datei = QStringLiteral("%DATEI%");
    const QString aus = QStringLiteral("%ORDNER%/a.png");
    QTest::newRow("kein Graph") << QStringList{} << QStringLiteral("Kein Graph angegeben");
    QTest::newRow("keine Bilddatei")
        << QStringList{datei} << QStringLiteral("Keine Bilddatei angegeben");
    QTest::newRow("unbekannte Option") << QStringList{QStringLiteral("--farbig"), datei, aus}
                                       << QStringLiteral("Unbekannte Option '--farbig'");
    QTest::newRow("Wert fehlt") << QStringList{datei, aus, QStringLiteral("--weg")}
                                << QStringLiteral("Nach --weg fehlt ein Wert");
    QTest::newRow("Zoom keine Zahl")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("x"), datei, aus}
        << QStringLiteral("'x' ist kein gültiger Gleitkommawert");
    // The zoom buttons' range, 1/1000 to 1000: beyond it the picture would be blank.
    QTest::newRow("Zoom null") << QStringList{QStringLiteral("--zoom"), QStringLiteral("0"), datei,
                                              aus}
                               << QStringLiteral("Der Zoom muss zwischen 1/1000 und 1000 liegen");
    QTest::newRow("Zoom riesig")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("1e308"), datei, aus}
        << QStringLiteral("Der Zoom muss zwischen 1/1000 und 1000 liegen, nicht '1e308'");
    QTest::newRow("Zoom winzig")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("5e-324"), datei, aus}
        << QStringLiteral("Der Zoom muss zwischen 1/1000 und 1000 liegen, nicht '5e-324'");
    QTest::newRow("Zoom knapp über der Grenze")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("1000,01"), datei, aus}
        << QStringLiteral("nicht '1000,01'");
    const QString groesse = QStringLiteral("--groesse");
    QTest::newRow("Größe ohne x") << QStringList{groesse, QStringLiteral("800"), datei, aus}
                                  << QStringLiteral("--groesse erwartet BREITExHOEHE, etwa "
                                                    "800x600, nicht '800'");
    QTest::newRow("Größe null") << QStringList{groesse, QStringLiteral("0x600"), datei, aus}
                                << QStringLiteral("nicht '0x600'");
    QTest::newRow("PNG in halben Pixeln")
        << QStringList{groesse, QStringLiteral("800,5x600"), datei, aus}
        << QStringLiteral("Für ein PNG gibt --groesse ganze Pixel an, von 1 bis 8192");
    QTest::newRow("PNG zu groß") << QStringList{groesse, QStringLiteral("9000x600"), datei, aus}
                                 << QStringLiteral("von 1 bis 8192, nicht '9000x600'");
    QTest::newRow("PDF größer als 5 m")
        << QStringList{groesse, QStringLiteral("6000x100"), datei, QStringLiteral("%ORDNER%/a.pdf")}
        << QStringLiteral("Für SVG und PDF gibt --groesse Millimeter an, von 1 bis 5000");
    QTest::newRow("dpi für SVG") << QStringList{QStringLiteral("--dpi"), QStringLiteral("300"),
                                                datei, QStringLiteral("%ORDNER%/a.svg")}
                                 << QStringLiteral("--dpi gilt nur für PNG");
    QTest::newRow("dpi keine Zahl")
        << QStringList{QStringLiteral("--dpi"), QStringLiteral("300,5"), datei, aus}
        << QStringLiteral("--dpi erwartet eine ganze Zahl von 10 bis 2400, nicht '300,5'");
    // 458 × 663 pixels at 2400 instead of 96 dots per inch.
    QTest::newRow("dpi macht das PNG zu groß")
        << QStringList{QStringLiteral("--dpi"), QStringLiteral("2400"), datei, aus}
        << QStringLiteral("Das PNG wäre 11450 × 16575 Pixel groß, mehr als 8192 je Seite");
    // 6 units at 50 000 pixels each.
    QTest::newRow("Zeichnung zu groß")
        << QStringList{QStringLiteral("--zoom"), QStringLiteral("1000"), datei, aus}
        << QStringLiteral("Die Zeichnung wäre bei diesem Zoom "
                          "breiter oder höher als 100000 Pixel");
    QTest::newRow("Nummern ohne Weg") << QStringList{QStringLiteral("--nummern"), datei, aus}
                                      << QStringLiteral("--nummern gilt nur mit --weg");
    QTest::newRow("falsches Format") << QStringList{datei, QStringLiteral("%ORDNER%/a.gif")}
                                     << QStringLiteral("ist keine Bilddatei");
    QTest::newRow("zu viele Dateien")
        << QStringList{datei, datei, aus} << QStringLiteral("Zu viele Dateien angegeben");
    QTest::newRow("unbekanntes Beispiel")
        << QStringList{QStringLiteral("--beispiel"), QStringLiteral("K99"), aus}
        << QStringLiteral("Ein Beispiel 'K99' gibt es nicht");
    // An empty name names no file, and no example either.
    QTest::newRow("leerer Dateiname")
        << QStringList{QString(), aus} << QStringLiteral("Ungültiger Dateiname");
    QTest::newRow("Datei fehlt") << QStringList{QStringLiteral("%ORDNER%/fehlt.egr"), aus}
                                 << QStringLiteral("fehlt.egr: Datei nicht gefunden");
    QTest::newRow("kein Weg des Graphen")
        << QStringList{QStringLiteral("--weg"), QStringLiteral("DAE"), datei, aus}
        << QStringLiteral("'DAE' ist kein Weg des Graphen: Der Graph hat keine Kante A-E");
    QTest::newRow("Meldezeile als Weg")
        << QStringList{QStringLiteral("--weg"), QStringLiteral("kein Eulerkreis möglich"), datei,
                       aus}
        << QStringLiteral("'k' ist kein Knoten des Graphen");
    // A long or multi-line value is quoted as the file messages quote a line.
    QTest::newRow("Weg 100 KB")
        << QStringList{QStringLiteral("--weg"), QString(100000, QLatin1Char('A')), datei, aus}
        << QStringLiteral("'") + QString(60, QLatin1Char('A')) +
               QStringLiteral("…' ist kein Weg des Graphen: Der Graph hat keine Kante A-A");
    QTest::newRow("Weg mit Zeilenumbruch")
        << QStringList{QStringLiteral("--weg"), QStringLiteral("AB\nC"), datei, aus}
        << QStringLiteral("'AB␊C' ist kein Weg des Graphen: '␊' ist kein Knoten des Graphen");
    QTest::newRow("Ordner fehlt") << QStringList{datei, QStringLiteral("%ORDNER%/nichts/a.png")}
                                  << QStringLiteral("/nichts/a.png: Ordner nicht gefunden: /");
    QTest::newRow("Datei als Ordner") << QStringList{datei, QStringLiteral("%DATEI%/a.png")}
                                      << QStringLiteral("a.png: Ungültiger Dateiname");
}

void TestZyklomatBild::fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Aufrufergebnis r = Aufrufen(argumente);
    QCOMPARE(r.status, 2);
    const QString text = QString::fromUtf8(r.fehler);
    QVERIFY2(text.contains(meldung), qPrintable(text));
    // One short line, nothing else, whatever the arguments hold.
    QCOMPARE(text.count(u'\n'), 1);
    QVERIFY(text.endsWith(u'\n'));
    QVERIFY2(r.fehler.size() < 400, qPrintable(text.left(400)));
}

void TestZyklomatBild::zoomgrenze_data() {
    QTest::addColumn<QByteArray>("graph"); // empty: the Nikolaus file
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("ausgabe");
    const QByteArray nikolaus;
    QTest::newRow("SVG") << nikolaus << QStringList{} << QStringLiteral("a.svg");
    QTest::newRow("PDF") << nikolaus << QStringList{} << QStringLiteral("a.pdf");
    QTest::newRow("PNG") << nikolaus << QStringList{} << QStringLiteral("a.png");
    QTest::newRow("PNG mit 300 dpi")
        << nikolaus << QStringList{QStringLiteral("--dpi"), QStringLiteral("300")}
        << QStringLiteral("a.png");
    QTest::newRow("PNG in fester Größe")
        << nikolaus << QStringList{QStringLiteral("--groesse"), QStringLiteral("100x100")}
        << QStringLiteral("a.png");
    QTest::newRow("Wiedergabe als PNG")
        << nikolaus << QStringList{QStringLiteral("--weg"), QStringLiteral("DABCDBECA")}
        << QStringLiteral("a.png");
    // Two nodes a hundredth apart: the whole range of the zoom buttons.
    QTest::newRow("kleiner Graph") << QByteArray("A\t(0|0)\r\nB\t(0.01|0)\r\n#\r\nA-B\r\n#\r\n")
                                   << QStringList{} << QStringLiteral("a.png");
}

// How far --zoom goes depends on the graph and the picture: where 1000 is too much, the
// message names the largest zoom in hundredths that works, and the next one fails.
void TestZyklomatBild::zoomgrenze() {
    QFETCH(QByteArray, graph);
    QFETCH(QStringList, argumente);
    QFETCH(QString, ausgabe);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei =
        Anlegen(ordner, QStringLiteral("g.egr"), graph.isEmpty() ? Nikolausdatei : graph);
    QVERIFY(!datei.isEmpty());
    const auto Mit = [&](const QString& zoom) {
        return Laufen(argumente +
                      QStringList{QStringLiteral("--zoom"), zoom, datei, ordner.filePath(ausgabe)});
    };
    const Aufrufergebnis ganz = Mit(QStringLiteral("1000"));
    if (!graph.isEmpty()) {
        QCOMPARE(ganz.fehler, QByteArray());
        QCOMPARE(ganz.status, 0);
        return;
    }
    QCOMPARE(ganz.status, 2);
    static const QRegularExpression muster(
        QStringLiteral("; dieser Graph geht bis --zoom ([0-9]+(,[0-9]+)?)(\n|,)"));
    const QRegularExpressionMatch genannt = muster.match(QString::fromUtf8(ganz.fehler));
    QVERIFY2(genannt.hasMatch(), ganz.fehler.constData());
    const QString grenze = genannt.captured(1);
    const Aufrufergebnis bis = Mit(grenze);
    QCOMPARE(bis.fehler, QByteArray());
    QCOMPARE(bis.status, 0);
    const double danach = std::round(TextZuZahl(grenze) * 100 + 1) / 100;
    const Aufrufergebnis darueber = Mit(ZahlZuText(danach));
    QCOMPARE(darueber.status, 2);
    QVERIFY2(muster.match(QString::fromUtf8(darueber.fehler)).captured(1) == grenze,
             darueber.fehler.constData());
}

void TestZyklomatBild::zieleDieBleiben_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<bool>("eingabe"); // the graph comes through standard input ("-")
    QTest::addColumn<QString>("meldung");
    const QString selbst = QStringLiteral("Das Bild würde die Graphdatei graph.png überschreiben");
    QTest::newRow("der Graph selbst, anders geschrieben")
        << "./unter/../graph.png" << false << selbst;
    QTest::newRow("Verweis auf den Graphen") << "verweis.png" << false << selbst;
    QTest::newRow("harter Verweis auf den Graphen") << "hart.png" << false << selbst;
    const QString eingabe =
        QStringLiteral("Das Bild würde die Graphdatei der Standardeingabe überschreiben");
    QTest::newRow("die Standardeingabe") << "graph.png" << true << eingabe;
    QTest::newRow("Verweis auf die Standardeingabe") << "verweis.png" << true << eingabe;
    QTest::newRow("harter Verweis auf die Standardeingabe") << "hart.png" << true << eingabe;
    const QString keine = QStringLiteral("Keine reguläre Datei");
    QTest::newRow("Gerät") << "geraet.png" << false << keine;
    QTest::newRow("Verweis auf ein Gerät") << "zumgeraet.png" << false << keine;
    QTest::newRow("benannte Pipe") << "rohr.png" << false << keine;
    QTest::newRow("Verweis auf eine Pipe") << "zumrohr.png" << false << keine;
}

// What stands at the picture's name is refused, not replaced, when the picture would
// destroy it: the graph file it is drawn from (named, or read as standard input), a
// device or a pipe, also behind a link.
void TestZyklomatBild::zieleDieBleiben() {
    QFETCH(QString, ziel);
    QFETCH(bool, eingabe);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QVERIFY(QDir::setCurrent(ordner.path()));
    QVERIFY(QDir().mkdir(QStringLiteral("unter")));
    {
        QFile graph(QStringLiteral("graph.png"));
        QVERIFY(graph.open(QIODevice::WriteOnly));
        QCOMPARE(graph.write(Nikolausdatei), Nikolausdatei.size());
    }
    QVERIFY(QFile::link(QStringLiteral("graph.png"), QStringLiteral("verweis.png")));
    QCOMPARE(::link("graph.png", "hart.png"), 0);
    FeindlicheZieleAnlegen(QDir(), QStringLiteral(".png"));
    const QStringList vorher = QDir().entryList(QDir::AllEntries | QDir::System);

    const Aufrufergebnis r =
        eingabe ? Laufen({QStringLiteral("-"), ziel}, {}, QStringLiteral("graph.png"))
                : Laufen({QStringLiteral("graph.png"), ziel});
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
    QCOMPARE(r.status, 2);
    QVERIFY2(QString::fromUtf8(r.fehler).contains(meldung), r.fehler.constData());
    const QDir d(ordner.path());
    QCOMPARE(d.entryList(QDir::AllEntries | QDir::System), vorher);
    QFile graph(d.filePath(QStringLiteral("graph.png")));
    QVERIFY(graph.open(QIODevice::ReadOnly));
    QCOMPARE(graph.readAll(), Nikolausdatei);
    struct stat angaben {};
    QCOMPARE(
        ::stat(d.filePath(QStringLiteral("zumgeraet.png")).toLocal8Bit().constData(), &angaben), 0);
    QVERIFY(S_ISCHR(angaben.st_mode));
    QCOMPARE(::stat(d.filePath(QStringLiteral("zumrohr.png")).toLocal8Bit().constData(), &angaben),
             0);
    QVERIFY(S_ISFIFO(angaben.st_mode));
}

// Linux only: a picture beyond the file-size limit (ulimit -f, 512-byte blocks in sh) is a
// German error line instead of the signal that would end the program without a word;
// the file that was there stays.
void TestZyklomatBild::dateigrenze() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString bild = Anlegen(ordner, QStringLiteral("alt.png"), "alt");
    QVERIFY(!bild.isEmpty());
    const Aufrufergebnis r =
        Laufen({QStringLiteral("--beispiel"), QStringLiteral("Petersen-Graph"), bild},
               QStringLiteral("ulimit -f 1"));
    QCOMPARE(r.status, 2);
    QCOMPARE(QString::fromUtf8(r.fehler),
             bild + QStringLiteral(": Datei zu groß für die gesetzte Grenze\n"));
    QFile alt(bild);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    QCOMPARE(alt.readAll(), QByteArray("alt"));
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.png")});
}

// Names that are no UTF-8 (ü in Latin-1) name the files the system knows by these bytes:
// the graph read and the picture written, also over an old one.
void TestZyklomatBild::namenOhneUtf8() {
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const Rohnamenaufraeumen aufraeumen{ordner.path()};
    QVERIFY(RohSchreiben(ordner.path(), "w\xfcrfel.egr", Nikolausdatei));
    for (const char* alt : {"", "alt"}) {
        if (*alt != 0) {
            QVERIFY(RohSchreiben(ordner.path(), "b\xfcld.png", alt));
        }
        QProcess p;
        p.setWorkingDirectory(ordner.path());
        RohStarten(p, QStringLiteral(ZYKLOMAT_BILD_PROGRAMM), {"w\xfcrfel.egr", "b\xfcld.png"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.readAllStandardError(), QByteArray());
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(Rohnamen(ordner.path()), QByteArrayList({"b\xfcld.png", "w\xfcrfel.egr"}));
        QFile bild(ordner.path() + QStringLiteral("/b\u00fcld.png"));
        QVERIFY(!bild.exists()); // nothing under the name read as UTF-8
        QProcess lesen;
        lesen.setWorkingDirectory(ordner.path());
        RohStarten(lesen, QStringLiteral("head"), {"-c", "4", "b\xfcld.png"});
        QVERIFY(lesen.waitForFinished(10000));
        QCOMPARE(lesen.readAllStandardOutput(), QByteArray("\x89PNG"));
    }
}

void TestZyklomatBild::wegMitLesbarenBuchstaben_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("meldung"); // empty: drawn
    QString vorwaerts;
    for (char c = 'A'; c <= '~'; ++c) {
        vorwaerts += QLatin1Char(c);
    }
    QTest::newRow("wie zyklomat-suche ihn schreibt")
        << QStringLiteral("⟨128⟩⟨129⟩") + vorwaerts + QStringLiteral("⟨127⟩⟨128⟩") << QString();
    QTest::newRow("mit den Zeichen selbst")
        << QString(QChar(u'\x80')) + QChar(u'\x81') + vorwaerts + QChar(u'\x7f') + QChar(u'\x80')
        << QString();
    QTest::newRow("keine Kante")
        << QStringLiteral("A⟨128⟩")
        << QStringLiteral("'A⟨128⟩' ist kein Weg des Graphen: Der Graph hat keine Kante A-⟨128⟩\n");
}

// A ring of 65 nodes, whose last three have DEL and C1 controls as letters: --weg takes a
// line as zyklomat-suche writes it, their codes in angle brackets, and names them so.
void TestZyklomatBild::wegMitLesbarenBuchstaben() {
    QFETCH(QString, weg);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString datei = Anlegen(ordner, QStringLiteral("ring.egr"), Ringdatei(65));
    QVERIFY(!datei.isEmpty());
    const Aufrufergebnis r = Laufen({QStringLiteral("--weg"), weg, QStringLiteral("--nummern"),
                                     datei, ordner.filePath(QStringLiteral("r.svg"))});
    QCOMPARE(QString::fromUtf8(r.fehler), meldung);
    QCOMPARE(r.status, meldung.isEmpty() ? 0 : 2);
    // Drawn: 65 arrows, the last numbered 65.
    QFile bild(ordner.filePath(QStringLiteral("r.svg")));
    QCOMPARE(bild.open(QIODevice::ReadOnly), meldung.isEmpty());
    QCOMPARE(bild.readAll().contains(">65</text>"), meldung.isEmpty());
}

void TestZyklomatBild::gesperrterOrdner_data() {
    QTest::addColumn<qint64>("alteGroesse");
    QTest::addColumn<QString>("meldung"); // the error line after the picture's name; empty: none
    QTest::newRow("klein: an Ort und Stelle ersetzt") << qint64{3} << QString();
    QTest::newRow("100 GB, dünn besetzt")
        << qint64{100} * 1024 * 1024 * 1024
        << QStringLiteral("Der Ordner nimmt keine neue Datei auf, und die alte Datei ist zu "
                          "groß, um sie vorher anderswo zu sichern (mehr als 256 MB)");
}

// A folder that takes no new file: an old picture the user may write is rewritten in
// place, its old bytes kept until the new ones are safe; one too large to keep so is
// refused in one German line and left as it was, never read into memory whole.
void TestZyklomatBild::gesperrterOrdner() {
    QFETCH(qint64, alteGroesse);
    QFETCH(QString, meldung);
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    const QString bild = Anlegen(ordner, QStringLiteral("alt.png"), "alt");
    QVERIFY(!bild.isEmpty() && QFile::resize(bild, alteGroesse));
    QVERIFY(QFile::setPermissions(bild, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther));
    const auto lesbar = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(ordner.path(), lesbar));
    struct Entsperren {
        QString ordner;
        ~Entsperren() {
            QFile::setPermissions(ordner, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    } entsperren{ordner.path()};

    const Aufrufergebnis r =
        Laufen({QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus"), bild}, {}, {},
               Rechte::OhneRoot);
    QCOMPARE(QString::fromUtf8(r.fehler),
             meldung.isEmpty() ? QString() : bild + QStringLiteral(": ") + meldung + u'\n');
    QCOMPARE(r.status, meldung.isEmpty() ? 0 : 2);
    QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.png")});
    QFile alt(bild);
    QVERIFY(alt.open(QIODevice::ReadOnly));
    if (meldung.isEmpty()) {
        QVERIFY(alt.readAll().startsWith("\x89PNG"));
    } else {
        QCOMPARE(alt.size(), alteGroesse);
        QCOMPARE(alt.read(4), QByteArray("alt\0", 4));
    }
}

QTEST_GUILESS_MAIN(TestZyklomatBild)
#include "tst_zyklomat_bild.moc"
