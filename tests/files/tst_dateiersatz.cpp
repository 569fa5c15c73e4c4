// Saving never destroys what is there: devices and pipes are refused, also behind a
// link; a save that fails or is cancelled leaves the old file whole, on the usual way
// through a temporary file and on the in-place way a full or locked folder forces. On
// Windows the devices are those of the reserved names; a full disk made to measure and
// file size limits are Linux's.
#include "dateihilfe.h"
#include "dateizugriff.h"
#ifndef Q_OS_WIN
#include "feindlicheziele.h"
#include "kleinplatte.h"
#endif

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

class DateiersatzTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void keineRegulaereDatei_data();
    void keineRegulaereDatei();
    void abgebrochenBleibtAlles();
    void ordnerFehlt();
    void vollerDatentraeger_data();
    void vollerDatentraeger();
    void dateigrenze_data();
    void dateigrenze();
    void grosseDateiAnOrtUndStelle_data();
    void grosseDateiAnOrtUndStelle();

private:
    std::unique_ptr<QTemporaryDir> ordner;
    QString Pfad(const QString& name) const { return ordner->filePath(name); }
    QStringList Eintraege() const {
        return QDir(ordner->path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
};

void DateiersatzTest::init() {
    ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(ordner->isValid());
}

void DateiersatzTest::keineRegulaereDatei_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("geraet"); // else a named pipe
#ifdef Q_OS_WIN
    // A reserved name names its device in every folder.
    QTest::newRow("Gerät NUL") << "NUL" << true;
    QTest::newRow("Gerät CON") << "CON" << true;
    QTest::newRow("Gerät PRN") << "PRN" << true;
#else
    QTest::newRow("Gerät") << "geraet" << true;
    QTest::newRow("Verweis auf ein Gerät") << "zumgeraet" << true;
    QTest::newRow("benannte Pipe") << "rohr" << false;
    QTest::newRow("Verweis auf eine Pipe") << "zumrohr" << false;
#endif
}

// A device or a pipe at the name is refused and stays what it is: replacing it with a
// regular file would, as root, take a device away from the whole system.
void DateiersatzTest::keineRegulaereDatei() {
    QFETCH(QString, name);
    QFETCH(bool, geraet);
#ifndef Q_OS_WIN
    FeindlicheZieleAnlegen(QDir(ordner->path()));
#endif
    const QStringList vorher = Eintraege();

    for (const Wortlaut wortlaut : {Wortlaut::Graphdatei, Wortlaut::Ausgabe}) {
        QCOMPARE(Meldung([&] { DateiErsetzen(Pfad(name), "neu", wortlaut); }),
                 QStringLiteral("Keine reguläre Datei"));
    }
    QCOMPARE(Eintraege(), vorher);
#ifdef Q_OS_WIN
    QVERIFY(geraet);
    QVERIFY(vorher.isEmpty());
#else
    struct stat angaben {};
    QCOMPARE(::stat(QFile::encodeName(Pfad(name)).constData(), &angaben), 0);
    QVERIFY(geraet ? S_ISCHR(angaben.st_mode) : S_ISFIFO(angaben.st_mode));
#endif
}

// A save given up before its end (the list's cancel button) leaves the old file and
// no temporary file; a new name stays free.
void DateiersatzTest::abgebrochenBleibtAlles() {
    const QString alt = Pfad(QStringLiteral("alt.txt"));
    Schreiben(alt, "alter Inhalt");
    for (const QString& pfad : {alt, Pfad(QStringLiteral("neu.txt"))}) {
        Dateiersatz ersatz(pfad, Wortlaut::Ausgabe);
        ersatz.Schreiben(QByteArray(1 << 20, 'n'));
    }
    QCOMPARE(Lesen(alt), QByteArray("alter Inhalt"));
    QCOMPARE(Eintraege(), QStringList{QStringLiteral("alt.txt")});
}

// An output names the folder that is missing, as the system writes it; the graph file
// keeps its old text.
void DateiersatzTest::ordnerFehlt() {
    const QString pfad = Pfad(QStringLiteral("fehlt/tiefer/x.png"));
    QCOMPARE(Meldung([&] { DateiErsetzen(pfad, "x", Wortlaut::Ausgabe); }),
             QStringLiteral("Ordner nicht gefunden: ") +
                 QDir::toNativeSeparators(Pfad(QStringLiteral("fehlt/tiefer"))));
    QCOMPARE(Meldung([&] { DateiErsetzen(pfad, "x"); }), QStringLiteral("Ungültiger Dateiname"));
}

void DateiersatzTest::vollerDatentraeger_data() {
    QTest::addColumn<bool>("ohneEintrag"); // no room for a temporary file's entry either
    QTest::addColumn<int>("wortlaut");
    QTest::addColumn<QString>("meldung");
    const QString worte = QStringLiteral("Kein Platz mehr auf dem Datenträger");
    const QString nummer = QStringLiteral("E/A-Fehler %1.\n").arg(ENOSPC) + worte;
    const int ausgabe = static_cast<int>(Wortlaut::Ausgabe);
    const int graph = static_cast<int>(Wortlaut::Graphdatei);
    QTest::newRow("Bild, über eine temporäre Datei") << false << ausgabe << worte;
    QTest::newRow("Graph, über eine temporäre Datei") << false << graph << nummer;
    QTest::newRow("Bild, an Ort und Stelle") << true << ausgabe << worte;
    QTest::newRow("Graph, an Ort und Stelle") << true << graph << nummer;
}

// On a full disk a save fails with its message and the old file keeps its bytes, also
// when no temporary file fits and the file is rewritten in place. A new content that
// fits into the old file's room is saved even then.
void DateiersatzTest::vollerDatentraeger() {
#ifdef Q_OS_WIN
    QSKIP("a small volume to fill needs administrator rights on Windows");
#else
    QFETCH(bool, ohneEintrag);
    QFETCH(int, wortlaut);
    QFETCH(QString, meldung);
    if (::geteuid() != 0) {
        QSKIP("mounting a small tmpfs needs root");
    }
    // Inodes: the root folder, the old file and the filler; with one more a temporary file.
    const QByteArray optionen = ohneEintrag ? "size=64k,nr_inodes=3" : "size=64k,nr_inodes=8";
    const Kleinplatte platte(ordner->path(), optionen);
    if (!platte.eingehaengt) {
        QSKIP("this system does not let root mount a tmpfs here");
    }
    const QString pfad = Pfad(QStringLiteral("bild.png"));
    const QByteArray alt("die alten siebenundzwanzig!");
    Schreiben(pfad, alt);
    Auffuellen(Pfad(QStringLiteral("fueller")));
    const QStringList vorher = Eintraege();
    const auto art = static_cast<Wortlaut>(wortlaut);

    QCOMPARE(Meldung([&] { DateiErsetzen(pfad, QByteArray(20000, 'b'), art); }), meldung);
    QCOMPARE(Lesen(pfad), alt);
    QCOMPARE(Eintraege(), vorher);
    // Streamed and given up midway: the same.
    {
        Dateiersatz ersatz(pfad, art);
        ersatz.Schreiben(QByteArray(1000, 'c'));
    }
    QCOMPARE(Lesen(pfad), alt);
    QCOMPARE(Eintraege(), vorher);

    if (ohneEintrag) {
        const QByteArray passt(3000, 'p'); // within the old file's one page
        DateiErsetzen(pfad, passt, art);
        QCOMPARE(Lesen(pfad), passt);
        QCOMPARE(Eintraege(), vorher);
    }
#endif
}

void DateiersatzTest::dateigrenze_data() {
    QTest::addColumn<int>("wortlaut");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Bild") << static_cast<int>(Wortlaut::Ausgabe)
                          << "Datei zu groß für die gesetzte Grenze";
    QTest::newRow("Graph")
        << static_cast<int>(Wortlaut::Graphdatei)
        << QStringLiteral("E/A-Fehler %1.\nDatei zu groß für die gesetzte Grenze").arg(EFBIG);
}

// Linux only: the file-size limit binds root too; the old file stays whole.
void DateiersatzTest::dateigrenze() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no file size limit that a test could set");
#else
    QFETCH(int, wortlaut);
    QFETCH(QString, meldung);
    const QString pfad = Pfad(QStringLiteral("alt.png"));
    Schreiben(pfad, "alt");
    const auto signal = std::signal(SIGXFSZ, SIG_DFL);
    DateigrenzeAlsFehler();
    rlimit vorher{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit grenze = vorher;
    grenze.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
    const QString text = Meldung(
        [&] { DateiErsetzen(pfad, QByteArray(1000, 'x'), static_cast<Wortlaut>(wortlaut)); });
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal);
    QCOMPARE(text, meldung);
    QCOMPARE(Lesen(pfad), QByteArray("alt"));
    QCOMPARE(Eintraege(), QStringList{QStringLiteral("alt.png")});
#endif
}

void DateiersatzTest::grosseDateiAnOrtUndStelle_data() {
    QTest::addColumn<qint64>("groesse");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("20 MB, im temporären Ordner gesichert")
        << qint64{20} * 1024 * 1024 << QStringLiteral("Kein Platz mehr auf dem Datenträger");
    QTest::newRow("100 GB, abgelehnt")
        << qint64{100} * 1024 * 1024 * 1024
        << QStringLiteral("Der Ordner nimmt keine neue Datei auf, und die alte Datei ist zu groß, "
                          "um sie vorher anderswo zu sichern (mehr als 256 MB)");
}

// A large file rewritten in place (the full disk leaves no room for a temporary file) has
// its old bytes kept outside memory, and put back when the new ones do not fit; one too
// large to keep so is refused before a byte is written. Both files are sparse: their
// holes are the room a write into them needs.
void DateiersatzTest::grosseDateiAnOrtUndStelle() {
#ifdef Q_OS_WIN
    QSKIP("a small volume to fill needs administrator rights on Windows");
#else
    QFETCH(qint64, groesse);
    QFETCH(QString, meldung);
    if (::geteuid() != 0) {
        QSKIP("mounting a small tmpfs needs root");
    }
    const Kleinplatte platte(ordner->path(), "size=64k,nr_inodes=3");
    if (!platte.eingehaengt) {
        QSKIP("this system does not let root mount a tmpfs here");
    }
    const QString pfad = Pfad(QStringLiteral("gross.pdf"));
    QByteArray alt("die alten Bytes vorn");
    Schreiben(pfad, alt);
    QVERIFY(QFile::resize(pfad, groesse));
    Auffuellen(Pfad(QStringLiteral("fueller")));
    const QStringList vorher = Eintraege();

    QCOMPARE(Meldung([&] { DateiErsetzen(pfad, QByteArray(20000, 'n'), Wortlaut::Ausgabe); }),
             meldung);
    QCOMPARE(Eintraege(), vorher);
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.size(), groesse);
    const QByteArray anfang = datei.read(1 << 16);
    alt.resize(anfang.size(), '\0');
    QCOMPARE(anfang, alt);
#endif
}

QTEST_GUILESS_MAIN(DateiersatzTest)
#include "tst_dateiersatz.moc"
