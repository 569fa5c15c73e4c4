// The window's ways out: the context menus of kp1, kp2 and Liste_E, copying
// result lines, saving the list and pictures, printing (into a file as safely as every
// save), and the picture of why no Euler trail exists; all held back while a search runs.
#include "animationsansicht.h"
#include "ansichtstransformation.h"
#include "bildausgabe.h"
#include "dateisystem.h"
#include "druckbild.h"
#include "feindlicheziele.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "kleinplatte.h"
#include "kontextmenues.h"
#include "menuehilfe.h"

#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, just like an empty file. The tests rely on
// that: a print or save that wrote nothing then fails on the count or content, such as 0 pages
// instead of 1.
QByteArray DateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts page objects by searching the raw bytes. The character after "/Page" is part of each
// pattern because the page tree's own node reads "/Type /Pages" and must not count: one tree node
// with two pages gives 2. This works only while the object dictionaries stand uncompressed in the
// file.
int PdfSeiten(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") +
                            pdf.count("/Type /Page/") + pdf.count("/Type /Page>"));
}

// The limits are strict on all three channels: (200, 60, 60) counts as red, while a pale edge
// pixel such as (255, 128, 128) does not, since its green and blue are not below 80.
bool Rotlich(QRgb farbe) {
    return qRed(farbe) > 180 && qGreen(farbe) < 80 && qBlue(farbe) < 80;
}

// Looks at every pixel of the picture. A null image has width and height 0, so it gives 0, and a
// check for more than 100 red pixels also fails when no picture was drawn.
int RotePixel(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            n += Rotlich(bild.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

/// What stands in the way of a print into a file.
enum class Druckhindernis { Keins, VollerDatentraeger, Dateigrenze };

} // namespace

// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH pass the
// values of a data table. The macro specialises a Qt template, so it has to stand at global scope,
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Druckhindernis)

class FensterAusgabenTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    // QtTest calls this before every test function and again before every row of a data table, so
    // replaced dialogs, results and loaded graphs of one run do not reach the next.
    void init() { FensterOeffnen(); }
    // Runs after a failed or skipped test as well, so no test has to close the window on its early
    // returns.
    void cleanup() { FensterSchliessen(); }

    void strgCKopiertDieGewaehlteZeile();
    void alleZeilenUndListeSpeichern();
    void waehrendDerSucheZurueckgehalten();
    void rechtsklickAufLeereFlaeche();
    void rechtsziehenVomKnotenZiehtKante();
    // QtTest pairs a test with its table by the suffix _data. Renaming one of the two without the
    // other leaves QFETCH without its columns.
    void bildSpeichern_data();
    void bildSpeichern();
    void druckenGraphUndWiedergabe();
    void druckenInDatei_data();
    void druckenInDatei();
    void druckdialogPrueftErst_data();
    void druckdialogPrueftErst();
    void koenigsbergDoppelklickZeigtWarum();
    void warumBeiGetrenntemGraphen();
    void erklaerungGehoertZumGraphen();
    void rechtsklickImLaufLaesstDieAuswahl();
    void graphdialogBeginntBeiDerLetztenDatei();

private:
    void NikolausSuchen();
    // The leading :: is needed: inside the class the bare name finds this member first and the
    // search for the free function ends there. Without an argument no entry is named, so the menu
    // is only read.
    QList<Menueeintrag> ErgebnismenueLesen(const QString& ausloesen = {}) {
        return ::ErgebnismenueLesen(*feuler, ausloesen);
    }
    // One folder for the whole test object, removed when that object is destroyed. Files of
    // earlier tests are still there, so each test uses file names of its own; checks that a file
    // does not exist depend on it.
    QTemporaryDir ordner;
};

// A failing QCOMPARE in here returns only from this helper. The test is marked as failed, but the
// caller still runs on with whatever the list holds.
void FensterAusgabenTest::NikolausSuchen() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
}

void FensterAusgabenTest::strgCKopiertDieGewaehlteZeile() {
    NikolausSuchen();
    // A known text goes in first, so that the line found afterwards must have been put there by
    // Ctrl+C.
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    // Rows count from 0, so 2 * Zeilenhoehe + 3 lies three pixels into the third row, which is row
    // 2.
    QTest::mouseClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {},
                      QPoint(20, 2 * Ergebnisansicht::Zeilenhoehe + 3));
    QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), 2);
    // The click has to bring the focus by itself. keyClick below addresses the list directly and
    // so would not show a missing focus.
    QVERIFY(Teile(feuler).Liste_E->hasFocus());
    QTest::keyClick(Teile(feuler).Liste_E, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), feuler->Ergebnisse().Zeile(2));

    // In a coordinate field Ctrl+C stays the field's own.
    Teile(feuler).EditX->setFocus();
    Teile(feuler).EditX->setText(QStringLiteral("1,5"));
    Teile(feuler).EditX->selectAll();
    QTest::keyClick(Teile(feuler).EditX, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1,5"));

    // The menu's entry copies the row under the mouse.
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    // The clipboard still holds "1,5" from the field, so the line compared below can only come
    // from the menu entry. Its nine letters are the eight edges of the house walked once each,
    // from D to A.
    const QList<Menueeintrag> menue = ErgebnismenueLesen(QStringLiteral("Zeile kopieren"));
    QVERIFY(!menue.isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("DABCDBECA"));
}

void FensterAusgabenTest::alleZeilenUndListeSpeichern() {
    NikolausSuchen();
    // One call does both: it triggers the named entry and returns all entries with their state, so
    // the texts and the clipboard below come from the same menu.
    const QList<Menueeintrag> menue = ErgebnismenueLesen(QStringLiteral("Alle Zeilen kopieren"));
    QStringList texte;
    for (const Menueeintrag& e : menue) {
        texte << e.text;
    }
    QCOMPARE(texte,
             (QStringList{QStringLiteral("Zeile kopieren"), QStringLiteral("Alle Zeilen kopieren"),
                          QStringLiteral("Liste speichern …"), QStringLiteral("Bild speichern …"),
                          QStringLiteral("Drucken …"), QStringLiteral("Genau zählen"),
                          QStringLiteral("Warum kein Eulerkreis?")}));
    QVERIFY(!menue.last().frei); // something was found
    const QStringList kopiert = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(kopiert.size(), 45); // 44 lines, each ended
    QCOMPARE(kopiert.first(), QStringLiteral("DABCDBECA"));
    QCOMPARE(kopiert[43], QStringLiteral("DCEBDACBA"));

    const QString pfad = ordner.filePath(QStringLiteral("liste.txt"));
    // Only the list's own save dialog gets a path. If the entry asked for another kind of dialog,
    // it would receive an empty name and liste.txt would not be written.
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog art) {
        return art == Tfeuler::Dateidialog::ListeSpeichern ? pfad : QString();
    });
    ErgebnismenueLesen(QStringLiteral("Liste speichern …"));
    const QStringList gespeichert = QString::fromUtf8(DateiInhalt(pfad)).split(u'\n');
    // 44 result lines, the line with the count, and the empty piece that split leaves after the
    // last line break: 46. The clipboard has no count line, hence 45 there.
    QCOMPARE(gespeichert.size(), 46);
    QCOMPARE(gespeichert.mid(0, 44), kopiert.mid(0, 44));
    QCOMPARE(gespeichert[44], QStringLiteral("44 Eulerkreise gefunden"));
    QCOMPARE(gespeichert[45], QString());
}

void FensterAusgabenTest::waehrendDerSucheZurueckgehalten() {
    Laden(QStringLiteral("Haus des Nikolaus (doppelt)"));
    QList<Menueeintrag> menue;
    QString kopiert;
    bool gedruckt = false;
    // Returning false stands for a cancelled dialog, so the test can see that the printer was
    // asked for without anything being printed.
    feuler->DruckdialogErsetzen([&](QPrinter&) {
        gedruckt = true;
        return false;
    });
    // The block runs while the search is under way, inside the click further down, and so has to
    // be set up before it. It only collects values: a failing QCOMPARE in here would leave just
    // the lambda, before the stop at its end, and the search would go on.
    InDerPause([&] {
        Teile(feuler).Liste_E->ZeileWaehlen(0);
        Teile(feuler).Liste_E->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(Teile(feuler).Liste_E, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(feuler.get(), Qt::Key_P, Qt::ControlModifier);
        kopiert = QGuiApplication::clipboard()->text();
        // The menus are filled but not opened, so no popup has to be closed while the search
        // waits.
        QMenu m;
        ErgebnismenueFuellen(m, *feuler);
        for (QAction* a : m.actions()) {
            if (!a->isSeparator()) {
                menue.append({a->text(), a->isEnabled()});
            }
        }
        QMenu g;
        GraphmenueFuellen(g, *feuler);
        for (QAction* a : g.actions()) {
            menue.append({a->text(), a->isEnabled()});
        }
        // Has to stay the last step: everything above must see the running search, and the click
        // below returns only when the search has ended.
        Teile(feuler).B_Suchen->click(); // stop
    });
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    // Seven entries of the result menu, separators left out, and the two of the graph menu. The
    // fixed number also catches an empty menu, for which the loop below would check nothing.
    QCOMPARE(menue.size(), 9);
    for (const Menueeintrag& e : menue) {
        QVERIFY2(!e.frei, qPrintable(e.text));
    }
    QCOMPARE(kopiert, QStringLiteral("vorher"));
    QVERIFY(!gedruckt);
    // Afterwards Ctrl+P asks for the printer.
    QTest::keyClick(feuler.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(gedruckt);
}

void FensterAusgabenTest::rechtsklickAufLeereFlaeche() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    // A point near the corner where the house has no node; on a node the same click opens no menu.
    const QPoint leer(10, 10);
    const QList<Menueeintrag> menue =
        MenueLesen([&] { QTest::mouseClick(Teile(feuler).kp1, Qt::RightButton, {}, leer); });
    QCOMPARE(menue.size(), 2);
    QCOMPARE(menue[0].text, QStringLiteral("Bild speichern …"));
    QCOMPARE(menue[1].text, QStringLiteral("Drucken …"));
    QVERIFY(menue[0].frei && menue[1].frei);
    const QString pfad = ordner.filePath(QStringLiteral("haus.png"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    MenueLesen([&] { QTest::mouseClick(Teile(feuler).kp1, Qt::RightButton, {}, leer); },
               QStringLiteral("Bild speichern …"));
    // The file signature is checked, not just the name: the bytes have to be a PNG. The escape
    // \x89 ends before the P, because P is no hexadecimal digit.
    QVERIFY(DateiInhalt(pfad).startsWith("\x89PNG"));

    // Moving between press and release is no click.
    const QList<Menueeintrag> gezogen = MenueLesen([&] {
        // Press and release lie on the same pixel and only the move between them goes 30 pixels
        // away. Comparing the two end points alone would take this for a click, so the view has to
        // notice the way in between.
        QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, leer);
        QTest::mouseMove(Teile(feuler).kp1, leer + QPoint(30, 0));
        QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, leer);
    });
    QVERIFY(gezogen.isEmpty());
}

void FensterAusgabenTest::rechtsziehenVomKnotenZiehtKante() {
    Laden(QStringLiteral("Haus des Nikolaus"));
    // A and E are not joined in the house.
    QVERIFY(!Kantenzeilen().contains(QStringLiteral("A-E")));
    // Nodes count from 1 in the order of their letters, so Pixel(1) is A and Pixel(5) is E. The
    // drag must end as an edge and not also open the menu on release.
    const QList<Menueeintrag> menue = MenueLesen([&] {
        QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(1));
        QTest::mouseMove(Teile(feuler).kp1, Pixel(5));
        QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(5));
    });
    QVERIFY(menue.isEmpty());
    QVERIFY(Kantenzeilen().contains(QStringLiteral("A-E")));
    // A right click on a node without moving adds nothing and opens nothing.
    const QList<Menueeintrag> aufKnoten =
        MenueLesen([&] { QTest::mouseClick(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(2)); });
    QVERIFY(aufKnoten.isEmpty());
}

void FensterAusgabenTest::bildSpeichern_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fehler"); // empty: saved
    QTest::newRow("png") << QStringLiteral("graph.png") << QString();
    QTest::newRow("svg") << QStringLiteral("graph.svg") << QString();
    QTest::newRow("pdf") << QStringLiteral("graph.pdf") << QString();
    QTest::newRow("gif") << QStringLiteral("graph.gif")
                         << QStringLiteral("ist keine Bilddatei: die Endung muss .png, .svg oder "
                                           ".pdf sein.");
    // %ORDNER% stands for the test's folder, whose path differs from run to run; bildSpeichern
    // puts the real path in before comparing.
    QTest::newRow("Ordner fehlt") << QStringLiteral("fehlt/graph.png")
                                  << QStringLiteral("Ordner nicht gefunden: %ORDNER%/fehlt.");
}

void FensterAusgabenTest::bildSpeichern() {
    QFETCH(QString, name);
    QFETCH(QString, fehler);
    Laden(QStringLiteral("Haus des Nikolaus"));
    const QString pfad = ordner.filePath(name);
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog art) {
        return art == Tfeuler::Dateidialog::BildSpeichern ? pfad : QString();
    });
    const Meldung meldung =
        MeldungLesen([&] { feuler->BildSpeichernC(Tfeuler::Bildquelle::Graph); });
    fehler.replace(QStringLiteral("%ORDNER%"), ordner.path());
    if (!fehler.isEmpty()) {
        QVERIFY(meldung.gesehen);
        // Only the end of the text is compared, so whatever stands before the reason is left open
        // here.
        QVERIFY2(meldung.text.endsWith(fehler), qPrintable(meldung.text));
        QVERIFY(!QFile::exists(pfad));
        return;
    }
    QVERIFY(!meldung.gesehen);
    const QByteArray daten = DateiInhalt(pfad);
    if (name.endsWith(QLatin1String(".png"))) {
        QImage bild;
        // The format is named, so other image data under the .png name is refused. The conversion
        // below is needed because QImage treats pictures of different formats as unequal even when
        // their pixels agree.
        QVERIFY(bild.loadFromData(daten, "PNG"));
        // The graph view's own picture, pixel for pixel.
        QCOMPARE(bild.convertToFormat(QImage::Format_RGB32), Teile(feuler).kp1->Bild());
    } else if (name.endsWith(QLatin1String(".svg"))) {
        // One circle for each of the five nodes, whichever of the two SVG elements they are
        // written as.
        QCOMPARE(daten.count("<ellipse") + daten.count("<circle"), 5);
    } else {
        QCOMPARE(PdfSeiten(daten), 1);
    }
}

void FensterAusgabenTest::druckenGraphUndWiedergabe() {
    NikolausSuchen();
    const QString pfad = ordner.filePath(QStringLiteral("druck.pdf"));
    // The replacement stays in force for the whole test, so the second print further down goes to
    // the same file.
    feuler->DruckdialogErsetzen([&](QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        return true;
    });
    QTest::keyClick(feuler.get(), Qt::Key_P, Qt::ControlModifier);
    // Nothing has been replayed yet, so kp2 has no content and the graph's page is the only one.
    QCOMPARE(PdfSeiten(DateiInhalt(pfad)), 1);
    // On paper the edges are dark lines at least half a point wide, the graph view's
    // picture in the middle of the page inside margins of 15 mm.
    const QImage seite = PdfGerastert(DateiInhalt(pfad));
    QVERIFY2(!seite.isNull(), "nicht gerastert (pdftoppm aus scripts/abhaengigkeiten.sh testen)");
    const QSize kp1 = Teile(feuler).kp1->size();
    const std::vector<Bildpunkt> punkte = Bildpunkte(feuler->Zustand(), kp1.width(), kp1.height());
    // Takes the middle between two nodes in pixels of the graph view and carries it over to the
    // rastered page. Halving with 2.0 keeps the half pixel: 10 and 15 give 12.5. The index is the
    // node's number, from 1, hence 4 and 1 for D and A.
    const auto mitte = [&](std::size_t a, std::size_t b) {
        const QPointF p((punkte[a].x + punkte[b].x) / 2.0, (punkte[a].y + punkte[b].y) / 2.0);
        return AufDerSeite(kp1, seite.size(), DruckpixelAusMm(15), p);
    };
    QVERIFY(Strichdicke(seite, mitte(4, 1), true) >= Mindestdicke);  // D-A, level
    QVERIFY(Strichdicke(seite, mitte(3, 4), false) >= Mindestdicke); // C-D, upright

    // After a replay the replay's picture is printed on a second page.
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    // The timer must be set first, because the call below does not return until the replay is
    // over. The same method starts a replay and, called during one, stops it.
    QTimer::singleShot(50, feuler.get(), [this] { feuler->B_AnzeigeC(); }); // stop it
    feuler->B_AnzeigeC();
    QVERIFY(feuler->Kp2Inhalt().has_value());
    // Without the old file, the page count below can only come from the new print.
    QFile::remove(pfad);
    const QList<Menueeintrag> menue = MenueLesen(
        [&] { Rechtsklick(Teile(feuler).kp2, QPoint(10, 10)); }, QStringLiteral("Drucken …"));
    QStringList texte;
    for (const Menueeintrag& e : menue) {
        texte.append(e.text);
    }
    QCOMPARE(texte, (QStringList{QStringLiteral("Bild speichern …"), QStringLiteral("Drucken …"),
                                 QStringLiteral("Suche verfolgen"),
                                 QStringLiteral("Suchbaum speichern …")}));
    QVERIFY(menue[0].frei);
    // The graph's page and the replay's page. A replay stopped early is enough, since its content
    // stays in Kp2Inhalt.
    QCOMPARE(PdfSeiten(DateiInhalt(pfad)), 2);
}

void FensterAusgabenTest::druckenInDatei_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Druckhindernis>("hindernis");
    QTest::addColumn<QString>("meldung"); // empty: printed
    const QString keine = QStringLiteral("Keine reguläre Datei.");
    // The test itself writes only alt.pdf; the other names have to match what
    // FeindlicheZieleAnlegen puts into the folder for the suffix .pdf.
    QTest::newRow("Pipe") << "rohr.pdf" << Druckhindernis::Keins << keine;
    QTest::newRow("Verweis auf eine Pipe") << "zumrohr.pdf" << Druckhindernis::Keins << keine;
    QTest::newRow("Gerät") << "geraet.pdf" << Druckhindernis::Keins << keine;
    QTest::newRow("voller Datenträger") << "alt.pdf" << Druckhindernis::VollerDatentraeger
                                        << QStringLiteral("Kein Platz mehr auf dem Datenträger.");
    QTest::newRow("Dateigrenze") << "alt.pdf" << Druckhindernis::Dateigrenze
                                 << QStringLiteral("Datei zu groß für die gesetzte Grenze.");
    QTest::newRow("ersetzt") << "alt.pdf" << Druckhindernis::Keins << QString();
}

// Printing into a file is a save like any other: a pipe or a device is refused at once,
// without waiting for a reader or writing into the device; a file that cannot be written
// whole keeps its old bytes, and the box says why in words.
void FensterAusgabenTest::druckenInDatei() {
    QFETCH(QString, name);
    QFETCH(Druckhindernis, hindernis);
    QFETCH(QString, meldung);
    QTemporaryDir hier;
    QVERIFY(hier.isValid());
    // Declared after hier and therefore destroyed before it: the small file system is gone before
    // the folder under it is removed. Being optional, it is mounted only for the row that needs a
    // full disk.
    std::optional<Kleinplatte> platte;
    if (hindernis == Druckhindernis::VollerDatentraeger) {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs root");
        }
        platte.emplace(hier.path(), "size=64k");
        if (!platte->eingehaengt) {
            QSKIP("this system does not let root mount a tmpfs here");
        }
    }
    // Has to come after the mount: files made earlier would lie hidden beneath the mounted tmpfs.
    FeindlicheZieleAnlegen(QDir(hier.path()), QStringLiteral(".pdf"));
    const QString pfad = hier.filePath(name);
    const QByteArray alt("alte Bytes!"); // eleven
    if (name == QLatin1String("alt.pdf")) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(alt), alt.size());
    }
    // Filled only after alt.pdf is written, since its eleven bytes need room too, and before the
    // listing, so that the filler file belongs to the expected state.
    if (platte) {
        Auffuellen(hier.filePath(QStringLiteral("fueller")));
    }
    // System brings in pipes and devices, Hidden the names with a leading dot. A temporary file
    // left behind by a save would thus show up in the comparison after the print.
    const QStringList vorher =
        QDir(hier.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    Laden(QStringLiteral("Haus des Nikolaus"));
    int gewaehlt = 0;
    feuler->DruckdialogErsetzen([&](QPrinter& drucker) {
        ++gewaehlt;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        return true;
    });
    const Pipenleser leser(hier.filePath(QStringLiteral("rohr.pdf")));
    // Remembers the handler found here and starts from the default, under which writing past the
    // size limit ends the process. DateigrenzeAlsFehler then sets the handling for the print, and
    // the old handler returns further down.
    const auto signal = std::signal(SIGXFSZ, SIG_DFL);
    DateigrenzeAlsFehler();
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    // A copy of the limits as they were, taken before the soft limit is changed, to put them back
    // after the print.
    const rlimit ohne = grenze;
    if (hindernis == Druckhindernis::Dateigrenze) {
        // Only the soft limit is lowered; the hard one stays, so the process may raise it again
        // without special rights. 100 bytes hold the old eleven but no page of PDF.
        grenze.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    const Meldung gezeigt =
        MeldungLesen([&] { QTest::keyClick(feuler.get(), Qt::Key_P, Qt::ControlModifier); });
    // Limit and signal are restored before the first check. A failing check returns at once, and
    // the limit of 100 bytes would then stay on the process for all later tests.
    setrlimit(RLIMIT_FSIZE, &ohne);
    std::signal(SIGXFSZ, signal);
    QCOMPARE(gewaehlt, 1);
    QVERIFY2(!leser.Gebraucht(), "the window waited on the pipe until something read it");
    QCOMPARE(gezeigt.text, meldung);
    if (!meldung.isEmpty()) {
        QCOMPARE(gezeigt.symbol, QMessageBox::Critical);
    }
    // Also holds for the successful row: alt.pdf existed before, so replacing it changes the
    // content but not the list of names.
    QCOMPARE(QDir(hier.path())
                 .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             vorher);
    // The other targets must not be read here: opening a pipe for reading waits until something
    // writes to it.
    if (name != QLatin1String("alt.pdf")) {
        return;
    }
    if (meldung.isEmpty()) {
        QCOMPARE(PdfSeiten(DateiInhalt(pfad)), 1);
    } else {
        QCOMPARE(DateiInhalt(pfad), alt);
    }
}

void FensterAusgabenTest::druckdialogPrueftErst_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<QStringList>("boxen");
    QTest::addColumn<bool>("gedruckt");
    // The question names the file without its folder. The column boxen holds the texts of all
    // boxes in the order they appear, so a second question from the dialog itself would fail the
    // comparison.
    const QStringList ersetzen{QStringLiteral("„alt.pdf“ gibt es schon. Ersetzen?")};
    QTest::newRow("Pipe") << "rohr.pdf" << QString()
                          << QStringList{QStringLiteral("Keine reguläre Datei.")} << false;
    QTest::newRow("Gerät") << "geraet.pdf" << QString()
                           << QStringList{QStringLiteral("Keine reguläre Datei.")} << false;
    QTest::newRow("Ordner") << "ordner.pdf" << QString()
                            << QStringList{QStringLiteral("Dateizugriff verweigert.")} << false;
    QTest::newRow("vorhanden: Ersetzen") << "alt.pdf"
                                         << "Ersetzen" << ersetzen << true;
    QTest::newRow("vorhanden: Abbrechen") << "alt.pdf"
                                          << "Abbrechen" << ersetzen << false;
}

// The print dialog's own check of an output file would open it first, and so wait on a
// pipe until something reads it, and then ask in its own words: the window checks the file
// as its saves do, before any question, and asks its own question about an existing file.
// A refusal or "Abbrechen" leaves the dialog open for another choice.
void FensterAusgabenTest::druckdialogPrueftErst() {
    QFETCH(QString, name);
    QFETCH(QString, antwort);
    QFETCH(QStringList, boxen);
    QFETCH(bool, gedruckt);
    QTemporaryDir hier;
    QVERIFY(hier.isValid());
    FeindlicheZieleAnlegen(QDir(hier.path()), QStringLiteral(".pdf"));
    QVERIFY(QDir(hier.path()).mkdir(QStringLiteral("ordner.pdf")));
    const QByteArray alt("alte Bytes!");
    {
        // The inner block ends the file's life, so the eleven bytes are on disk before the dialog
        // looks at the file.
        QFile datei(hier.filePath(QStringLiteral("alt.pdf")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QCOMPARE(datei.write(alt), alt.size());
    }
    const QString pfad = hier.filePath(name);
    Laden(QStringLiteral("Haus des Nikolaus"));

    QStringList gesehen;
    int druckdialoge = 0;
    QString fehlt;
    // The real print dialog keeps the key click below from returning until it closes, so a timer
    // has to act on it from inside. Every 5 ms it looks at which modal window is in front and
    // answers that one.
    QTimer wache;
    wache.setInterval(5);
    connect(&wache, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            gesehen << box->text();
            // If the wanted button is not there, the box is still closed; otherwise it would stay
            // open and the test would never end.
            if (antwort.isEmpty() || !KnopfDruecken(box, antwort)) {
                box->accept();
            }
            return;
        }
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        if (!dialog || !dialog->isVisible()) {
            return;
        }
        // Every tick that finds the dialog in front counts as a showing. The first fills it in;
        // the click queued there closes it or opens a box before the next tick is due, so a second
        // count means the dialog came back.
        if (++druckdialoge > 1) {
            dialog->reject(); // shown again after the refusal: the user gives up
            return;
        }
        // Qt's own widgets: the output file is one of its printers.
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* datei = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        // Only direct children are searched, so the dialog's own button row is found and not one
        // inside its pages.
        auto* knoepfe = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        if (!drucker || !datei || !knoepfe) {
            // The reason is kept and checked after the dialog has closed, because a failing check
            // in the lambda would leave the dialog open.
            fehlt = QStringLiteral("the print dialog has no printer list, file field or buttons");
            dialog->reject();
            return;
        }
        for (int i = 0; i < drucker->count(); ++i) {
            if (drucker->itemText(i).contains(QLatin1String("PDF"))) {
                drucker->setCurrentIndex(i);
            }
        }
        datei->setFocus();
        // The field may already hold a suggested name. Selected, it is replaced by the typed path
        // instead of being mixed with it.
        datei->selectAll();
        QTest::keyClicks(datei, pfad);
        // Clicked once this watch has returned: a box the click opens is watched for then.
        QPushButton* drucken = knoepfe->button(QDialogButtonBox::Ok);
        QTimer::singleShot(0, drucken, [drucken] { QTest::mouseClick(drucken, Qt::LeftButton); });
    });
    const Pipenleser leser(hier.filePath(QStringLiteral("rohr.pdf")));
    wache.start();
    QTest::keyClick(feuler.get(), Qt::Key_P, Qt::ControlModifier);
    wache.stop();
    QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt));
    QVERIFY2(!leser.Gebraucht(), "the dialog waited on the pipe until something read it");
    QCOMPARE(gesehen, boxen);
    // Printed at once, the dialog appears once. After a refusal or "Abbrechen" it is shown again
    // and then rejected by the watch, which makes 2.
    QCOMPARE(druckdialoge, gedruckt ? 1 : 2);
    // alt.pdf is compared in every row, also when a pipe, device or folder was chosen: a refused
    // target must not touch its neighbours.
    const QByteArray jetzt = DateiInhalt(hier.filePath(QStringLiteral("alt.pdf")));
    if (gedruckt) {
        QCOMPARE(PdfSeiten(jetzt), 1);
    } else {
        QCOMPARE(jetzt, alt);
    }
}

void FensterAusgabenTest::koenigsbergDoppelklickZeigtWarum() {
    Laden(QStringLiteral("Königsberger Brückengraph"));
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("kein Eulerkreis möglich"));
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    QVERIFY(feuler->KeinEulerkreis());

    const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
    QTest::mouseClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    const QImage bild = Teile(feuler).kp2->Bild();
    // The explanation is drawn outright and no replay begins, so Fertig is still true and the
    // button keeps its usual text.
    QVERIFY(RotePixel(bild) > 100);
    QVERIFY(feuler->Zustand().Fertig);
    QCOMPARE(Teile(feuler).B_Anzeige->text(), QStringLiteral("Eulerkreis anzeigen"));
    // The list and the label stay as the search left them.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 1);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));

    // The menu entry shows the same, and the picture saved is that picture.
    Teile(feuler).kp2->BildZeigen(QImage());
    const QList<Menueeintrag> menue = ErgebnismenueLesen(QStringLiteral("Warum kein Eulerkreis?"));
    QVERIFY(menue.last().frei);
    QCOMPARE(Teile(feuler).kp2->Bild(), bild);
    const QString pfad = ordner.filePath(QStringLiteral("warum.svg"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return pfad; });
    feuler->BildSpeichernC(Tfeuler::Bildquelle::Wiedergabe);
    QVERIFY(DateiInhalt(pfad).contains("4 Knoten mit ungeradem Grad: A, B, E, F"));

    // A new graph takes the finding away.
    Laden(QStringLiteral("Haus des Nikolaus"));
    QVERIFY(!feuler->KeinEulerkreis());
}

void FensterAusgabenTest::warumBeiGetrenntemGraphen() {
    // Two triangles: every degree even, the search starts at A and finds nothing.
    const QString datei = ordner.filePath(QStringLiteral("getrennt.egr"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("A\t(-3|0)\r\nB\t(-1|0)\r\nC\t(-2|2)\r\nD\t(1|0)\r\nE\t(3|0)\r\nF\t(2|2)\r\n#\r\n"
            "A-B\r\nA-C\r\nB-C\r\nD-E\r\nD-F\r\nE-F\r\n#\r\n");
    // Closing writes out the buffered bytes; SLaden opens the file by its name and would otherwise
    // find it incomplete.
    f.close();
    const QString bildpfad = ordner.filePath(QStringLiteral("getrennt.svg"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog art) {
        return art == Tfeuler::Dateidialog::Laden ? datei : bildpfad;
    });
    feuler->SLaden();
    QCOMPARE(feuler->Zustand().Knotenzahl(), 6);
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    // Unlike the odd degrees of Königsberg, which give a message line, even degrees let the search
    // run; it ends without a find and leaves the list empty. The menu entry must be open in this
    // case as well.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));

    const QList<Menueeintrag> menue = ErgebnismenueLesen(QStringLiteral("Warum kein Eulerkreis?"));
    QVERIFY(menue.last().frei);
    QVERIFY(RotePixel(Teile(feuler).kp2->Bild()) > 100);
    // The start node A is ringed in blue: pupils see which part the search began in.
    const Bildpunkt a = Knotenbildpunkt(feuler->Zustand(), 1, Teile(feuler).kp2->width(),
                                        Teile(feuler).kp2->height());
    // Eight pixels to the right of the node's centre is a point on the ring; the colour must be
    // pure blue, without a blend with the background.
    QCOMPARE(Teile(feuler).kp2->Bild().pixelColor(a.x + 8, a.y), QColor(0, 0, 255));
    feuler->BildSpeichernC(Tfeuler::Bildquelle::Wiedergabe);
    QVERIFY(QString::fromUtf8(DateiInhalt(bildpfad))
                .contains(QStringLiteral("Der Graph ist nicht zusammenhängend.")));

    // A Hamilton search that finds nothing has no such picture.
    Teile(feuler).R1Hamilton->click();
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("kein Hamiltonkreis möglich"));
    // Checked on a list that again holds only a message line, so the entry has to depend on the
    // kind of search and not just on nothing being found.
    QVERIFY(!ErgebnismenueLesen().last().frei);
}

void FensterAusgabenTest::erklaerungGehoertZumGraphen() {
    // A star: A of degree 3, B, C, D of degree 1, so no Euler trail.
    const QString datei = ordner.filePath(QStringLiteral("stern.egr"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("A\t(0|0)\r\nB\t(-3|0)\r\nC\t(3|0)\r\nD\t(0|3)\r\n#\r\nA-B\r\nA-C\r\nA-D\r\n#\r\n");
    f.close();
    const QString bildpfad = ordner.filePath(QStringLiteral("erklaerung.svg"));
    const QString druckpfad = ordner.filePath(QStringLiteral("erklaerung.pdf"));
    feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog art) {
        return art == Tfeuler::Dateidialog::Laden ? datei : bildpfad;
    });
    feuler->DruckdialogErsetzen([&](QPrinter& drucker) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckpfad);
        return true;
    });
    QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QCOMPARE(feuler->Ergebnisse().Zeile(0), QStringLiteral("kein Eulerkreis möglich"));
    // Clicks the first row and then double-clicks it. It is used twice, before and after the graph
    // changes, with the same list line both times.
    const auto warum = [this] {
        const QPoint zeile0(20, Ergebnisansicht::Zeilenhoehe / 2);
        QTest::mouseClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
        QTest::mouseDClick(Teile(feuler).Liste_E->viewport(), Qt::LeftButton, {}, zeile0);
    };
    warum();
    QVERIFY(feuler->Kp2Inhalt().has_value());
    QVERIFY(RotePixel(Teile(feuler).kp2->Bild()) > 100);

    // An edge B-C drawn with the mouse keeps the list, but the picture explained the
    // graph before: it goes.
    QTest::mousePress(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(2));
    // The drag goes from B to C, nodes 2 and 3. The degrees become A 3, B 2, C 2 and D 1: just two
    // odd ones, so a trail such as D-A-B-C-A now exists although the list still denies it.
    QTest::mouseMove(Teile(feuler).kp1, Pixel(3));
    QTest::mouseRelease(Teile(feuler).kp1, Qt::RightButton, {}, Pixel(3));
    QCOMPARE(feuler->Zustand().Kantenzahl(), 4);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 1);
    QVERIFY(!feuler->Kp2Inhalt().has_value());
    QVERIFY(Teile(feuler).kp2->Bild().isNull());

    // Asked again, it explains the graph shown, and says that the list is older.
    warum();
    QVERIFY(feuler->Kp2Inhalt().has_value());
    feuler->BildSpeichernC(Tfeuler::Bildquelle::Wiedergabe);
    const QString svg = QString::fromUtf8(DateiInhalt(bildpfad));
    QVERIFY(svg.contains(QStringLiteral("Die Liste gehört zu einem früheren Graphen.")));
    QVERIFY(svg.contains(QStringLiteral("In diesem Graphen spricht nichts gegen einen Eulerweg.")));
    QVERIFY(!svg.contains(QStringLiteral("ungeradem Grad")));

    // Another graph: nothing of the old one is left to print beside it.
    Teile(feuler).Liste->setFocus();
    // Has to be arranged before the key is pressed: the edge drawn by hand is an unsaved change,
    // and the question about it appears while the key is still being handled.
    Antworten(QStringLiteral("Verwerfen"));
    QTest::keyClick(Teile(feuler).Liste, Qt::Key_Down);
    QVERIFY(feuler->Zustand().Knotenzahl() != 4);
    QVERIFY(!feuler->Kp2Inhalt().has_value());
    int gedruckt = 0;
    feuler->DruckdialogErsetzen([&](QPrinter& drucker) {
        ++gedruckt;
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(druckpfad);
        return true;
    });
    // Only an active window has a focus widget. The question may have taken the activation, and
    // the key click below goes to whatever has the focus, as a real key press would.
    feuler->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(gedruckt, 1);
    // One page only: with kp2 emptied by the new graph, there is no second picture to print.
    QCOMPARE(PdfSeiten(DateiInhalt(druckpfad)), 1);
}

void FensterAusgabenTest::rechtsklickImLaufLaesstDieAuswahl() {
    NikolausSuchen();
    Teile(feuler).Liste_E->ZeileWaehlen(0);
    // -1 is no row, so the comparison with 0 also fails if the block below never ran during the
    // replay.
    int gewaehltImLauf = -1;
    InDerPause([&] {
        // Row 3 under the pointer: its menu opens, but the line replayed stays chosen.
        const QPoint zeile3(20,
                            Ergebnisansicht::Zeilenhoehe * 3 + Ergebnisansicht::Zeilenhoehe / 2);
        MenueLesen([&] { Rechtsklick(Teile(feuler).Liste_E->viewport(), zeile3); });
        gewaehltImLauf = Teile(feuler).Liste_E->GewaehlteZeile();
        // The stop comes last, after the chosen row has been read during the run; the click below
        // returns only when the replay has ended.
        QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton); // stop
    });
    QTest::mouseClick(Teile(feuler).B_Anzeige, Qt::LeftButton);
    QCOMPARE(gewaehltImLauf, 0);
    // Without a run the right click chooses the row, as before.
    const QPoint zeile3(20, Ergebnisansicht::Zeilenhoehe * 3 + Ergebnisansicht::Zeilenhoehe / 2);
    // The same click at the same place as during the run, three and a half rows down, so the
    // differing result depends on the replay alone.
    MenueLesen([&] { Rechtsklick(Teile(feuler).Liste_E->viewport(), zeile3); });
    QCOMPARE(Teile(feuler).Liste_E->GewaehlteZeile(), 3);
}

void FensterAusgabenTest::graphdialogBeginntBeiDerLetztenDatei() {
    // A folder of its own below the test's folder, so a dialog that starts in some default place
    // cannot match by chance.
    QDir(ordner.path()).mkdir(QStringLiteral("klasse7"));
    const QString datei = ordner.filePath(QStringLiteral("klasse7/viereck.egr"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("A\t(0|0)\r\nB\t(1|0)\r\n#\r\nA-B\r\n#\r\n");
    f.close();
    feuler->DateiOeffnen(datei);
    QCOMPARE(feuler->Zustand().Knotenzahl(), 2);
    // The save dialog offers the file loaded, in its folder; so does the open dialog.
    for (QToolButton* knopf : {Teile(feuler).S1, Teile(feuler).S4}) {
        QString ordnerImDialog;
        QStringList gewaehlt;
        // Set up before the click, which does not return until the dialog is closed. What the
        // dialog shows is copied out and compared afterwards; if none appears, both stay empty and
        // the checks fail.
        DialogBeantworten<QFileDialog>([&](QFileDialog* dialog) {
            ordnerImDialog = dialog->directory().absolutePath();
            gewaehlt = dialog->selectedFiles();
            // Rejected, so nothing is saved or loaded and the second button starts from the same
            // remembered file.
            dialog->reject();
        });
        QTest::mouseClick(knopf, Qt::LeftButton);
        QCOMPARE(ordnerImDialog, QFileInfo(datei).absolutePath());
        QCOMPARE(gewaehlt, QStringList{QFileInfo(datei).absoluteFilePath()});
    }
}

// Supplies main with the application object the widgets need. The .moc file has to be included
// after the class, because a Q_OBJECT class in a .cpp file gets its generated code that way.
QTEST_MAIN(FensterAusgabenTest)
#include "tst_fenster_ausgaben.moc"
