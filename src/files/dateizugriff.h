// Reading a file block by block and replacing one whole, with every failure turned
// into the text the error box shows for the system's error number.
#pragma once

#include "fehler.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

/// The error box's text for a system error number met on pfad: "Datei nicht gefunden",
/// "Ungültiger Dateiname" (also when a folder of the path is missing),
/// "Zu viele geöffnete Dateien", "Dateizugriff verweigert", otherwise "E/A-Fehler %d".
QString Dateifehlertext(int fehlernummer, const QString& pfad);

/// The refusal's text for a file beyond the bound of hoechstens bytes.
QString DateiZuGross(qint64 hoechstens);

/// A file opened for reading, checked before its first byte is read: a pipe, a device or
/// a socket ("Keine reguläre Datei"), a folder ("Dateizugriff verweigert") and a file
/// larger than the bound ("Datei zu groß (mehr als %d MB)") are refused without waiting
/// on them. Closed when it goes out of scope.
class Lesedatei {
public:
    /// @throws Fehler with the file error's or the refusal's text.
    Lesedatei(const QString& pfad, qint64 hoechstens);
    Lesedatei(const Lesedatei&) = delete;
    Lesedatei& operator=(const Lesedatei&) = delete;
    ~Lesedatei();

    /// The next bytes of the file, empty at its end.
    /// @throws Fehler on a read error, or when the file has grown beyond the bound.
    QByteArray Block();

    /// Closes now, so that a failing close is reported. @throws Fehler
    void Schliessen();

private:
    QString pfad;
    int nummer = -1;
    qint64 hoechstens = 0;
    qint64 gelesen = 0;
};

/// Writes the bytes into a temporary file beside pfad and renames it into place,
/// so that an existing file is either replaced whole or left as it was. Only when
/// the folder refuses the temporary file but the file itself may be written is the
/// file rewritten in place, as a plain rewrite would; a failed write is reported then too.
/// @throws Fehler with the file error's text; no temporary file is left behind.
void DateiErsetzen(const QString& pfad, const QByteArray& inhalt);

/// Makes the file size limit (ulimit -f) a write error instead of the signal that
/// would end the program, so that a save beyond it reports "E/A-Fehler 27".
void DateigrenzeAlsFehler();
