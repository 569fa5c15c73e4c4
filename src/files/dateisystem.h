// The few file calls Qt's classes cannot make for us: what a path names before it is
// opened, opening without waiting on a pipe, the error number of each failure, syncing
// to the disk, the file-size limit, a file's identity, and names that are no UTF-8
// (which Qt's own file classes cannot carry), from the command line to the file written
// beside and renamed into place. One branch for POSIX systems, one for Windows; nothing
// else in the program needs either.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// The program's arguments as the system gives them. On POSIX systems a name is bytes:
/// what is no UTF-8 is kept as the code points U+DC80 to U+DCFF (one per byte, a lone
/// surrogate no text holds), so that every function here names the very file again.
/// On Windows, the wide command line.
QStringList Programmargumente(int argc, const char* const* argv);

/// A text for the terminal in UTF-8, with the bytes Programmargumente kept put back:
/// a name in a message reads as it was given.
QByteArray Systembytes(const QString& text);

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

/// Writes all laenge bytes, going on after a signal and after a short write.
/// @return 0, or the error number (ENOSPC for a full disk, EFBIG at the size limit)
int Ausschreiben(int nummer, const char* daten, qint64 laenge);

/// Moves to byte stelle from the start. @return 0, or the error number
int Positionieren(int nummer, qint64 stelle);

/// Cuts the file to laenge bytes. @return 0, or the error number
int Kuerzen(int nummer, qint64 laenge);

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

/// The file a save to pfad replaces: pfad with its symbolic links followed, also to a
/// file that does not exist yet, so that a link stays a link.
QString Verweisziel(const QString& pfad);

/// Creates a new file beside pfad (in its folder, named pfad, a dot and six letters),
/// open for writing; with the permissions of the file at pfad where there is one.
/// @return the descriptor and its name, or -1 with fehlernummer set
int NebendateiAnlegen(const QString& pfad, QString& name, int& fehlernummer);

/// Opens an existing file for reading and writing, without waiting for a pipe.
/// @return the descriptor, or -1 with fehlernummer set
int SchreibendOeffnen(const QString& pfad, int& fehlernummer);

/// Puts the file von in the place of nach in one step. @return 0, or the error number
int Ersetzen(const QString& von, const QString& nach);

/// @return 0, or the error number
int Entfernen(const QString& pfad);

/// Makes the file-size limit (ulimit -f) a write error (EFBIG) instead of the signal
/// that would end the program. Windows has no such limit.
void DateigrenzeAlsFehler();

/// Standard input, output and error pass bytes unchanged, as on Linux: Windows' C library
/// would otherwise write every line end as CR LF and end reading at a Ctrl-Z. For the
/// command-line programs, whose output scripts compare and whose input is a graph file.
void StandardkanaeleUnveraendert();
