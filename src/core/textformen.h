// The text forms of nodes, edges and coordinates shared by the whole program:
// node letters, node lines, edge lines, node references and coordinate texts.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

class Fehler;

/// The two coordinate texts of a node line, unconverted.
struct Koordinatentexte {
    QString x;
    QString y;
};

/// The two node numbers of an edge line, in the order they stand.
struct Kantenenden {
    int a = 0;
    int b = 0;
};

/// The character code of the letter of node 0: node n's letter has code 64 + n.
constexpr int Buchstabenversatz = 64;

/// The character with code 64 + n: "A" for 1, "[" for 27, the backslash for 28.
constexpr QChar KnotenBuchstabe(int n) {
    return QChar(static_cast<char16_t>(Buchstabenversatz + n));
}

/// The node a single letter names: its code minus 64, with no range check.
constexpr int BuchstabenKnoten(QChar buchstabe) {
    return buchstabe.unicode() - Buchstabenversatz;
}

/// The letters no one can read: DEL and the C1 controls, codes 127 to 159, the letters of
/// nodes 63 to 95. Files keep them as they are.
constexpr char16_t ErsterUnlesbarer = 0x7F;
constexpr char16_t LetzterUnlesbarer = 0x9F;

constexpr bool UnlesbarerBuchstabe(QChar buchstabe) {
    return buchstabe.unicode() >= ErsterUnlesbarer && buchstabe.unicode() <= LetzterUnlesbarer;
}

/// A text with node letters as a person reads them, wherever the program shows or writes
/// them for one: each unreadable letter as its code in angle brackets, "⟨127⟩"; every
/// other character as it is.
QString LesbareBuchstaben(const QString& text);

/// The other way, for a node named as the program shows it: "⟨127⟩" to "⟨159⟩" become the
/// characters with these codes; all else stays.
QString BuchstabenAusLesbaren(const QString& text);

/// Letter, tab, "(", x text, "|", y text, ")".
QString KnotenZeile(int n, double x, double y);

/// Splits a node line; the letter at its start is not read.
Koordinatentexte KoordinatenTexte(const QString& zeile);

/// The two letters joined by "-", the smaller character code first.
QString KantenZeile(int a, int b);

/// Splits an edge line at its first "-" and converts both references.
/// @throws Fehler when a reference is no node reference.
Kantenenden KantenEnden(const QString& zeile);

/// One character: its code minus 64; longer: the whole number after the first character.
/// No range check. @throws Fehler "'%s' ist kein gültiger Integerwert".
int KnotenNummer(const QString& bezug);

/// Whether n is the number of one of the graph's nodes.
inline bool KnotenImGraph(int n, int knotenzahl) {
    return n >= 1 && n <= knotenzahl;
}

/// The ends of an edge line that can be read and names two of the graph's nodes;
/// nothing for any other line.
std::optional<Kantenenden> KantenendenImGraph(const QString& zeile, int knotenzahl);

/// At most two decimals, decimal comma, no trailing zeros, never "-0".
QString ZahlZuText(double x);

/// Reads "." and "," alike, whatever the machine's locale.
/// @throws Fehler "'%s' ist kein gültiger Gleitkommawert".
double TextZuZahl(const QString& text);

/// A text as a message quotes it: at most its first 60 characters, followed by "…" when
/// it is longer, with control characters made visible: U+0000 to U+001F and U+007F as
/// their control pictures ("␀" for NUL, "␉" for the tab, "␡"), U+0080 to U+009F as
/// "\x80" to "\x9f". A message box or terminal shows it whole, and quickly.
QString Meldungszitat(const QString& text);

/// The failure of a coordinate text the program cannot take: "'%s' ist kein gültiger
/// Gleitkommawert", the text named with its "." already turned into ",".
Fehler Gleitkommafehler(const QString& text);
