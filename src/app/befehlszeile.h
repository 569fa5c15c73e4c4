// The command line every Zyklomat program shares: -h/--help and -v/--version,
// options before or after the arguments, "--" ending the options, "-" as an
// argument of its own, and German texts for the help and for a call the program
// cannot follow.
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

/// What a call asks for besides the program's own work.
enum class Aufrufart { Arbeiten, Hilfe, Version };

class Befehlszeile {
public:
    /// @param aufruf the synopsis lines after "Aufruf: ", one per line
    /// @param zweck what the program does, for the help
    Befehlszeile(QString programm, QStringList aufruf, QString zweck);

    /// A file or other argument, for the help.
    void Argument(const QString& name, const QString& beschreibung);
    /// An option; with a wertname it takes a value ("--start BUCHSTABE").
    void Option(const QStringList& namen, const QString& beschreibung,
                const QString& wertname = {});
    /// An option that is accepted but not shown in the help (the toolkit's own).
    void VerborgeneOption(const QString& name, bool mitWert);

    /// Adds -h/--help and -v/--version and parses; called once per command line.
    /// @throws Fehler with one German line for an unknown option, a missing value
    ///         or a value given to an option that takes none.
    Aufrufart Lesen(const QStringList& argumente);
    /// Lesen, and the answer to -h/--help and -v/--version on standard output.
    /// @return the exit status when the call was such a question (0, or schreibfehler
    ///         when the text could not be written); none when the program's work follows.
    /// @throws Fehler as Lesen does.
    std::optional<int> Beantworten(const QStringList& argumente, int schreibfehler);

    bool Gesetzt(const QString& name) const { return parser->isSet(name); }
    /// The last value given to the option.
    QString Wert(const QString& name) const { return parser->value(name); }
    QStringList Werte(const QString& name) const { return parser->values(name); }
    QStringList Argumente() const { return parser->positionalArguments(); }

    QString Hilfetext() const;
    QString Versionstext() const;
    /// "Aufruf: ..." with the synopsis lines, for the end of an error line.
    QString Aufrufzeile() const;

private:
    struct Eintrag {
        QString links;
        QString beschreibung;
    };
    QString Fehlertext(const QStringList& argumente) const;

    // Held by pointer so that a program's command line can be built by a function.
    std::unique_ptr<QCommandLineParser> parser = std::make_unique<QCommandLineParser>();
    QString programm;
    QStringList aufruf;
    QString zweck;
    QList<Eintrag> argumente;
    QList<Eintrag> optionen;
    QStringList wertoptionen;
    QStringList schalter;
};

/// The search --modus names: euler (the default), hamilton, or pfad (Hamilton paths).
struct Suchmodus {
    bool hamilton = false;
    bool nurPfad = false;
};

/// The value of --modus, euler where it is not given.
/// @throws Fehler "Unbekannter Modus '…'" with the call line for any other word.
Suchmodus ModusLesen(const Befehlszeile& befehl);

/// Writes the text to standard output, UTF-8. @return false when that failed.
bool Ausgeben(const QString& text);
/// Writes one line to standard error, UTF-8; a file name in it reads as it was given
/// (see Systembytes).
void Fehlerzeile(const QString& text);

/// A program's work on its command line, as the system gave it (not
/// QCoreApplication::arguments(), which cannot carry a name that is no UTF-8). A failure
/// and running out of memory end it with their German line and status 2.
int Befehlsausfuehrung(int argc, const char* const* argv,
                       const std::function<int(const QStringList&)>& ausfuehren);
