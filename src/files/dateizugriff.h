// Reading a file block by block and replacing one whole, with every failure turned
// into the text the error box shows for the system's error number.
#pragma once

#include "dateisystem.h"
#include "fehler.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <memory>

/// How a failure is worded: the graph file keeps its established texts ("E/A-Fehler 28");
/// pictures and lists say in words what happened.
enum class Wortlaut { Graphdatei, Ausgabe };

/// The error box's text for a system error number met on pfad: "Datei nicht gefunden",
/// "Ungültiger Dateiname" (also when a folder of the path is missing),
/// "Zu viele geöffnete Dateien", "Dateizugriff verweigert", otherwise "E/A-Fehler %d".
/// For an output also "Ordner nicht gefunden: %s", "Kein Platz mehr auf dem Datenträger"
/// and "Datei zu groß für die gesetzte Grenze"; the graph file says "E/A-Fehler %d." with
/// these two reasons on a second line.
QString Dateifehlertext(int fehlernummer, const QString& pfad,
                        Wortlaut wortlaut = Wortlaut::Graphdatei);

/// The refusal's text for a file beyond the bound of hoechstens bytes.
QString DateiZuGross(qint64 hoechstens);

/// The largest file a save rewrites in place (in a folder that takes no new file): its
/// old bytes are copied first, to be put back on a failure.
inline constexpr qint64 GroessteSicherung = 256LL * 1024 * 1024;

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

/// Refuses what a Dateiersatz would refuse at pfad, before anything is asked or written:
/// a device, a pipe or a socket (also behind a symbolic link), a folder, a missing folder,
/// a file that may not be written, an empty name. A question whether to replace the file
/// comes after this, so that nobody is asked about a file that cannot be replaced.
/// @throws Fehler with the text the save would show
void ErsatzPruefen(const QString& pfad, Wortlaut wortlaut = Wortlaut::Graphdatei);

/// A file written piece by piece that takes the place of pfad only when it is finished:
/// until Abschliessen() succeeds, an existing file keeps its content, also when a write
/// fails or the object goes away unfinished (a cancelled save). The new content goes
/// into a temporary file beside pfad that is renamed into place; a symbolic link at pfad
/// stays, and the file it points to is replaced. Only when the folder refuses the
/// temporary file but the file itself may be written is the file rewritten in place; its
/// old bytes (at most GroessteSicherung) are kept meanwhile, in memory up to 16 MB and
/// beyond in the system's temporary folder, and put back on any failure. A folder, a device, a pipe
/// or a socket at pfad (also behind a symbolic link) is refused and never replaced.
class Dateiersatz {
public:
    /// @throws Fehler with the file error's text; nothing is changed then.
    explicit Dateiersatz(const QString& pfad, Wortlaut wortlaut = Wortlaut::Graphdatei);
    Dateiersatz(const Dateiersatz&) = delete;
    Dateiersatz& operator=(const Dateiersatz&) = delete;
    ~Dateiersatz();

    /// @throws Fehler; the old file is whole again then and the new content gone.
    void Schreiben(const char* daten, qint64 laenge);
    void Schreiben(const QByteArray& daten) { Schreiben(daten.constData(), daten.size()); }

    /// Brings the new content to the disk and puts it in place. @throws Fehler as Schreiben
    void Abschliessen();

private:
    struct Sicherung;
    void AnOrtUndStelle(const QString& ziel);
    /// Writes what waits in the buffer. @throws Fehler as Schreiben
    void Leeren();
    [[noreturn]] void Scheitern(int fehlernummer);
    void Verwerfen() noexcept;

    QString pfad;
    Wortlaut wortlaut;
    QString ziel;      ///< the file replaced: pfad with its links followed
    QString nebenname; ///< the new file beside it; empty when rewritten in place
    int nummer = -1;   ///< the descriptor written to; -1 once finished or given up
    std::unique_ptr<Sicherung> sicherung; ///< in place: the old bytes
    /// Small writes (a list's lines) wait here, so that each is no call of the system.
    QByteArray puffer;
    qint64 alteGroesse = 0;
    qint64 geschrieben = 0;
};

/// The whole content at once through a Dateiersatz. @throws Fehler
void DateiErsetzen(const QString& pfad, const QByteArray& inhalt,
                   Wortlaut wortlaut = Wortlaut::Graphdatei);
