// POSIX and Windows file calls with the C library's error numbers on both, so that
// one table of German messages serves every platform.
#include "dateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <string>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
using Angaben = struct _stat64;

Dateiangaben Umgesetzt(const Angaben& a) {
    Dateiangaben angaben;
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

Dateiangaben Fehlend(int fehlernummer) {
    Dateiangaben angaben;
    angaben.fehlernummer = fehlernummer;
    return angaben;
}

} // namespace

#ifdef Q_OS_WIN

Dateiangaben PfadAngaben(const QString& pfad) {
    Angaben a{};
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    return _wstat64(name.c_str(), &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

Dateiangaben OffeneAngaben(int nummer) {
    Angaben a{};
    return _fstat64(nummer, &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

int LesendOeffnen(const QString& pfad, int& fehlernummer) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    const int nummer = _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

qint64 Einlesen(int nummer, char* ziel, qint64 laenge, int& fehlernummer) {
    const int n = _read(nummer, ziel, static_cast<unsigned>(qMin<qint64>(laenge, 1 << 30)));
    fehlernummer = n < 0 ? errno : 0;
    return n;
}

int DeskriptorSchliessen(int nummer) {
    return _close(nummer) == 0 ? 0 : errno;
}

int Schreibverbot(const QString& pfad) {
    const std::wstring name = QDir::toNativeSeparators(pfad).toStdWString();
    constexpr int Schreiben = 2;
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
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &angaben)) {
        return false;
    }
    kennung = {angaben.dwVolumeSerialNumber, angaben.nFileIndexHigh, angaben.nFileIndexLow};
    return true;
}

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

} // namespace

bool DieselbeDatei(const QString& a, const QString& b) {
    Kennung x;
    Kennung y;
    return PfadKennung(a, x) && PfadKennung(b, y) && x == y;
}

bool DieselbeDatei(int nummer, const QString& pfad) {
    Kennung x;
    Kennung y;
    return KennungLesen(reinterpret_cast<HANDLE>(_get_osfhandle(nummer)), x) &&
           PfadKennung(pfad, y) && x == y;
}

void DateigrenzeAlsFehler() {}

#else

Dateiangaben PfadAngaben(const QString& pfad) {
    Angaben a{};
    return ::stat(QFile::encodeName(pfad).constData(), &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

Dateiangaben OffeneAngaben(int nummer) {
    Angaben a{};
    return ::fstat(nummer, &a) == 0 ? Umgesetzt(a) : Fehlend(errno);
}

int LesendOeffnen(const QString& pfad, int& fehlernummer) {
    const int nummer =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    fehlernummer = nummer < 0 ? errno : 0;
    return nummer;
}

qint64 Einlesen(int nummer, char* ziel, qint64 laenge, int& fehlernummer) {
    for (;;) {
        const ssize_t n = ::read(nummer, ziel, static_cast<size_t>(laenge));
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

int Schreibverbot(const QString& pfad) {
    return ::access(QFile::encodeName(pfad).constData(), W_OK) == 0 ? 0 : errno;
}

int Festschreiben(int handle) {
    return ::fsync(handle) == 0 || errno == EINVAL ? 0 : errno;
}

bool DieselbeDatei(const QString& a, const QString& b) {
    Angaben x{};
    Angaben y{};
    return ::stat(QFile::encodeName(a).constData(), &x) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

bool DieselbeDatei(int nummer, const QString& pfad) {
    Angaben x{};
    Angaben y{};
    return ::fstat(nummer, &x) == 0 && ::stat(QFile::encodeName(pfad).constData(), &y) == 0 &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

void DateigrenzeAlsFehler() {
    std::signal(SIGXFSZ, SIG_IGN);
}

#endif
