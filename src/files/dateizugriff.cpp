// Bounded reading and safe replacement on Qt's file classes; what they cannot tell
// (a path's kind, error numbers, syncing) comes from the platform seam.
#include "dateizugriff.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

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

// Qt's own calls leave the error number in errno; some of its refusals set none.
int LetzteFehlernummer() {
    return errno != 0 ? errno : EIO;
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
// (QSaveFile renames over what a link points to), so it is refused rather than written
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
    const QString nummer = QStringLiteral("E/A-Fehler %1").arg(fehlernummer);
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

Dateiersatz::Dateiersatz(const QString& pfad, Wortlaut wortlaut) : pfad(pfad), wortlaut(wortlaut) {
    ErsatzPruefen(pfad, wortlaut);
    neu = std::make_unique<QSaveFile>(pfad);
    errno = 0;
    if (neu->open(QIODevice::WriteOnly)) {
        return;
    }
    const int fehler = LetzteFehlernummer();
    neu.reset();
    if (!OrdnerVerweigert(fehler) || !QFileInfo(pfad).isFile()) {
        throw Fehler(Dateifehlertext(fehler, pfad, wortlaut));
    }
    // The file itself may be written (ZielPruefen): rewrite it in place, with its old
    // bytes at hand until the new ones are safely on the disk.
    vorOrt = std::make_unique<QFile>(pfad);
    errno = 0;
    // Unbuffered: a failed write must not leave bytes behind that a later write would
    // push out before the old ones.
    if (!vorOrt->open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        const int oeffnen = LetzteFehlernummer();
        vorOrt.reset();
        throw Fehler(Dateifehlertext(oeffnen, pfad, wortlaut));
    }
    alterInhalt = vorOrt->readAll();
    if (alterInhalt.size() != vorOrt->size() || !vorOrt->seek(0)) {
        const int lesen = LetzteFehlernummer();
        vorOrt.reset();
        throw Fehler(Dateifehlertext(lesen, pfad, wortlaut));
    }
}

Dateiersatz::~Dateiersatz() {
    Verwerfen();
}

void Dateiersatz::Schreiben(const char* daten, qint64 laenge) {
    QFileDevice* ziel = neu ? static_cast<QFileDevice*>(neu.get()) : vorOrt.get();
    if (ziel == nullptr) {
        Scheitern(EIO); // given up after an earlier failure
    }
    errno = 0;
    if (ziel->write(daten, laenge) != laenge) {
        Scheitern(LetzteFehlernummer());
    }
    geschrieben += laenge;
}

void Dateiersatz::Abschliessen() {
    QFileDevice* ziel = neu ? static_cast<QFileDevice*>(neu.get()) : vorOrt.get();
    if (ziel == nullptr) {
        Scheitern(EIO);
    }
    // QSaveFile's commit() renames the temporary file into place even when the
    // buffered rest could not be written (seen with a full disk or the file size
    // limit), so flush and sync here and give up on the first failure.
    errno = 0;
    if (!ziel->flush()) {
        Scheitern(LetzteFehlernummer());
    }
    if (vorOrt && !vorOrt->resize(geschrieben)) {
        Scheitern(LetzteFehlernummer());
    }
    if (const int fehler = Festschreiben(ziel->handle())) {
        Scheitern(fehler);
    }
    if (neu) {
        errno = 0;
        const bool gelungen = neu->commit();
        const int fehler = LetzteFehlernummer();
        neu.reset();
        if (!gelungen) {
            throw Fehler(Dateifehlertext(fehler, pfad, wortlaut));
        }
    }
    vorOrt.reset();
    alterInhalt.clear();
}

void Dateiersatz::Scheitern(int fehlernummer) {
    const QString text = Dateifehlertext(fehlernummer, pfad, wortlaut);
    Verwerfen();
    throw Fehler(text);
}

void Dateiersatz::Verwerfen() noexcept {
    if (neu) {
        neu->cancelWriting();
        neu.reset(); // takes the temporary file with it
    }
    if (vorOrt) {
        // The old bytes go back where they were; their blocks are still the file's, so
        // this needs no new room on the disk.
        vorOrt->seek(0);
        vorOrt->write(alterInhalt);
        vorOrt->flush();
        vorOrt->resize(alterInhalt.size());
        Festschreiben(vorOrt->handle());
        vorOrt.reset();
    }
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt, Wortlaut wortlaut) {
    Dateiersatz datei(pfad, wortlaut);
    datei.Schreiben(inhalt);
    datei.Abschliessen();
}
