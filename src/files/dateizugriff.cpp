// Bounded reading and atomic replacement with the system's error numbers.
#include "dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IstOrdner(const QString& pfad) {
    struct stat angaben {};
    return ::stat(QFile::encodeName(pfad).constData(), &angaben) == 0 && S_ISDIR(angaben.st_mode);
}

// The system reports a missing file and a missing folder alike; the box tells them apart.
bool OrdnerFehlt(const QString& pfad) {
    return !IstOrdner(QFileInfo(pfad).absolutePath());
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

// QSaveFile refuses a directory or an unwritable file without a system call,
// so ask the system first and name the cause by its number.
int Schreibhindernis(const QString& pfad) {
    const QByteArray name = QFile::encodeName(pfad);
    struct stat angaben {};
    if (::stat(name.constData(), &angaben) != 0) {
        return errno == ENOENT && !OrdnerFehlt(pfad) ? 0 : errno;
    }
    if (S_ISDIR(angaben.st_mode)) {
        return EISDIR;
    }
    return ::access(name.constData(), W_OK) == 0 ? 0 : errno;
}

} // namespace

QString DateiZuGross(qint64 hoechstens) {
    return QStringLiteral("Datei zu groß (mehr als %1 MB)").arg(hoechstens / (1024LL * 1024));
}

namespace {

// What a path names, before anything is opened: opening a pipe would wait for a
// writer, and opening a device may already do something.
void LesbarkeitPruefen(const struct stat& angaben, qint64 hoechstens, const QString& pfad) {
    if (S_ISDIR(angaben.st_mode)) {
        throw Fehler(Dateifehlertext(EISDIR, pfad));
    }
    if (!S_ISREG(angaben.st_mode)) {
        throw Fehler(QStringLiteral("Keine reguläre Datei"));
    }
    if (angaben.st_size > hoechstens) {
        throw Fehler(DateiZuGross(hoechstens));
    }
}

} // namespace

QString Dateifehlertext(int fehlernummer, const QString& pfad) {
    switch (fehlernummer) {
    case ENOENT:
        return OrdnerFehlt(pfad) ? QStringLiteral("Ungültiger Dateiname")
                                 : QStringLiteral("Datei nicht gefunden");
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
    default:
        return QStringLiteral("E/A-Fehler %1").arg(fehlernummer);
    }
}

Lesedatei::Lesedatei(const QString& pfad, qint64 hoechstens) : pfad(pfad), hoechstens(hoechstens) {
    NamePruefen(pfad);
    const QByteArray name = QFile::encodeName(pfad);
    struct stat angaben {};
    if (::stat(name.constData(), &angaben) != 0) {
        throw Fehler(Dateifehlertext(errno, pfad));
    }
    LesbarkeitPruefen(angaben, hoechstens, pfad);
    // Without blocking, in case the name was swapped for a pipe in the meantime;
    // what was opened is checked again.
    nummer = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (nummer < 0) {
        throw Fehler(Dateifehlertext(errno, pfad));
    }
    if (::fstat(nummer, &angaben) != 0) {
        const int fehler = errno;
        ::close(nummer);
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
    try {
        LesbarkeitPruefen(angaben, hoechstens, pfad);
    } catch (...) {
        ::close(nummer);
        throw;
    }
}

Lesedatei::~Lesedatei() {
    if (nummer >= 0) {
        ::close(nummer);
    }
}

QByteArray Lesedatei::Block() {
    constexpr qsizetype Blockgroesse = 65536; // a graph file comes in a few such blocks
    QByteArray block(Blockgroesse, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(nummer, block.data(), static_cast<size_t>(block.size()));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Fehler(Dateifehlertext(errno, pfad));
        }
        gelesen += n;
        // A file may grow while it is read, and some report no size at all.
        if (gelesen > hoechstens) {
            throw Fehler(DateiZuGross(hoechstens));
        }
        block.truncate(n);
        return block;
    }
}

void Lesedatei::Schliessen() {
    const int n = nummer;
    nummer = -1;
    if (::close(n) != 0 && errno != EINTR) {
        throw Fehler(Dateifehlertext(errno, pfad));
    }
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt) {
    NamePruefen(pfad);
    if (const int hindernis = Schreibhindernis(pfad)) {
        throw Fehler(Dateifehlertext(hindernis, pfad));
    }
    QSaveFile datei(pfad);
    // A folder that refuses the temporary file (EACCES) may still hold a file that can
    // be written: then the file is rewritten in place.
    datei.setDirectWriteFallback(true);
    errno = 0;
    if (!datei.open(QIODevice::WriteOnly)) {
        throw Fehler(Dateifehlertext(LetzteFehlernummer(), pfad));
    }
    // QSaveFile's commit() renames the temporary file into place even when the
    // buffered rest could not be written (seen with a full disk or the file size
    // limit), so flush and sync here and give up on the first failure.
    errno = 0;
    if (datei.write(inhalt) != inhalt.size() || !datei.flush() ||
        (::fsync(datei.handle()) != 0 && errno != EINVAL)) {
        const int fehler = LetzteFehlernummer();
        datei.cancelWriting();
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
    errno = 0;
    if (!datei.commit()) {
        throw Fehler(Dateifehlertext(LetzteFehlernummer(), pfad));
    }
}

void DateigrenzeAlsFehler() {
    std::signal(SIGXFSZ, SIG_IGN);
}
