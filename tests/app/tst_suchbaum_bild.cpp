// zyklomat-bild --suchbaum: the search tree as PNG, SVG or PDF by the name's
// extension, and one German line with status 2 for a tree too large, a search
// without a step, options that do not go with it, and a page it would not be
// readable on.
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The initial status -1 marks a call that gave no usable exit code. Every row in this test expects
// 0 or 2, so such a call fails at the status comparison.
struct Ergebnis {
    int status = -1;
    QByteArray fehler;
};

// Runs the program with the given arguments and waits up to 60 seconds. A program that cannot be
// started, hangs or crashes yields the default result, so callers need no separate check for these
// cases.
Ergebnis Aufrufen(const QStringList& argumente) {
    QProcess p;
    p.start(QStringLiteral(ZYKLOMAT_BILD_PROGRAMM), argumente);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {p.exitCode(), p.readAllStandardError()};
}

// Reads at most laenge bytes. A file that is missing or cannot be opened gives an empty array,
// which never equals the non-empty signatures of formate_data().
QByteArray Anfang(const QString& pfad, int laenge) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.read(laenge) : QByteArray();
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name and the suffix _data, and
// QFETCH picks the columns by name. Each run uses its own temporary folder, so no picture of an
// earlier row can be mistaken for a new one.
class TestSuchbaumBild : public QObject {
    Q_OBJECT
private slots:
    void formate_data();
    void formate();
    void fehler_data();
    void fehler();
    void seite_data();
    void seite();
};

void TestSuchbaumBild::formate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("modus");
    QTest::addColumn<QByteArray>("anfang");
    // The hex escape ends before the P, which is no hex digit, so the array holds four bytes:
    // 0x89, P, N, G.
    QTest::newRow("PNG, Euler") << "baum.png"
                                << "euler" << QByteArray("\x89PNG");
    QTest::newRow("SVG, Hamilton") << "baum.svg"
                                   << "hamilton" << QByteArray("<?xml");
    QTest::newRow("PDF, Pfade") << "baum.pdf"
                                << "pfad" << QByteArray("%PDF");
}

void TestSuchbaumBild::formate() {
    QFETCH(QString, name);
    QFETCH(QString, modus);
    QFETCH(QByteArray, anfang);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    // The example's name is in lower case here and capitalised in the other tests, so these rows
    // also require that its case does not matter.
    const Ergebnis e =
        Aufrufen({QStringLiteral("--suchbaum"), QStringLiteral("--modus"), modus,
                  QStringLiteral("--beispiel"), QStringLiteral("haus des nikolaus"), pfad});
    // The error text is compared before the status, so a failing call shows its own message in the
    // test log.
    QCOMPARE(e.fehler, QByteArray());
    QCOMPARE(e.status, 0);
    QCOMPARE(Anfang(pfad, static_cast<int>(anfang.size())), anfang);
}

// The rows leave out the picture's name, which fehler() appends as the last argument. The texts
// are only the beginning of the expected line.
void TestSuchbaumBild::fehler_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QByteArray>("anfang");
    QTest::newRow("zu groß") << QStringList{QStringLiteral("--suchbaum"),
                                            QStringLiteral("--beispiel"),
                                            QStringLiteral("Vollständiger Graph K5")}
                             << QByteArray("Die Suche braucht mehr als 2000 Schritte");
    // No --modus is given, and the expected line speaks of an Euler circuit: the row also fixes
    // which search runs by default.
    QTest::newRow("kein Schritt")
        << QStringList{QStringLiteral("--suchbaum"), QStringLiteral("--beispiel"),
                       QStringLiteral("Königsberger Brückengraph")}
        << QByteArray("Die Suche macht keinen Schritt: kein Eulerkreis möglich.");
    // The mode pfad is a valid one, used in formate_data(), so only the missing --suchbaum can be
    // the reason for the refusal.
    QTest::newRow("--modus ohne --suchbaum")
        << QStringList{QStringLiteral("--modus"), QStringLiteral("pfad"),
                       QStringLiteral("--beispiel"), QStringLiteral("Haus des Nikolaus")}
        << QByteArray("--modus gilt nur mit --suchbaum");
    QTest::newRow("mit --weg") << QStringList{QStringLiteral("--suchbaum"), QStringLiteral("--weg"),
                                              QStringLiteral("DA"), QStringLiteral("--beispiel"),
                                              QStringLiteral("Haus des Nikolaus")}
                               << QByteArray("--suchbaum und --weg schließen einander aus");
    QTest::newRow("unbekannter Modus")
        << QStringList{QStringLiteral("--suchbaum"), QStringLiteral("--modus"),
                       QStringLiteral("kreis"), QStringLiteral("--beispiel"),
                       QStringLiteral("Haus des Nikolaus")}
        << QByteArray("Unbekannter Modus");
}

void TestSuchbaumBild::fehler() {
    QFETCH(QStringList, argumente);
    QFETCH(QByteArray, anfang);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("baum.png"));
    const Ergebnis e = Aufrufen(argumente + QStringList{pfad});
    QCOMPARE(e.status, 2);
    QVERIFY2(e.fehler.startsWith(anfang), e.fehler.constData());
    // Both conditions together mean exactly one line: "a\nb\n" ends in a newline but has two, and
    // "a\nb" has one in the wrong place.
    QVERIFY(e.fehler.endsWith('\n') && e.fehler.count('\n') == 1);
    // The folder was empty before the call, so a file at this path could only come from the
    // refused call.
    QVERIFY(!QFile::exists(pfad));
}

void TestSuchbaumBild::seite_data() {
    QTest::addColumn<QString>("beispiel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("fehler"); // the line's beginning
    QTest::newRow("Haus des Nikolaus: A4") << "Haus des Nikolaus"
                                           << "baum.pdf" << 0 << QByteArray();
    // This row and the next draw the same graph and differ only in the extension: the limit of 2
    // mm applies to the PDF page, while the PNG is written.
    QTest::newRow("Haus des Nikolaus 2: zu klein auf A4")
        << "Haus des Nikolaus 2"
        << "baum.pdf" << 2
        << QByteArray("Der Suchbaum passt nicht lesbar auf eine A4-Seite: seine Buchstaben wären "
                      "nur 0,8 mm hoch, lesbar sind sie ab 2 mm.");
    QTest::newRow("Haus des Nikolaus 2: PNG in voller Größe") << "Haus des Nikolaus 2"
                                                              << "baum.png" << 0 << QByteArray();
}

// On a page the tree is written only where its letters can be read.
void TestSuchbaumBild::seite() {
    QFETCH(QString, beispiel);
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QByteArray, fehler);
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(name);
    const Ergebnis e =
        Aufrufen({QStringLiteral("--suchbaum"), QStringLiteral("--beispiel"), beispiel, pfad});
    QCOMPARE(e.status, status);
    // For rows with status 0 the expected text is empty and startsWith() accepts whatever was
    // written; the newline count below then requires that no error line came.
    QVERIFY2(e.fehler.startsWith(fehler), e.fehler.constData());
    QCOMPARE(e.fehler.count('\n'), status == 0 ? 0 : 1);
    // Ties the file to the status in both directions: status 0 must leave a picture, status 2 must
    // leave none.
    QCOMPARE(QFile::exists(pfad), status == 0);
}

// The test itself needs no GUI application, since the drawing happens in the child process.
QTEST_GUILESS_MAIN(TestSuchbaumBild)
#include "tst_suchbaum_bild.moc"
