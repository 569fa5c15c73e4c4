// Whole-file reading and atomic replacement with the system's error numbers.
#include "dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

// A name the system would cut short at its first NUL names another file than the one chosen.
void NamePruefen(const QString& pfad) {
    if (pfad.contains(QChar(u'\0'))) {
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

class Dateinummer {
public:
    explicit Dateinummer(int nummer) : nummer(nummer) {}
    Dateinummer(const Dateinummer&) = delete;
    Dateinummer& operator=(const Dateinummer&) = delete;
    ~Dateinummer() {
        if (nummer >= 0) {
            ::close(nummer);
        }
    }
    int Nummer() const { return nummer; }
    /// Closes now, so that a failing close can be reported; 0 or the error number.
    int Schliessen() {
        const int n = nummer;
        nummer = -1;
        return ::close(n) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    int nummer;
};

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

QByteArray DateiLesen(const QString& pfad) {
    NamePruefen(pfad);
    Dateinummer datei(::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC));
    if (datei.Nummer() < 0) {
        throw Fehler(Dateifehlertext(errno, pfad));
    }
    QByteArray inhalt;
    constexpr std::size_t Lesepuffer = 65536; // a graph file is read in a few such blocks
    char puffer[Lesepuffer];
    for (;;) {
        const ssize_t gelesen = ::read(datei.Nummer(), puffer, sizeof puffer);
        if (gelesen < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Fehler(Dateifehlertext(errno, pfad));
        }
        if (gelesen == 0) {
            break;
        }
        inhalt.append(puffer, gelesen);
    }
    if (const int fehler = datei.Schliessen()) {
        throw Fehler(Dateifehlertext(fehler, pfad));
    }
    return inhalt;
}

void DateiErsetzen(const QString& pfad, const QByteArray& inhalt) {
    NamePruefen(pfad);
    if (const int hindernis = Schreibhindernis(pfad)) {
        throw Fehler(Dateifehlertext(hindernis, pfad));
    }
    QSaveFile datei(pfad);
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
