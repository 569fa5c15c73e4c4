// Parsing with QCommandLineParser, whose own failure texts are English: the
// failure is found again in the arguments and told in German.
#include "befehlszeile.h"

#include "dateisystem.h"
#include "fehler.h"
#include "textformen.h"

#include <cstdio>
#include <new>

namespace {

// Option and VerborgeneOption register an option with the parser and also note its names in
// wertoptionen or schalter, from which Fehlertext later works out why a parse failed. Lesen adds
// help and version, parses, and throws a Fehler if that does not succeed; Beantworten builds on it
// and prints the answer itself. The help is put together from what Argument and Option collected,
// so registration comes before Lesen and reading values after it. Befehlsausfuehrung is the outer
// frame that turns a thrown Fehler into an error line and status 2.
const QString HilfeName = QStringLiteral("help");
const QString VersionName = QStringLiteral("version");

// "--start=C" names "start", "-h" names "h".
QString Optionsname(const QString& argument) {
    // Anything not starting with "--" loses one character, so callers test IstOption first; a
    // plain word would lose its first letter.
    const int striche = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(striche).section(QLatin1Char('='), 0, 0);
}

// The length test keeps a lone "-" an argument; "-5" counts as an option.
bool IstOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

QString Spalten(const QString& links, const QString& rechts) {
    constexpr int Breite = 22;
    QString zeile = QStringLiteral("  ") + links;
    // Pads the left part to 22 columns, indent included: "-h, --help" has 12 characters with its
    // indent, so 10 blanks follow. From 22 characters on, two blanks separate the texts and the
    // right one shifts.
    zeile += zeile.size() < Breite ? QString(Breite - zeile.size(), QLatin1Char(' '))
                                   : QStringLiteral("  ");
    return zeile + rechts + QLatin1Char('\n');
}

} // namespace

Befehlszeile::Befehlszeile(QString programm, QStringList aufruf, QString zweck)
    : programm(std::move(programm)), aufruf(std::move(aufruf)), zweck(std::move(zweck)) {
    // Single-dash words are names of their own, as the toolkit's "-platform" is.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
}

void Befehlszeile::Argument(const QString& name, const QString& beschreibung) {
    argumente.append({name, beschreibung});
}

void Befehlszeile::Option(const QStringList& namen, const QString& beschreibung,
                          const QString& wertname) {
    parser->addOption(QCommandLineOption(namen, beschreibung, wertname));
    QStringList geschrieben;
    for (const QString& name : namen) {
        geschrieben.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    QString links = geschrieben.join(QStringLiteral(", "));
    if (!wertname.isEmpty()) {
        links += QLatin1Char(' ') + wertname;
    }
    optionen.append({links, beschreibung});
    (wertname.isEmpty() ? schalter : wertoptionen).append(namen);
}

void Befehlszeile::VerborgeneOption(const QString& name, bool mitWert) {
    // The value name is what makes the parser expect a value; its wording is not shown, as the
    // option stays out of optionen too.
    QCommandLineOption option(name, QString(), mitWert ? QStringLiteral("WERT") : QString());
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser->addOption(option);
    (mitWert ? wertoptionen : schalter).append(name);
}

Aufrufart Befehlszeile::Lesen(const QStringList& argumente) {
    // Added last, so the help lists both below the program's own options; a second call would list
    // them twice.
    Option({QStringLiteral("h"), HilfeName}, QStringLiteral("diese Hilfe zeigen"));
    Option({QStringLiteral("v"), VersionName}, QStringLiteral("die Version zeigen"));
    // parse() reports failure by its result, where process() would print the parser's own text and
    // end the program.
    if (!parser->parse(argumente)) {
        throw Fehler(Fehlertext(argumente) + QStringLiteral(". ") + Aufrufzeile());
    }
    // Help is asked first, so "-v -h" shows the help.
    if (parser->isSet(HilfeName)) {
        return Aufrufart::Hilfe;
    }
    return parser->isSet(VersionName) ? Aufrufart::Version : Aufrufart::Arbeiten;
}

std::optional<int> Befehlszeile::Beantworten(const QStringList& argumente, int schreibfehler) {
    switch (Lesen(argumente)) {
    case Aufrufart::Hilfe:
        return Ausgeben(Hilfetext()) ? 0 : schreibfehler;
    case Aufrufart::Version:
        return Ausgeben(Versionstext()) ? 0 : schreibfehler;
    case Aufrufart::Arbeiten:
        break;
    }
    return std::nullopt;
}

QString Befehlszeile::Fehlertext(const QStringList& argumente) const {
    const QStringList unbekannt = parser->unknownOptionNames();
    const qsizetype ende = argumente.indexOf(QStringLiteral("--"));
    // Entry 0 is the program's name. For prog, -x, --, -y the "--" is at 2, so mid(1, 1) leaves
    // -x; without a "--" the length -1 takes the whole rest.
    const QStringList optionsteil = argumente.mid(1, ende < 0 ? -1 : ende - 1);
    for (const QString& argument : optionsteil) {
        if (IstOption(argument) && unbekannt.contains(Optionsname(argument))) {
            return QStringLiteral("Unbekannte Option '%1'")
                .arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    // The parser fails on a missing value only at the last argument.
    if (!optionsteil.isEmpty() && ende < 0) {
        const QString& letztes = optionsteil.last();
        // An "=" means the value came with the option, so only an option without one can lack it.
        if (IstOption(letztes) && !letztes.contains(QLatin1Char('=')) &&
            wertoptionen.contains(Optionsname(letztes))) {
            return QStringLiteral("Nach %1 fehlt ein Wert").arg(letztes);
        }
    }
    for (const QString& argument : optionsteil) {
        if (IstOption(argument) && argument.contains(QLatin1Char('=')) &&
            schalter.contains(Optionsname(argument))) {
            return QStringLiteral("Die Option %1 nimmt keinen Wert")
                .arg(argument.section(QLatin1Char('='), 0, 0));
        }
    }
    // Reached when none of the checks finds the cause; Lesen still has to throw with some text.
    return QStringLiteral("Ungültiger Aufruf");
}

QString Befehlszeile::Hilfetext() const {
    QString text;
    // "Aufruf: " is eight characters long, so eight blanks align the further synopsis lines below
    // the first.
    for (int i = 0; i < aufruf.size(); ++i) {
        text += (i == 0 ? QStringLiteral("Aufruf: ") : QStringLiteral("        ")) + aufruf[i] +
                QLatin1Char('\n');
    }
    text += QLatin1Char('\n') + zweck + QLatin1Char('\n');
    if (!argumente.isEmpty()) {
        text += QStringLiteral("\nArgumente:\n");
        for (const Eintrag& e : argumente) {
            text += Spalten(e.links, e.beschreibung);
        }
    }
    text += QStringLiteral("\nOptionen:\n");
    for (const Eintrag& e : optionen) {
        text += Spalten(e.links, e.beschreibung);
    }
    return text;
}

QString Befehlszeile::Versionstext() const {
    return programm + QLatin1Char(' ') + QStringLiteral(ZYKLOMAT_VERSION) + QLatin1Char('\n');
}

QString Befehlszeile::Aufrufzeile() const {
    // Takes the first synopsis line only; value() gives an empty text for an empty list instead of
    // reading out of range.
    return QStringLiteral("Aufruf: ") + aufruf.value(0);
}

bool Ausgeben(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // The count is in bytes, not characters. Output is buffered, so a full disk may show only at
    // the flush.
    return std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout) ==
               static_cast<std::size_t>(bytes.size()) &&
           std::fflush(stdout) == 0;
}

void Fehlerzeile(const QString& text) {
    std::fprintf(stderr, "%s\n", Systembytes(text).constData());
}

int Befehlsausfuehrung(int argc, const char* const* argv,
                       const std::function<int(const QStringList&)>& ausfuehren) {
    // Programmargumente runs inside the try, so its failures are reported too. Exceptions of other
    // types pass on to the caller.
    try {
        return ausfuehren(Programmargumente(argc, argv));
    } catch (const Fehler& f) {
        Fehlerzeile(f.Meldung);
        return 2;
    } catch (const std::bad_alloc&) {
        Fehlerzeile(Speichermangel());
        return 2;
    }
}

Suchmodus ModusLesen(const Befehlszeile& befehl) {
    if (!befehl.Gesetzt(QStringLiteral("modus"))) {
        return {};
    }
    const QString modus = befehl.Wert(QStringLiteral("modus"));
    if (modus != QLatin1String("euler") && modus != QLatin1String("hamilton") &&
        modus != QLatin1String("pfad")) {
        throw Fehler(QStringLiteral("Unbekannter Modus '%1'. %2")
                         .arg(Meldungszitat(modus), befehl.Aufrufzeile()));
    }
    // euler gives {false, false}, hamilton {true, false} and pfad {true, true}.
    return {modus != QLatin1String("euler"), modus == QLatin1String("pfad")};
}
