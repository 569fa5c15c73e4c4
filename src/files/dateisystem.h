// The few file calls Qt's classes cannot make for us: what a path names before it is
// opened, opening without waiting on a pipe, the error number of each failure, syncing
// to the disk, the file-size limit and a file's identity. One branch for POSIX systems,
// one for Windows; nothing else in the program needs either.
#pragma once

#include <QString>
#include <QtGlobal>

/// What a path names, symbolic links followed.
struct Dateiangaben {
    enum class Art { Fehlt, Ordner, Regulaer, Sonstige };
    Art art = Art::Fehlt;
    qint64 groesse = 0;
    /// The system's error number when art is Fehlt.
    int fehlernummer = 0;
};

Dateiangaben PfadAngaben(const QString& pfad);

/// The file behind an open descriptor.
Dateiangaben OffeneAngaben(int nummer);

/// Opens for reading without waiting for a writer (a pipe) and without making the
/// file a controlling terminal. @return the descriptor, or -1 with fehlernummer set
int LesendOeffnen(const QString& pfad, int& fehlernummer);

/// Reads up to laenge bytes, retrying after a signal. @return the bytes read, or -1
/// with fehlernummer set
qint64 Einlesen(int nummer, char* ziel, qint64 laenge, int& fehlernummer);

/// @return 0, or the error number of a failing close
int DeskriptorSchliessen(int nummer);

/// Whether the file may be written. @return 0, or the error number that forbids it
int Schreibverbot(const QString& pfad);

/// Brings what was written to the disk. @return 0, or the error number; a device that
/// cannot be synced (EINVAL) counts as synced
int Festschreiben(int handle);

/// Whether two paths name the same existing file, however they are spelled (links,
/// "..", another case where the file system ignores it).
bool DieselbeDatei(const QString& a, const QString& b);

/// Whether the open descriptor (0: standard input) is the existing file at pfad.
bool DieselbeDatei(int nummer, const QString& pfad);

/// Makes the file-size limit (ulimit -f) a write error (EFBIG) instead of the signal
/// that would end the program. Windows has no such limit.
void DateigrenzeAlsFehler();
