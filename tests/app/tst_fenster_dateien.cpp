// Graph files in the real window: saving and loading through the speed buttons,
// cancelled dialogs, failed loads and saves with their error box, clearing the
// graph, the buttons held back during a search, the file size limit, a failed
// allocation, and the file dialogs themselves.
#include "ansichtstransformation.h"
#include "dateizugriff.h"
#include "fehleranzeige.h"
#include "fensterhilfe.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "kleinplatte.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <new>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// What the graph consists of, to see that a command left it as it was.
struct Graphbild {
    QStringList knoten;
    QStringList kanten;
    // Indexed by node number from 1, hence one slot more than MaxKnoten; slot 0 is never compared.
    std::array<Punkt, MaxKnoten + 1> punkte;
    double zoom;

    // Copies the values, so a picture taken before a click stays put while z, a reference to the
    // window's live state, moves on.
    explicit Graphbild(const Graphzustand& z)
        : knoten(z.LKnoten.Zeilen()), kanten(z.LKanten.Zeilen()), punkte(z.Punkte), zoom(z.Zoom) {}

    // Compares the whole table up to MaxKnoten, not just the nodes in use, so a stray write behind
    // the last node shows too. The doubles must match exactly, since an untouched graph has no
    // rounding to forgive. Results and status text are not part of the picture; the tests check
    // them separately.
    bool operator==(const Graphbild& o) const {
        for (int i = 1; i <= MaxKnoten; ++i) {
            if (punkte[i].x != o.punkte[i].x || punkte[i].y != o.punkte[i].y) {
                return false;
            }
        }
        return knoten == o.knoten && kanten == o.kanten && zoom == o.zoom;
    }
};

using Dialogliste = QList<Tfeuler::Dateidialog>;

} // namespace

Q_DECLARE_METATYPE(Dialogliste)

class FensterDateienTest : public QObject, public Fensterhilfe {
    Q_OBJECT
private slots:
    // Qt Test runs init() and cleanup() around each test function and around each row of a
    // data-driven one, so no window or file carries over from one to the next.
    void init();
    void cleanup();
    void speichernUndLaden();
    void ladenImHamiltonmodus();
    void abgebrocheneDialoge_data();
    void abgebrocheneDialoge();
    void ladefehler_data();
    void ladefehler();
    void speicherfehler();
    void speichernOhnePlatz_data();
    void speichernOhnePlatz();
    void speichermangel();
    void leeren();
    void waehrendDerSuche();
    void dateidialoge();

private:
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    // Writes the bytes as given, line ends included, and returns the full path, ready to be used
    // as antwort.
    QString Schreiben(const QString& name, const QByteArray& inhalt);
    // A file that cannot be opened reads as empty, so a check for some content fails on a missing
    // file as well.
    QByteArray Inhalt(const QString& pfad);
    /// Runs a search of the current graph to its end; the results are left listed.
    void Suchen();

    // One folder for the whole run: cleanup() empties it between tests, and its path stays the
    // same.
    QTemporaryDir ordner;
    /// What the replaced file dialogs answer, and which were asked for.
    QString antwort;
    // Grows in the order of asking until the next init(), so a test that saves and then loads sees
    // both entries.
    Dialogliste gefragt;
    // Set anew in init() and bound to that test's window, so it must not be called once that
    // window is gone.
    std::function<QString(Tfeuler::Dateidialog)> echteDialoge;
};

void FensterDateienTest::init() {
    QVERIFY(ordner.isValid());
    // An empty answer stands for a cancelled dialog, which is what a test gets until it sets a
    // path.
    antwort.clear();
    gefragt.clear();
    FensterOeffnen([this](Tfeuler& f) {
        // Kept before the replacement goes in, so that dateidialoge() can put the real dialogs
        // back. The call is wrapped in a lambda because it needs this window.
        echteDialoge = [&f](Tfeuler::Dateidialog art) { return f.DateidialogZeigen(art); };
        // No dialog opens, so the click under test runs straight through. Saving and loading get
        // the same answer: a test that has just saved loads that very file without setting antwort
        // again.
        f.DateidialogErsetzen([this](Tfeuler::Dateidialog art) {
            gefragt.append(art);
            return antwort;
        });
    });
}

void FensterDateienTest::cleanup() {
    FensterSchliessen();
    // This removes the folder itself along with its files, so it has to be made again under the
    // same path, or the next test would write into a folder that is gone.
    QDir(ordner.path()).removeRecursively();
    QDir().mkpath(ordner.path());
}

QString FensterDateienTest::Schreiben(const QString& name, const QByteArray& inhalt) {
    QFile datei(Pfad(name));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size()) {
        // QVERIFY returns without a value and cannot stand in a function that returns a string;
        // the run ends here instead, as a test on a half-written file would mean nothing.
        qFatal("cannot write the test file");
    }
    return datei.fileName();
}

QByteArray FensterDateienTest::Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void FensterDateienTest::Suchen() {
    // The click returns only when the search is over, so the results can be read on the next line.
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(feuler->Ergebnisse().Anzahl() > 1);
    // A reset report begins with "0 ", so a test that later expects "0 Eulerkreise gefunden" knows
    // the text has really changed.
    QVERIFY(!Teile(feuler).Label1->text().startsWith(QLatin1String("0 ")));
}

// Saves a graph, replaces it with another one and loads the file back. In between, zoom, results
// and graph are all moved away from what loading should leave, so that no check passes by standing
// still.
void FensterDateienTest::speichernUndLaden() {
    const Graphzustand& z = feuler->Zustand();
    // A node with more decimals than its line shows.
    Teile(feuler).EditX->setText(QStringLiteral("1,234"));
    // One field is typed with a comma, the other with a point. Both are understood, and the file
    // writes both with a comma: (1,23|-0,5).
    Teile(feuler).EditY->setText(QStringLiteral("-0.5"));
    QTest::mouseClick(Teile(feuler).B_Knoten, Qt::LeftButton);
    // The start graph has the 8 nodes A to H, so the new node is number 9 and gets the letter I.
    // The table keeps 1.234, though its line says 1,23.
    QCOMPARE(z.Punkte[9].x, 1.234);
    // Moves the zoom off 1.0; otherwise the check after loading could not tell a reset from a zoom
    // that was never touched.
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    QVERIFY(z.Zoom != 1.0);
    Suchen();
    const QString bericht = Teile(feuler).Label1->text();
    const int gefunden = feuler->Ergebnisse().Anzahl();
    const Graphbild vorher(z);

    antwort = Pfad(QStringLiteral("haus.egr"));
    // Klicken hands back the message box the click brought up; an empty text means there was none.
    QCOMPARE(Klicken(Teile(feuler).S1).text, QString());
    QCOMPARE(gefragt, Dialogliste{Tfeuler::Dateidialog::Speichern});
    const QByteArray inhalt = Inhalt(antwort);
    QVERIFY(inhalt.startsWith("A\t(2|-1)\r\nB\t(2|1)\r\n"));
    QVERIFY(inhalt.contains("\r\nI\t(1,23|-0,5)\r\n#\r\nA-B\r\n"));
    QVERIFY(inhalt.endsWith("\r\nG-H\r\n#\r\n"));
    // 9 node lines, the "#" after them, 15 edge lines and the closing "#" make 26.
    QCOMPARE(inhalt.count("\r\n"), 9 + 1 + 15 + 1);
    // As many line feeds as pairs: no line ends in a bare LF.
    QCOMPARE(inhalt.count('\n'), inhalt.count("\r\n"));
    // Saving changes nothing in the window.
    QVERIFY(Graphbild(z) == vorher);
    QCOMPARE(Teile(feuler).Label1->text(), bericht);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), gefunden);

    // antwort still names the saved file, so the click on S4 further down loads it over this other
    // example.
    Laden(QStringLiteral("Haus des Nikolaus"));
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    Suchen();
    QCOMPARE(Klicken(Teile(feuler).S4).text, QString());
    QCOMPARE(gefragt, Dialogliste({Tfeuler::Dateidialog::Speichern, Tfeuler::Dateidialog::Laden}));
    // Only the lines are compared with the earlier picture. The whole picture would differ,
    // because the file carries two decimals (1.234 comes back as 1.23) and loading sets the zoom
    // to 1.
    QCOMPARE(z.LKnoten.Zeilen(), vorher.knoten);
    QCOMPARE(z.LKanten.Zeilen(), vorher.kanten);
    QCOMPARE(z.Knotenzahl(), 9);
    QCOMPARE(z.Kantenzahl(), 15);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 9);
    QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), 15);
    // The table now holds the value the line shows.
    QCOMPARE(z.Punkte[9].x, 1.23);
    QCOMPARE(z.Punkte[9].y, -0.5);
    QCOMPARE(z.Zoom, 1.0);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Liste_E->model()->rowCount(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));
    // Redrawn at once, at zoom 1.
    QCOMPARE(Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[9],
             WeltZuPixel(1.23, -0.5, 1.0, Teile(feuler).kp1->width(), Teile(feuler).kp1->height()));
}

void FensterDateienTest::ladenImHamiltonmodus() {
    const Graphzustand& z = feuler->Zustand();
    Teile(feuler).R1Hamilton->click();
    Teile(feuler).CB_Pfad->click();
    Suchen();
    QVERIFY(Teile(feuler).Label1->text().endsWith(QLatin1String("Hamilton-Pfade gefunden")));

    // LF line ends, both decimal marks, edges out of order, a first line that
    // begins with "B", and text after the end mark.
    antwort = Schreiben(QStringLiteral("dreieck.egr"),
                        "B\t(1.5|2)\nA\t(-1,25|0)\r\nC\t(0|-3)\n#\nB-C\nA-C\nA-B\n#\nZ-Z\n");
    QCOMPARE(Klicken(Teile(feuler).S4).text, QString());
    // Loading keeps the Hamilton mode but drops the choice of paths: the report ended in
    // "Hamilton-Pfade" before and now speaks of "Hamiltonkreise", as does the button.
    QVERIFY(z.Hamiltonmodus);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Hamiltonkreise gefunden"));
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).B_Suchen->text(), QStringLiteral("Hamiltonkreis suchen"));
    // Node lines keep the file's order and spelling, even the decimal point in 1.5, whereas the
    // edges come out sorted. "Z-Z" after the second "#" is not read, or the unknown node Z would
    // have failed the load.
    QCOMPARE(z.LKnoten.Zeilen(),
             QStringList({QStringLiteral("B\t(1.5|2)"), QStringLiteral("A\t(-1,25|0)"),
                          QStringLiteral("C\t(0|-3)")}));
    QCOMPARE(z.LKanten.Zeilen(),
             QStringList({QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("B-C")}));
    // Numbers follow the order of the lines, not the letters: B stands first and is node 1, A is
    // node 2.
    QCOMPARE(z.Punkte[1].x, 1.5);
    QCOMPARE(z.Punkte[2].x, -1.25);
    QCOMPARE(z.Punkte[3].y, -3.0);
    QCOMPARE(Bildpunkte(z, Teile(feuler).kp1->width(), Teile(feuler).kp1->height())[1],
             WeltZuPixel(1.5, 2.0, 1.0, Teile(feuler).kp1->width(), Teile(feuler).kp1->height()));
}

void FensterDateienTest::abgebrocheneDialoge_data() {
    QTest::addColumn<bool>("speichern");
    QTest::newRow("load cancelled") << false;
    QTest::newRow("save cancelled") << true;
}

// A cancelled dialog must leave even the results and the report alone, unlike a failed load, which
// has reset them by the time the file is read.
void FensterDateienTest::abgebrocheneDialoge() {
    QFETCH(bool, speichern);
    Teile(feuler).R1Hamilton->click();
    Suchen();
    QTest::mouseClick(Teile(feuler).S6, Qt::LeftButton);
    const Graphbild vorher(feuler->Zustand());
    const QString bericht = Teile(feuler).Label1->text();
    const int gefunden = feuler->Ergebnisse().Anzahl();

    antwort.clear();
    QCOMPARE(Klicken(speichern ? Teile(feuler).S1 : Teile(feuler).S4).text, QString());
    QCOMPARE(gefragt, Dialogliste{speichern ? Tfeuler::Dateidialog::Speichern
                                            : Tfeuler::Dateidialog::Laden});
    QVERIFY(Graphbild(feuler->Zustand()) == vorher);
    QCOMPARE(Teile(feuler).Label1->text(), bericht);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), gefunden);
    // A cancelled save leaves no file behind, not even an empty one.
    QVERIFY(QDir(ordner.path()).isEmpty());
}

void FensterDateienTest::ladefehler_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("inhalt"); // null: no file
    QTest::addColumn<QString>("text");
    QTest::newRow("missing file") << "fehlt.egr" << QByteArray() << "Datei nicht gefunden.";
    QTest::newRow("missing folder") << "fehlt/graph.egr" << QByteArray() << "Ungültiger Dateiname.";
    // The message quotes the text after its points have been turned into commas: 1.5.1 in the
    // file, 1,5,1 in the box.
    QTest::newRow("coordinate no number") << "zahl.egr" << QByteArray("A\t(1.5.1|2)\r\n#\r\n#\r\n")
                                          << "'1,5,1' ist kein gültiger Gleitkommawert.";
    // A blank line before the first "#" is not skipped; it counts as a node line with nothing
    // where the coordinate should be.
    QTest::newRow("empty node line") << "leer.egr" << QByteArray("A\t(0|0)\r\n\r\n#\r\n#\r\n")
                                     << "'' ist kein gültiger Gleitkommawert.";
    QTest::newRow("edge to a missing node")
        << "kante.egr" << QByteArray("A\t(0|0)\r\nB\t(1|1)\r\n#\r\nA-C\r\n#\r\n")
        << "Die Kante 'A-C' nennt einen Knoten, den es nicht gibt.";
    QTest::newRow("no end mark") << "ende.egr" << QByteArray("A\t(0|0)\r\n#\r\nA-A\r\n")
                                 << "Die Datei endet vor der Zeile '#' nach den Kanten.";
    // /dev/zero never ends, so it has to be refused for its kind before reading starts.
    // ladefehler() passes a name that begins with "/" on as it stands.
    QTest::newRow("a device") << "/dev/zero" << QByteArray() << "Keine reguläre Datei.";
    QTest::newRow("coordinate of 10^36") << "gross.egr" << QByteArray("A\t(0|1e36)\r\n#\r\n#\r\n")
                                         << "'1e36' ist kein gültiger Gleitkommawert.";
    // The quoted text is cut to 60 characters, the NUL shown as a visible sign plus 59 of the
    // 1048576 sevens, followed by an ellipsis. The NUL is added through QByteArray because a plain
    // literal would end at it.
    QTest::newRow("1 MB node line with a NUL")
        << "lang.egr"
        << "A\t(" + QByteArray(1, '\0') + QByteArray(1 << 20, '7') + "|0)\r\n#\r\n#\r\n"
        << QStringLiteral("'␀") + QString(59, QLatin1Char('7')) +
               QStringLiteral("…' ist kein gültiger Gleitkommawert.");
}

void FensterDateienTest::ladefehler() {
    QFETCH(QString, name);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, text);
    const Graphzustand& z = feuler->Zustand();
    // Three cases: an absolute path is used directly, null content gives a path in the folder with
    // no file behind it, and other content is written first.
    antwort = name.startsWith(QLatin1Char('/')) ? name
              : inhalt.isNull()                 ? Pfad(name)
                                                : Schreiben(name, inhalt);
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    Suchen();
    const Graphbild vorher(z);

    const Meldung meldung = Klicken(Teile(feuler).S4);
    QCOMPARE(meldung.text, text);
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    // The graph stays as it was; the results were reset before the file was read.
    QVERIFY(Graphbild(z) == vorher);
    QCOMPARE(z.Knotenzahl(), 8);
    QCOMPARE(z.Kantenzahl(), 15);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 8);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QCOMPARE(Teile(feuler).Label1->text(), QStringLiteral("0 Eulerkreise gefunden"));

    // The window carries on: a good file loads next.
    antwort = Schreiben(QStringLiteral("gut.egr"), "A\t(0|0)\r\n#\r\n#\r\n");
    QCOMPARE(Klicken(Teile(feuler).S4).text, QString());
    QCOMPARE(z.Knotenzahl(), 1);
}

void FensterDateienTest::speicherfehler() {
    const Graphbild vorher(feuler->Zustand());
    antwort = Pfad(QStringLiteral("fehlt/graph.egr"));
    const Meldung meldung = Klicken(Teile(feuler).S1);
    QCOMPARE(meldung.text, QStringLiteral("Ungültiger Dateiname."));
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QVERIFY(Graphbild(feuler->Zustand()) == vorher);
    // Neither the missing folder nor a file may have been created on the way.
    QVERIFY(QDir(ordner.path()).isEmpty());
}

void FensterDateienTest::speichernOhnePlatz_data() {
    QTest::addColumn<bool>("platte"); // else the file size limit
    QTest::addColumn<QString>("text");
    QTest::newRow("Dateigrenze") << false
                                 << QStringLiteral("E/A-Fehler %1.\nDatei zu groß für die "
                                                   "gesetzte Grenze.")
                                        .arg(EFBIG);
    QTest::newRow("voller Datenträger")
        << true
        << QStringLiteral("E/A-Fehler %1.\nKein Platz mehr auf dem Datenträger.").arg(ENOSPC);
}

// A save that finds no room, on a full disk or beyond the file size limit (ulimit -f),
// fails with its error number, as the graph file's message always said, and the reason in
// words below it; the old file keeps its bytes. Beyond the limit the save fails instead
// of the signal ending the program, which main() sets up the same way.
void FensterDateienTest::speichernOhnePlatz() {
    QFETCH(bool, platte);
    QFETCH(QString, text);
    const QString ort = Pfad(QStringLiteral("platte"));
    QVERIFY(QDir().mkpath(ort));
    // Built only in the disk case, so the row for the size limit runs without root and without a
    // mount.
    std::optional<Kleinplatte> kleinplatte;
    if (platte) {
        if (::geteuid() != 0) {
            QSKIP("mounting a small tmpfs needs root");
        }
        kleinplatte.emplace(ort, "size=64k");
        if (!kleinplatte->eingehaengt) {
            QSKIP("this system does not let root mount a tmpfs here");
        }
    }
    // Written after mounting, as a mount would hide a file already lying in the folder, and before
    // the room is taken away.
    const QString pfad = Schreiben(QStringLiteral("platte/alt.egr"), "#\r\n#\r\n");
    // By default SIGXFSZ ends the program. Setting that first makes the test depend on
    // DateigrenzeAlsFehler() alone; the previous handler is put back below.
    const auto vorher = std::signal(SIGXFSZ, SIG_DFL);
    DateigrenzeAlsFehler();
    rlimit grenze{};
    getrlimit(RLIMIT_FSIZE, &grenze);
    const rlimit alt = grenze;
    if (platte) {
        Auffuellen(ort + QStringLiteral("/fueller"));
    } else {
        // The old file has 6 bytes and fits. The start graph does not: its 15 edge lines of 5
        // bytes come to 75, and 8 node lines add at least 72. Only the soft limit is lowered, so
        // it can be raised again without root.
        grenze.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &grenze);
    }
    // Listed once the filler exists, so the comparison at the end finds just what the failed save
    // itself left lying around.
    const QStringList eintraege = QDir(ort).entryList(QDir::Files);
    antwort = pfad;
    const Meldung meldung = Klicken(Teile(feuler).S1);
    // Limit and signal hold for the whole process, and a failing QCOMPARE leaves the function at
    // once; hence both are restored before the first check.
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, vorher);
    QCOMPARE(meldung.text, text);
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(Inhalt(pfad), QByteArray("#\r\n#\r\n"));
    QCOMPARE(QDir(ort).entryList(QDir::Files), eintraege);
}

// A failed allocation in a handler is shown like any failure; the window carries on.
void FensterDateienTest::speichermangel() {
    // Starts as true, so the false checked below can only come from Behandeln, which catches the
    // exception and reports failure by its return value.
    bool gelungen = true;
    const Meldung meldung =
        MeldungLesen([&] { gelungen = Behandeln(feuler.get(), [] { throw std::bad_alloc(); }); });
    QVERIFY(!gelungen);
    QCOMPARE(meldung.text, QStringLiteral("Zu wenig Arbeitsspeicher."));
    QCOMPARE(meldung.titel, QStringLiteral("Zyklomat"));
    QCOMPARE(meldung.symbol, QMessageBox::Critical);
    QCOMPARE(Klicken(Teile(feuler).S2).text, QString());
    QCOMPARE(feuler->Zustand().Knotenzahl(), 0);
}

void FensterDateienTest::leeren() {
    const Graphzustand& z = feuler->Zustand();
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    Suchen();
    const QString bericht = Teile(feuler).Label1->text();
    const int gefunden = feuler->Ergebnisse().Anzahl();
    const double zoom = z.Zoom;
    // Node 8 is H, the last of the start graph. Its entry outlives the clearing, so an entry in
    // the table does not mean that the node exists; Knotenzahl() decides that.
    const Punkt h = z.Punkte[8];

    QCOMPARE(Klicken(Teile(feuler).S2).text, QString());
    QCOMPARE(z.Knotenzahl(), 0);
    QCOMPARE(z.Kantenzahl(), 0);
    QCOMPARE(Teile(feuler).LKnoten->model()->rowCount(), 0);
    QCOMPARE(Teile(feuler).LKanten->model()->rowCount(), 0);
    // Results, status text, zoom and the coordinate table stay.
    QCOMPARE(feuler->Ergebnisse().Anzahl(), gefunden);
    QCOMPARE(Teile(feuler).Label1->text(), bericht);
    QCOMPARE(z.Zoom, zoom);
    QCOMPARE(z.Punkte[8].y, h.y);
    QVERIFY(gefragt.isEmpty());

    // The empty graph goes to a file and comes back.
    antwort = Pfad(QStringLiteral("leer.egr"));
    Klicken(Teile(feuler).S1);
    QCOMPARE(Inhalt(antwort), QByteArray("#\r\n#\r\n"));
    // Puts another graph in the window and changes the zoom, so that loading the empty file has
    // something to remove and to reset.
    Laden(QStringLiteral("Würfel-Graph"));
    QTest::mouseClick(Teile(feuler).S5, Qt::LeftButton);
    QCOMPARE(Klicken(Teile(feuler).S4).text, QString());
    QCOMPARE(z.Knotenzahl(), 0);
    QCOMPARE(z.Kantenzahl(), 0);
    QCOMPARE(z.Zoom, 1.0);
}

void FensterDateienTest::waehrendDerSuche() {
    const Graphzustand& z = feuler->Zustand();
    Laden(QStringLiteral("Vollständiger Graph K7"));
    const Graphbild k7(z);
    antwort = Pfad(QStringLiteral("k7.egr"));
    // Set inside the pause: it proves that the lambda ran at all and that the search was
    // unfinished then. Without it, the checks below could pass with no click made.
    bool pause = false;
    InDerPause([&] {
        pause = !z.Fertig;
        // Clearing and loading would pull the graph from under the search.
        QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
        QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
        // Saving only reads it.
        QTest::mouseClick(Teile(feuler).S1, Qt::LeftButton);
        Teile(feuler).B_Suchen->click();
    });
    // The lambda above runs inside this click, which returns after the search has ended.
    QTest::mouseClick(Teile(feuler).B_Suchen, Qt::LeftButton);
    QVERIFY(pause);
    QVERIFY(z.Fertig);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 100);
    QVERIFY(Graphbild(z) == k7);
    // An unchanged graph alone would not show that S4 was held back, as a load can also fail or be
    // cancelled; that no load dialog was asked for does.
    QCOMPARE(gefragt, Dialogliste{Tfeuler::Dateidialog::Speichern});
    const QByteArray inhalt = Inhalt(antwort);
    QVERIFY(inhalt.startsWith("A\t("));
    // 7 node lines, 21 edge lines and the two "#" lines make 30: the file written in mid-search is
    // complete.
    QCOMPARE(inhalt.count("\r\n"), 7 + 1 + 21 + 1);

    // Once the search is over, both work again.
    QVERIFY(Teile(feuler).S2->isEnabled());
    QVERIFY(Teile(feuler).S4->isEnabled());
    // Loads the file saved during the pause, as antwort still names it; the 100 results go with
    // it.
    QTest::mouseClick(Teile(feuler).S4, Qt::LeftButton);
    QCOMPARE(z.Kantenzahl(), 21);
    QCOMPARE(feuler->Ergebnisse().Anzahl(), 0);
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    QCOMPARE(z.Knotenzahl(), 0);
}

void FensterDateienTest::dateidialoge() {
    // The real dialogs: their filter and extension, a name typed without the
    // extension, a missing name accepted for loading, an existing file replaced
    // without a question, and the name last chosen offered again.
    feuler->DateidialogErsetzen(echteDialoge);
    // Filled while the dialog is open and checked after the click. The defaults are not what a
    // save dialog should show, and da tells whether a dialog came at all.
    struct Gesehen {
        QStringList filter;
        QString endung;
        QFileDialog::AcceptMode art = QFileDialog::AcceptOpen;
        QFileDialog::FileMode modus = QFileDialog::ExistingFile;
        bool ohneRueckfrage = false;
        QStringList vorgeschlagen;
        bool da = false;
    };
    // getippt empty: the offered name is taken as it stands.
    const auto beantworten = [this](Gesehen& gesehen, const QString& getippt) {
        DialogBeantworten<QFileDialog>([this, &gesehen, getippt](QFileDialog* dialog) {
            gesehen.da = true;
            gesehen.filter = dialog->nameFilters();
            gesehen.endung = dialog->defaultSuffix();
            gesehen.art = dialog->acceptMode();
            gesehen.modus = dialog->fileMode();
            gesehen.ohneRueckfrage = dialog->testOption(QFileDialog::DontConfirmOverwrite);
            gesehen.vorgeschlagen = dialog->selectedFiles();
            if (gesehen.art == QFileDialog::AcceptSave && !gesehen.ohneRueckfrage) {
                dialog->reject(); // a question would wait here for an answer
                return;
            }
            // This is the object name of the name field in Qt's own file dialog; a native platform
            // dialog has no such child to find.
            auto* feld = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(feld);
            if (!getippt.isEmpty()) {
                // The typed name is a bare one, so the dialog must stand in the test folder for it
                // to end up there.
                dialog->setDirectory(ordner.path());
                feld->clear();
                QTest::keyClicks(feld, getippt);
            }
            QTest::keyClick(feld, Qt::Key_Return);
        });
    };

    Gesehen speichern;
    beantworten(speichern, QStringLiteral("ohneEndung"));
    QCOMPARE(Klicken(Teile(feuler).S1).text, QString());
    QVERIFY(speichern.da);
    QCOMPARE(speichern.filter, QStringList{QStringLiteral("Graph (*.egr)")});
    QCOMPARE(speichern.endung, QStringLiteral("egr"));
    QCOMPARE(speichern.art, QFileDialog::AcceptSave);
    QVERIFY(speichern.ohneRueckfrage);
    // The default suffix completes the typed "ohneEndung" to "ohneEndung.egr", for saving here and
    // for loading below.
    const QString gespeichert = Pfad(QStringLiteral("ohneEndung.egr"));
    QVERIFY(Inhalt(gespeichert).startsWith("A\t(2|-1)\r\n"));

    Laden(QStringLiteral("Würfel-Graph"));
    Gesehen laden;
    beantworten(laden, QStringLiteral("ohneEndung"));
    QCOMPARE(Klicken(Teile(feuler).S4).text, QString());
    QVERIFY(laden.da);
    QCOMPARE(laden.art, QFileDialog::AcceptOpen);
    // With ExistingFile the dialog would turn a missing name away itself, and the window's own
    // "Datei nicht gefunden." would not be reached.
    QCOMPARE(laden.modus, QFileDialog::AnyFile);
    QCOMPARE(laden.filter, QStringList{QStringLiteral("Graph (*.egr)")});
    QCOMPARE(laden.endung, QStringLiteral("egr"));
    QCOMPARE(feuler->Zustand().Knotenzahl(), 8);
    QCOMPARE(feuler->Zustand().LKnoten.Zeile(0), QStringLiteral("A\t(2|-1)"));

    // The save dialog offers its last name; taking it replaces the file.
    QTest::mouseClick(Teile(feuler).S2, Qt::LeftButton);
    Gesehen wieder;
    beantworten(wieder, QString());
    QCOMPARE(Klicken(Teile(feuler).S1).text, QString());
    QVERIFY(wieder.da);
    // The offer is the completed path with its extension, not the text that was typed, and the
    // load dialog in between has not displaced it.
    QCOMPARE(wieder.vorgeschlagen, QStringList{gespeichert});
    QCOMPARE(Inhalt(gespeichert), QByteArray("#\r\n#\r\n"));
}

QTEST_MAIN(FensterDateienTest)
#include "tst_fenster_dateien.moc"
