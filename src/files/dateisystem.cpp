// POSIX and Windows file calls with the C library's error numbers on both, so that
// one table of German messages serves every platform.
#include "dateisystem.h"

#include "systemnamen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <string>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
// after windows.h, which it needs
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The six letters that make a file beside another one a name of its own.
QString Zufallsendung() {
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The array's size includes the closing zero byte; without the subtraction that byte could be
    // drawn into a name. 62 characters remain, with indexes 0 to 61.
    constexpr int Auswahl = sizeof(zeichen) - 1;
    constexpr int Laenge = 6;
    QString endung(QLatin1Char('.'));
    for (int i = 0; i < Laenge; ++i) {
        endung += QLatin1Char(zeichen[QRandomGenerator::global()->bounded(Auswahl)]);
    }
    return endung;
}

// Tries names beside pfad until one is new; oeffnen creates one or gives -1 with errno.
template <typename Oeffnen>
int NebenAnlegen(const QString& pfad, QString& name, int& fehlernummer, Oeffnen oeffnen) {
    constexpr int Versuche = 100;
    for (int versuch = 0; versuch < Versuche; ++versuch) {
        const QString kandidat = pfad + Zufallsendung();
        const int nummer = oeffnen(kandidat);
        if (nummer >= 0) {
            name = kandidat;
            fehlernummer = 0;
            return nummer;
        }
        // Only a name already taken is worth another draw; other errors end the loop at once.
        // After 100 taken names the caller gets EEXIST.
        if (errno != EEXIST) {
            break;
        }
    }
    fehlernummer = errno;
    return -1;
}

#ifdef Q_OS_WIN
using Angaben = struct _stat64;

Dateiangaben Umgesetzt(const Angaben& a) {
    Dateiangaben angaben;
    // The file type is one value within the mode, not a set of separate flags, so it is masked out
    // and compared as a whole.
    const unsigned art = a.st_mode & _S_IFMT;
    angaben.art = art == _S_IFDIR   ? Dateiangaben::Art::Ordner
                  : art == _S_IFREG ? Dateiangaben::Art::Regulaer
                                    : Dateiangaben::Art::Sonstige;
    angaben.groesse = a.st_size;
    return angaben;
}
#else
using Angaben = struct stat;

Dateiangaben Umgesetzt(const Angaben& a) {
    Dateiangaben angaben;
    angaben.art = S_ISDIR(a.st_mode)   ? Dateiangaben::Art::Ordner
                  : S_ISREG(a.st_mode) ? Dateiangaben::Art::Regulaer
                                       : Dateiangaben::Art::Sonstige;
    angaben.groesse = a.st_size;
    return angaben;
}
#endif

// Turns a failed query into a result that carries the error number, with the other fields at their
// defaults.
Dateiangaben Fehlend(int fehlernummer) {
    Dateiangaben angaben;
    angaben.fehlernummer = fehlernummer;
    return angaben;
}

} // namespace

#ifdef Q_OS_WIN

Dateiangaben PfadAngaben(const QString& pfad) {
    // A reserved name is a device in every folder, which _wstat64 calls missing: loading
    // would read the device, and saving would try to put a file in its place.
    if (Geraetename(QFileInfo(pfad).fileName())) {
        Dateiangaben angaben;
        angaben.art = Dateiangaben::Art::Sonstige;
        return angaben;
    }
    Angaben a{};
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    return _wstat64(name.c_str(), &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

// Asks the open descriptor instead of a path, so the answer stays about the opened file even if
// its name now leads elsewhere.
Dateiangaben OffeneAngaben(int nummer) {
    Angaben a{};
    return _fstat64(nummer, &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

int LesendOeffnen(const QString& pfad, int& fehlernummer) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    // Binary mode keeps carriage returns and a Ctrl-Z byte as they are, so the bytes read agree
    // with the file's size. _O_NOINHERIT keeps the descriptor out of child processes.
    const int nummer = _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

qint64 Einlesen(int nummer, char* ziel, qint64 laenge, int& fehlernummer) {
    // _read returns an int, so one call asks for at most 1 GiB: a request for 3 GiB needs at least
    // three calls. Fewer bytes than asked for is therefore no sign of the end; 0 is.
    const int n = _read(nummer, ziel, static_cast<unsigned>(qMin<qint64>(laenge, 1 << 30)));
    fehlernummer = n < 0 ? errno : 0;
    return n;
}

int DeskriptorSchliessen(int nummer) {
    return _close(nummer) == 0 ? 0 : errno;
}

namespace {

// One write of at most laenge bytes. @return the bytes written, or -1 with fehlernummer set
qint64 Teilschreiben(int nummer, const char* daten, qint64 laenge, int& fehlernummer) {
    const int n = _write(nummer, daten, static_cast<unsigned>(qMin<qint64>(laenge, 1 << 30)));
    fehlernummer = n < 0 ? errno : 0;
    return n;
}

} // namespace

int Positionieren(int nummer, qint64 stelle) {
    // The call returns the new position, so every result from 0 upwards is a success and becomes 0
    // here.
    return _lseeki64(nummer, stelle, SEEK_SET) < 0 ? errno : 0;
}

int Kuerzen(int nummer, qint64 laenge) {
    // Unlike its neighbours, _chsize_s returns the error number itself, so errno is not consulted.
    return _chsize_s(nummer, laenge);
}

int Schreibverbot(const QString& pfad) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    constexpr int Schreiben = 2;
    // 0 means that writing is not forbidden. On Windows this call looks at the read-only
    // attribute, not at access lists, so a later open can still fail with EACCES.
    return _waccess(name.c_str(), Schreiben) == 0 ? 0 : errno;
}

int Festschreiben(int handle) {
    if (handle < 0) {
        return 0; // opened by Qt through the system's own handle; its commit flushes that
    }
    return _commit(handle) == 0 || errno == EINVAL ? 0 : errno;
}

namespace {

// A file's identity: its volume and its index there, whatever names lead to it.
struct Kennung {
    DWORD volume = 0;
    DWORD hoch = 0;
    DWORD tief = 0;
    bool operator==(const Kennung& k) const {
        return volume == k.volume && hoch == k.hoch && tief == k.tief;
    }
};

bool KennungLesen(HANDLE handle, Kennung& kennung) {
    BY_HANDLE_FILE_INFORMATION angaben{};
    // Accepts an invalid handle, so callers can pass on the result of an open unchecked; kennung
    // is left untouched on failure.
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &angaben)) {
        return false;
    }
    kennung = {angaben.dwVolumeSerialNumber, angaben.nFileIndexHigh, angaben.nFileIndexLow};
    return true;
}

// Holds the file open just long enough to read its identity. FILE_FLAG_BACKUP_SEMANTICS lets
// CreateFileW open folders too, and links are followed, so a link and its target give the same
// Kennung.
bool PfadKennung(const QString& pfad, Kennung& kennung) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    // No access asked for, so that a file open elsewhere can still be named.
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const bool gelesen = KennungLesen(handle, kennung);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
    }
    return gelesen;
}

// The C library's number for what Windows reported.
int Fehlernummer(DWORD fehler) {
    // Maps groups of Windows codes to one number each: a file held or locked by another program
    // counts as access denied, and whatever is not listed becomes a general I/O error.
    switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    default:
        return EIO;
    }
}

} // namespace

QStringList Programmargumente(int argc, const char* const* argv) {
    // The narrow argv holds the code page's letters only; the wide line holds every name.
    // Where the toolkit took its own options out of argv the two differ, and argv is all
    // there is.
    int anzahl = 0;
    LPWSTR* woerter = CommandLineToArgvW(GetCommandLineW(), &anzahl);
    const bool breit = woerter != nullptr && anzahl == argc;
    QStringList liste;
    for (int i = 0; i < argc; ++i) {
        liste.append(breit ? QString::fromWCharArray(woerter[i]) : QString::fromLocal8Bit(argv[i]));
    }
    // The words are one block that CommandLineToArgvW allocated, to be released only after the
    // loop has copied them; LocalFree accepts null.
    LocalFree(woerter);
    return liste;
}

QByteArray Systembytes(const QString& text) {
    return text.toUtf8();
}

bool DieselbeDatei(const QString& a, const QString& b) {
    Kennung x;
    Kennung y;
    // A path that cannot be opened gives false, so false does not prove that two different files
    // exist.
    return PfadKennung(a, x) && PfadKennung(b, y) && x == y;
}

bool DieselbeDatei(int nummer, const QString& pfad) {
    Kennung x;
    Kennung y;
    // The handle is only borrowed: the descriptor still owns it, so it must not be closed here.
    return KennungLesen(reinterpret_cast<HANDLE>(_get_osfhandle(nummer)), x) &&
           PfadKennung(pfad, y) && x == y;
}

QString Verweisziel(const QString& pfad) {
    QFileInfo ziel(pfad);
    constexpr int Tiefste = 40;
    // Follows a chain of links to its last target. The bound ends a circle of links, in which case
    // the name reached by then is returned.
    for (int tiefe = 0; tiefe < Tiefste && ziel.isSymLink(); ++tiefe) {
        ziel.setFile(ziel.symLinkTarget());
    }
    return ziel.filePath();
}

int NebendateiAnlegen(const QString& pfad, QString& name, int& fehlernummer) {
    return NebenAnlegen(pfad, name, fehlernummer, [](const QString& kandidat) {
        const std::wstring w = QDir::toNativeSeparators(kandidat).toStdWString();
        // _O_EXCL makes the call fail with EEXIST when the name is taken, which is what
        // NebenAnlegen needs for its next try; without it an existing file would be opened.
        return _wopen(w.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                      _S_IREAD | _S_IWRITE);
    });
}

int SchreibendOeffnen(const QString& pfad, int& fehlernummer) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    const int nummer = _wopen(name.c_str(), _O_RDWR | _O_BINARY | _O_NOINHERIT);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

int Ersetzen(const QString& von, const QString& nach) {
    const std::wstring a = QDir::toNativeSeparators(von).toStdWString();
    const std::wstring b = QDir::toNativeSeparators(nach).toStdWString();
    // Without MOVEFILE_COPY_ALLOWED a move to another volume fails instead of turning into a copy.
    // MOVEFILE_WRITE_THROUGH holds the return back until the move has reached the disk.
    return MoveFileExW(a.c_str(), b.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
               ? 0
               : Fehlernummer(GetLastError());
}

int Entfernen(const QString& pfad) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    return _wremove(name.c_str()) == 0 ? 0 : errno;
}

void DateigrenzeAlsFehler() {}

void StandardkanaeleUnveraendert() {
    for (std::FILE* kanal : {stdin, stdout, stderr}) {
        // In text mode the C library would write each line feed as carriage return and line feed,
        // and take Ctrl-Z as the end of the input.
        _setmode(_fileno(kanal), _O_BINARY);
    }
}

#else

namespace {

// The name the system knows the file by.
QByteArray Nativ(const QString& pfad) {
    // A name that carries raw bytes must go back to those bytes, or the system would look for
    // another file. The calls below that take a path get it through here.
    return HatRohbytes(pfad) ? BytesAusName(pfad) : QFile::encodeName(pfad);
}

} // namespace

QStringList Programmargumente(int argc, const char* const* argv) {
    QStringList liste;
    liste.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        liste.append(NameAusBytes(QByteArray(argv[i])));
    }
    return liste;
}

QByteArray Systembytes(const QString& text) {
    return BytesAusName(text);
}

Dateiangaben PfadAngaben(const QString& pfad) {
    Angaben a{};
    // stat follows links: a link to a folder counts as a folder, and a link whose target is gone
    // reports ENOENT.
    return ::stat(Nativ(pfad).constData(), &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

Dateiangaben OffeneAngaben(int nummer) {
    Angaben a{};
    return ::fstat(nummer, &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

int LesendOeffnen(const QString& pfad, int& fehlernummer) {
    // O_NONBLOCK keeps the open from waiting for a writer when the path is a named pipe; O_NOCTTY
    // keeps a terminal from becoming the controlling one.
    const int nummer =
        ::open(Nativ(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

qint64 Einlesen(int nummer, char* ziel, qint64 laenge, int& fehlernummer) {
    for (;;) {
        const ssize_t n = ::read(nummer, ziel, static_cast<size_t>(laenge));
        // A signal arrived before any byte was read, so repeating the call loses nothing. A result
        // of 0 is the end of the file and leaves fehlernummer at 0.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        fehlernummer = n < 0 ? errno : 0;
        return n;
    }
}

int DeskriptorSchliessen(int nummer) {
    // After EINTR the descriptor is gone on Linux; closing again could hit another one.
    return ::close(nummer) == 0 || errno == EINTR ? 0 : errno;
}

namespace {

// One write of at most laenge bytes, retried after a signal. @return the bytes written,
// or -1 with fehlernummer set
qint64 Teilschreiben(int nummer, const char* daten, qint64 laenge, int& fehlernummer) {
    for (;;) {
        const ssize_t n = ::write(nummer, daten, static_cast<size_t>(laenge));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        fehlernummer = n < 0 ? errno : 0;
        return n;
    }
}

} // namespace

int Positionieren(int nummer, qint64 stelle) {
    return ::lseek(nummer, static_cast<off_t>(stelle), SEEK_SET) < 0 ? errno : 0;
}

int Kuerzen(int nummer, qint64 laenge) {
    // A signal may interrupt the call; repeating it is harmless, since the length asked for is
    // absolute.
    while (::ftruncate(nummer, static_cast<off_t>(laenge)) != 0) {
        if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

int Schreibverbot(const QString& pfad) {
    // access checks with the real user's rights, not the effective ones.
    return ::access(Nativ(pfad).constData(), W_OK) == 0 ? 0 : errno;
}

int Festschreiben(int handle) {
    // EINVAL comes from descriptors that cannot be synchronised, such as pipes, and counts as
    // done; errors such as EIO or ENOSPC reach the caller.
    return ::fsync(handle) == 0 || errno == EINVAL ? 0 : errno;
}

bool DieselbeDatei(const QString& a, const QString& b) {
    Angaben x{};
    Angaben y{};
    // An inode number is unique only within its device, so both must agree: inode 12 on two disks
    // is two files. Hard links and symbolic links to one file compare as equal.
    return ::stat(Nativ(a).constData(), &x) == 0 && ::stat(Nativ(b).constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

bool DieselbeDatei(int nummer, const QString& pfad) {
    Angaben x{};
    Angaben y{};
    // Tells whether the path still leads to the file that was opened, for example after another
    // program has put a new one in its place.
    return ::fstat(nummer, &x) == 0 && ::stat(Nativ(pfad).constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

QString Verweisziel(const QString& pfad) {
    // Follows the links by hand, so that a link whose target does not exist yet still gives the
    // target's name. Only the last part of the path is resolved; folders that are links stay as
    // written.
    QByteArray ziel = Nativ(pfad);
    constexpr int Tiefste = 40; // as the system's own limit on a path's links
    for (int tiefe = 0; tiefe < Tiefste; ++tiefe) {
        Angaben a{};
        if (::lstat(ziel.constData(), &a) != 0 || !S_ISLNK(a.st_mode)) {
            break;
        }
        QByteArray verweis(PATH_MAX, Qt::Uninitialized);
        const ssize_t laenge = ::readlink(ziel.constData(), verweis.data(), PATH_MAX);
        if (laenge <= 0) {
            break;
        }
        // readlink adds no closing zero and reports only the length; the rest of the buffer is
        // uninitialised and must be cut off.
        verweis.truncate(laenge);
        const qsizetype strich = ziel.lastIndexOf('/');
        // A relative target counts from the link's own folder: "/a/b/link" pointing to "../c"
        // becomes "/a/b/../c". An absolute target, or a link named without a slash, is replaced as
        // a whole.
        ziel = verweis.startsWith('/') || strich < 0 ? verweis : ziel.left(strich + 1) + verweis;
    }
    return NameAusBytes(ziel);
}

int NebendateiAnlegen(const QString& pfad, QString& name, int& fehlernummer) {
    constexpr mode_t NurSelbst = 0600;
    constexpr mode_t Jeder = 0666; // less the umask, as for any new file
    // Keeps the permission, set-id and sticky bits and drops the file type: 0100644 becomes 0644,
    // the form fchmod takes.
    constexpr mode_t Rechte = 07777;
    Angaben alt{};
    const bool gibtEs = ::stat(Nativ(pfad).constData(), &alt) == 0;
    // Until it has the old file's permissions, nobody else may read it.
    const int nummer = NebenAnlegen(pfad, name, fehlernummer, [gibtEs](const QString& kandidat) {
        return ::open(Nativ(kandidat).constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                      gibtEs ? NurSelbst : Jeder);
    });
    // The umask cuts the mode given to open but not the one given to fchmod, so an old file with
    // 0664 passes on exactly 0664 even under umask 022.
    if (nummer >= 0 && gibtEs) {
        ::fchmod(nummer, alt.st_mode & Rechte);
    }
    return nummer;
}

int SchreibendOeffnen(const QString& pfad, int& fehlernummer) {
    // Neither O_CREAT nor O_TRUNC is given: a missing file is an error, and the old contents stay
    // until the caller overwrites or shortens them.
    const int nummer = ::open(Nativ(pfad).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

int Ersetzen(const QString& von, const QString& nach) {
    // Within one file system rename replaces the target in a single step, so other programs see
    // either the old file or the new one. Across file systems it fails with EXDEV.
    return ::rename(Nativ(von).constData(), Nativ(nach).constData()) == 0 ? 0 : errno;
}

int Entfernen(const QString& pfad) {
    return ::unlink(Nativ(pfad).constData()) == 0 ? 0 : errno;
}

void DateigrenzeAlsFehler() {
    // By default this signal ends the process when a write exceeds the file size limit. Ignored,
    // it lets write fail with EFBIG, which Teilschreiben reports like other errors.
    std::signal(SIGXFSZ, SIG_IGN);
}

void StandardkanaeleUnveraendert() {}

#endif

// One write may take only part of the data: if 6 of 10 bytes go out, the next round starts at byte
// 6 with 4 left. A length of 0 succeeds without a call; after an error, the bytes already written
// stay in the file.
int Ausschreiben(int nummer, const char* daten, qint64 laenge) {
    while (laenge > 0) {
        int fehler = 0;
        const qint64 n = Teilschreiben(nummer, daten, laenge, fehler);
        // A write that takes nothing would repeat forever, and it sets no error number, so it is
        // reported as EIO.
        if (n <= 0) {
            return n < 0 ? fehler : EIO;
        }
        daten += n;
        laenge -= n;
    }
    return 0;
}
