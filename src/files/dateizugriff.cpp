// Bounded reading and safe replacement on the platform seam's descriptors, which give
// the system's own error numbers for every failure.
#include "dateizugriff.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <utility>

namespace {

bool OrdnerFehlt(const QString& pfad) {
    return PfadAngaben(QFileInfo(pfad).absolutePath()).art != Dateiangaben::Art::Ordner;
}

// A name the system would cut short at its first NUL names another file than the one
// chosen; an empty name names none.
void NamePruefen(const QString& pfad) {
    if (pfad.isEmpty() || pfad.contains(QChar(u'\0'))) {
        throw Fehler(Dateifehlertext(EINVAL, pfad));
    }
}

const QString& KeineRegulaereDatei() {
    static const QString text = QStringLiteral("Keine reguläre Datei");
    return text;
}

// What a path names, before anything is opened: opening a pipe would wait for a
// writer, and opening a device may already do something.
void LesbarkeitPruefen(const Dateiangaben& angaben, qint64 hoechstens, const QString& pfad) {
    switch (angaben.art) {
    case Dateiangaben::Art::Fehlt:
        throw Fehler(Dateifehlertext(angaben.fehlernummer, pfad));
    case Dateiangaben::Art::Ordner:
        throw Fehler(Dateifehlertext(EISDIR, pfad));
    case Dateiangaben::Art::Sonstige:
        throw Fehler(KeineRegulaereDatei());
    case Dateiangaben::Art::Regulaer:
        break;
    }
    if (angaben.groesse > hoechstens) {
        throw Fehler(DateiZuGross(hoechstens));
    }
}

// Whether the target can be replaced: a missing file in an existing folder or a regular
// file that may be written. A device or a pipe would be replaced by a regular file
// (the save renames over what a link points to), so it is refused rather than written
// into: nothing a save writes belongs on a device.
void ZielPruefen(const QString& pfad, Wortlaut wortlaut) {
    const Dateiangaben ziel = PfadAngaben(pfad);
    int hindernis = 0;
    switch (ziel.art) {
    case Dateiangaben::Art::Fehlt:
        hindernis = ziel.fehlernummer == ENOENT && !OrdnerFehlt(pfad) ? 0 : ziel.fehlernummer;
        break;
    case Dateiangaben::Art::Ordner:
        hindernis = EISDIR;
        break;
    case Dateiangaben::Art::Sonstige:
        throw Fehler(KeineRegulaereDatei());
    case Dateiangaben::Art::Regulaer:
        hindernis = Schreibverbot(pfad);
        break;
    }
    if (hindernis != 0) {
        throw Fehler(Dateifehlertext(hindernis, pfad, wortlaut));
    }
}

// The folder refused the temporary file for want of rights or of room for a new entry.
bool OrdnerVerweigert(int fehlernummer) {
    return fehlernummer == EACCES || fehlernummer == EPERM || fehlernummer == ENOSPC
#ifdef EDQUOT
           || fehlernummer == EDQUOT
#endif
        ;
}

// Copies menge bytes from where von stands to where nach stands, a block at a time, so
// that a large file never has to fit into memory. @return 0, or the error number
int Kopieren(int von, int nach, qint64 menge) {
    constexpr qint64 Block = qint64{1} << 20;
    QByteArray puffer(static_cast<qsizetype>(qMin(menge, Block)), Qt::Uninitialized);
    while (menge > 0) {
        int fehler = 0;
        const qint64 n = Einlesen(von, puffer.data(), qMin(menge, Block), fehler);
        if (n <= 0) {
            return n < 0 ? fehler : EIO; // the file got shorter meanwhile
        }
        if (const int schreiben = Ausschreiben(nach, puffer.constData(), n)) {
            return schreiben;
        }
        menge -= n;
    }
    return 0;
}

QString SicherungsText(const QString& grund) {
    return QStringLiteral("Der Ordner nimmt keine neue Datei auf, und die alte Datei %1")
        .arg(grund);
}

} // namespace

QString DateiZuGross(qint64 hoechstens) {
    return QStringLiteral("Datei zu groß (mehr als %1 MB)").arg(hoechstens / (1024LL * 1024));
}

QString Dateifehlertext(int fehlernummer, const QString& pfad, Wortlaut wortlaut) {
    const bool ausgabe = wortlaut == Wortlaut::Ausgabe;
    QString grund;
    switch (fehlernummer) {
    case ENOENT:
        if (!OrdnerFehlt(pfad)) {
            return QStringLiteral("Datei nicht gefunden");
        }
        return ausgabe ? QStringLiteral("Ordner nicht gefunden: %1")
                             .arg(QDir::toNativeSeparators(QFileInfo(pfad).path()))
                       : QStringLiteral("Ungültiger Dateiname");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EINVAL:
        return QStringLiteral("Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Zu viele geöffnete Dateien");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return QStringLiteral("Dateizugriff verweigert");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        grund = QStringLiteral("Kein Platz mehr auf dem Datenträger");
        break;
    case EFBIG:
        grund = QStringLiteral("Datei zu groß für die gesetzte Grenze");
        break;
    default:
        break;
    }
    QString nummer = QStringLiteral("E/A-Fehler %1").arg(fehlernummer);
    if (grund.isEmpty()) {
        return nummer;
    }
    // The graph file's message stays as users know it; what it means follows on a line
    // of its own, the full stop after the number set here as the box sets the last one.
    return ausgabe ? grund : nummer + QStringLiteral(".\n") + grund;
}

Lesedatei::Lesedatei(const QString& pfad, qint64 hoechstens) : pfad(pfad), hoechstens(hoechstens) {
    NamePruefen(pfad);
    LesbarkeitPruefen(PfadAngaben(pfad), hoechstens, pfad);
    // Without blocking, in case the name was swapped for a pipe in the meantime;
    // what was opened is checked again.
    int fehler = 0;
    nummer = LesendOeffnen(pfad, fehler);
    if (nummer < 0) {
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
    try {
        LesbarkeitPruefen(OffeneAngaben(nummer), hoechstens, pfad);
    } catch (...) {
        DeskriptorSchliessen(nummer);
        nummer = -1;
        throw;
    }
}

Lesedatei::~Lesedatei() {
    if (nummer >= 0) {
        DeskriptorSchliessen(nummer);
    }
}

QByteArray Lesedatei::Block() {
    constexpr qsizetype Blockgroesse = 65536; // a graph file comes in a few such blocks
    QByteArray block(Blockgroesse, Qt::Uninitialized);
    int fehler = 0;
    const qint64 n = Einlesen(nummer, block.data(), block.size(), fehler);
    if (n < 0) {
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
    gelesen += n;
    // A file may grow while it is read, and some report no size at all.
    if (gelesen > hoechstens) {
        throw Fehler(DateiZuGross(hoechstens));
    }
    block.truncate(static_cast<qsizetype>(n));
    return block;
}

void Lesedatei::Schliessen() {
    const int n = nummer;
    nummer = -1;
    if (const int fehler = DeskriptorSchliessen(n)) {
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
}

void ErsatzPruefen(const QString& pfad, Wortlaut wortlaut) {
    NamePruefen(pfad);
    ZielPruefen(pfad, wortlaut);
}

// The old bytes of a file rewritten in place, until the new ones are safely on the disk:
// a small file's in memory, which also holds them under a file-size limit that no copy
// on a disk could pass; a larger one's in a file of the system's temporary folder, which
// only its owner may read and which goes with this object.
struct Dateiersatz::Sicherung {
    static constexpr qint64 ImSpeicher = 16LL * 1024 * 1024;
    QByteArray inhalt;
    QTemporaryFile datei{QDir::tempPath() + QStringLiteral("/zyklomat-XXXXXX")};
    int nummer = -1;

    Sicherung() = default;
    Sicherung(const Sicherung&) = delete;
    Sicherung& operator=(const Sicherung&) = delete;
    ~Sicherung() {
        if (nummer >= 0) {
            DeskriptorSchliessen(nummer);
        }
    }

    /// Takes groesse bytes from where quelle stands. @return 0, or the error number
    int Aufnehmen(int quelle, qint64 groesse) {
        if (groesse <= ImSpeicher) {
            inhalt.resize(static_cast<qsizetype>(groesse));
            int fehler = 0;
            for (qint64 da = 0; da < groesse;) {
                const qint64 n = Einlesen(quelle, inhalt.data() + da, groesse - da, fehler);
                if (n <= 0) {
                    return n < 0 ? fehler : EIO;
                }
                da += n;
            }
            return 0;
        }
        // Qt makes the name and the file for its owner alone; the bytes go through the
        // descriptor, whose errors say what happened.
        if (!datei.open()) {
            return EIO;
        }
        datei.close();
        int fehler = 0;
        nummer = SchreibendOeffnen(datei.fileName(), fehler);
        return nummer < 0 ? fehler : Kopieren(quelle, nummer, groesse);
    }

    /// Puts the bytes back at the start of ziel. @return 0, or the error number
    int Zurueckgeben(int ziel, qint64 groesse) const {
        if (nummer < 0) {
            return Ausschreiben(ziel, inhalt.constData(), inhalt.size());
        }
        const int fehler = Positionieren(nummer, 0);
        return fehler != 0 ? fehler : Kopieren(nummer, ziel, groesse);
    }
};

Dateiersatz::Dateiersatz(const QString& pfad, Wortlaut wortlaut) : pfad(pfad), wortlaut(wortlaut) {
    ErsatzPruefen(pfad, wortlaut);
    ziel = Verweisziel(pfad);
    int fehler = 0;
    nummer = NebendateiAnlegen(ziel, nebenname, fehler);
    if (nummer >= 0) {
        return;
    }
    if (!OrdnerVerweigert(fehler) || PfadAngaben(ziel).art != Dateiangaben::Art::Regulaer) {
        throw Fehler(Dateifehlertext(fehler, pfad, wortlaut));
    }
    AnOrtUndStelle(ziel);
}

// The file itself may be written (ZielPruefen): it is rewritten in place, with its old
// bytes kept elsewhere until the new ones are safely on the disk.
void Dateiersatz::AnOrtUndStelle(const QString& ziel) {
    int fehler = 0;
    const int offen = SchreibendOeffnen(ziel, fehler);
    if (offen < 0) {
        throw Fehler(Dateifehlertext(fehler, pfad, wortlaut));
    }
    const Dateiangaben angaben = OffeneAngaben(offen);
    const QString zuGross =
        angaben.groesse > GroessteSicherung
            ? SicherungsText(QStringLiteral("ist zu groß, um sie vorher anderswo zu sichern "
                                            "(mehr als %1 MB)")
                                 .arg(GroessteSicherung / (1024LL * 1024)))
            : QString();
    if (angaben.art != Dateiangaben::Art::Regulaer || !zuGross.isEmpty()) {
        DeskriptorSchliessen(offen);
        throw Fehler(zuGross.isEmpty() ? KeineRegulaereDatei() : zuGross);
    }
    alteGroesse = angaben.groesse;
    auto alt = std::make_unique<Sicherung>();
    fehler = alt->Aufnehmen(offen, alteGroesse);
    if (fehler == 0) {
        fehler = Positionieren(offen, 0);
    }
    if (fehler != 0) {
        DeskriptorSchliessen(offen); // nothing was written: nothing to put back
        throw Fehler(
            SicherungsText(QStringLiteral("ließ sich nicht anderswo sichern (%1)")
                               .arg(Dateifehlertext(fehler, QDir::tempPath(), Wortlaut::Ausgabe))));
    }
    nummer = offen;
    sicherung = std::move(alt);
}

Dateiersatz::~Dateiersatz() {
    Verwerfen();
}

void Dateiersatz::Schreiben(const char* daten, qint64 laenge) {
    constexpr qsizetype Puffergroesse = qsizetype{1} << 20;
    if (nummer < 0) {
        Scheitern(EIO); // given up after an earlier failure
    }
    if (puffer.size() + laenge > Puffergroesse) {
        Leeren();
    }
    if (laenge >= Puffergroesse) {
        if (const int fehler = Ausschreiben(nummer, daten, laenge)) {
            Scheitern(fehler);
        }
    } else {
        puffer.append(daten, static_cast<qsizetype>(laenge));
    }
    geschrieben += laenge;
}

void Dateiersatz::Leeren() {
    if (const int fehler = Ausschreiben(nummer, puffer.constData(), puffer.size())) {
        Scheitern(fehler);
    }
    puffer.clear();
}

void Dateiersatz::Abschliessen() {
    if (nummer < 0) {
        Scheitern(EIO);
    }
    Leeren();
    // Sync before the rename: a rename over the old file must never put an unfinished
    // one in its place (a full disk or the file size limit may fail only here).
    if (sicherung) {
        if (const int fehler = Kuerzen(nummer, geschrieben)) {
            Scheitern(fehler);
        }
    }
    if (const int fehler = Festschreiben(nummer)) {
        Scheitern(fehler);
    }
    if (const int fehler = DeskriptorSchliessen(std::exchange(nummer, -1))) {
        sicherung.reset(); // the descriptor is gone: the old bytes cannot go back
        Scheitern(fehler);
    }
    if (!nebenname.isEmpty()) {
        if (const int fehler = Ersetzen(nebenname, ziel)) {
            Scheitern(fehler);
        }
        nebenname.clear();
    }
    sicherung.reset();
}

void Dateiersatz::Scheitern(int fehlernummer) {
    const QString text = Dateifehlertext(fehlernummer, pfad, wortlaut);
    Verwerfen();
    throw Fehler(text);
}

void Dateiersatz::Verwerfen() noexcept {
    if (nummer >= 0 && sicherung) {
        // The old bytes go back where they were; their blocks are still the file's, so
        // this needs no new room on the disk.
        if (Positionieren(nummer, 0) == 0 && sicherung->Zurueckgeben(nummer, alteGroesse) == 0) {
            Kuerzen(nummer, alteGroesse);
        }
        Festschreiben(nummer);
    }
    if (nummer >= 0) {
        DeskriptorSchliessen(std::exchange(nummer, -1));
    }
    sicherung.reset(); // takes a copy on the disk with it
    if (!nebenname.isEmpty()) {
        Entfernen(nebenname);
        nebenname.clear();
    }
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt, Wortlaut wortlaut) {
    Dateiersatz datei(pfad, wortlaut);
    datei.Schreiben(inhalt);
    datei.Abschliessen();
}
