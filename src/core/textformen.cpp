// Node letters, node and edge lines, node references and coordinate texts.
#include "textformen.h"

#include "fehler.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

// std::to_chars and std::from_chars never look at a locale, so numbers never depend
// on the user's settings, on any platform.
namespace {

constexpr int LaengstesZitat = 60;

QString Integerfehler(const QString& text) {
    return QStringLiteral("'%1' ist kein gültiger Integerwert").arg(Meldungszitat(text));
}

// The digits of round(|x| * 100), halves away from zero, from |x|'s 18 significant digits.
QString HundertstelZiffern(double betrag) {
    // "%.17e": one digit, the point, 17 more digits, "e" and the exponent.
    constexpr int Nachkommaziffern = 17;
    constexpr std::size_t Puffergroesse = 40;
    char puffer[Puffergroesse];
    const std::to_chars_result geschrieben = std::to_chars(
        puffer, puffer + Puffergroesse, betrag, std::chars_format::scientific, Nachkommaziffern);
    // puffer: d.ddddddddddddddddde[+-]XX, as printf's "%.17e" writes it
    QString ziffern;
    ziffern += QLatin1Char(puffer[0]);
    ziffern += QLatin1String(puffer + 2, Nachkommaziffern);
    const char* exponenttext = puffer + 3 + Nachkommaziffern;
    if (*exponenttext == '+') {
        ++exponenttext; // from_chars takes a minus sign only
    }
    int exponent = 0;
    std::from_chars(exponenttext, geschrieben.ptr, exponent);
    const int behalten = exponent + 3; // digits of |x| * 100 before its decimal point

    if (behalten < 0) {
        return QStringLiteral("0");
    }
    QString ergebnis = ziffern.left(behalten);
    if (behalten < ziffern.size() && ziffern[behalten] >= QLatin1Char('5')) {
        int i = ergebnis.size() - 1;
        while (i >= 0 && ergebnis[i] == QLatin1Char('9')) {
            ergebnis[i] = QLatin1Char('0');
            --i;
        }
        if (i >= 0) {
            ergebnis[i] = QChar(ergebnis[i].unicode() + 1);
        } else {
            ergebnis.prepend(QLatin1Char('1'));
        }
    }
    if (behalten > ziffern.size()) {
        ergebnis += QString(behalten - ziffern.size(), QLatin1Char('0'));
    }
    while (ergebnis.size() > 1 && ergebnis[0] == QLatin1Char('0')) {
        ergebnis.remove(0, 1);
    }
    return ergebnis.isEmpty() ? QStringLiteral("0") : ergebnis;
}

bool IstZiffer(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a number text that from_chars found out of range is too large rather than too
// small: the power of ten of its first nonzero digit, from the digits and the exponent.
// strtod gave a tiny number as zero, and so does the reading here.
bool ZuGross(const QByteArray& zahl) {
    const qsizetype e = zahl.indexOf('e');
    const QByteArray mantisse = e < 0 ? zahl : zahl.left(e);
    const qsizetype punkt = mantisse.contains('.') ? mantisse.indexOf('.') : mantisse.size();
    qsizetype erste = 0;
    while (erste < mantisse.size() && (mantisse[erste] < '1' || mantisse[erste] > '9')) {
        ++erste;
    }
    if (erste == mantisse.size()) {
        return false; // all zeros
    }
    long long stelle = erste < punkt ? punkt - erste - 1 : punkt - erste;
    if (e >= 0) {
        // An exponent of many digits only decides the side; saturate it.
        constexpr long long Obergrenze = 1000000;
        const QByteArray exponent = zahl.mid(e + 1);
        const bool negativ = exponent.startsWith('-');
        long long wert = 0;
        for (const char c : exponent) {
            if (c >= '0' && c <= '9') {
                wert = std::min(wert * 10 + (c - '0'), Obergrenze);
            }
        }
        stelle += negativ ? -wert : wert;
    }
    return stelle > 0;
}

} // namespace

namespace {

const QChar Klammerauf(u'\u27E8');
const QChar Klammerzu(u'\u27E9');

} // namespace

QString LesbareBuchstaben(const QString& text) {
    if (std::none_of(text.begin(), text.end(), UnlesbarerBuchstabe)) {
        return text;
    }
    QString lesbar;
    lesbar.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (UnlesbarerBuchstabe(c)) {
            lesbar += Klammerauf + QString::number(c.unicode()) + Klammerzu;
        } else {
            lesbar += c;
        }
    }
    return lesbar;
}

QString BuchstabenAusLesbaren(const QString& text) {
    QString buchstaben;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype zu = text[i] == Klammerauf ? text.indexOf(Klammerzu, i + 1) : -1;
        bool zahl = false;
        const int code = zu > i ? QStringView(text).mid(i + 1, zu - i - 1).toInt(&zahl) : 0;
        // Only the form LesbareBuchstaben writes: three digits.
        if (zahl && zu - i == 4 && UnlesbarerBuchstabe(QChar(static_cast<char16_t>(code)))) {
            buchstaben += QChar(static_cast<char16_t>(code));
            i = zu;
        } else {
            buchstaben += text[i];
        }
    }
    return buchstaben;
}

QString KnotenZeile(int n, double x, double y) {
    return KnotenBuchstabe(n) + QStringLiteral("\t(") + ZahlZuText(x) + QLatin1Char('|') +
           ZahlZuText(y) + QLatin1Char(')');
}

Koordinatentexte KoordinatenTexte(const QString& zeile) {
    QString rest = zeile.mid(zeile.indexOf(QLatin1Char('(')) + 1);
    const int strich = rest.indexOf(QLatin1Char('|'));
    Koordinatentexte texte;
    texte.x = strich < 0 ? QString() : rest.left(strich);
    rest = rest.mid(strich + 1);
    rest.chop(1);
    texte.y = rest;
    return texte;
}

QString KantenZeile(int a, int b) {
    const QChar l1 = KnotenBuchstabe(a);
    const QChar l2 = KnotenBuchstabe(b);
    return l1.unicode() < l2.unicode() ? l1 + QLatin1Char('-') + l2 : l2 + QLatin1Char('-') + l1;
}

Kantenenden KantenEnden(const QString& zeile) {
    // Nearly every line is two letters and a hyphen, as the window writes it: read without
    // the copies the general way makes, which a file of millions of lines would feel.
    if (zeile.size() == 3 && zeile[1] == QLatin1Char('-') && zeile[0] != QLatin1Char('-')) {
        return {BuchstabenKnoten(zeile[0]), BuchstabenKnoten(zeile[2])};
    }
    const int strich = zeile.indexOf(QLatin1Char('-'));
    Kantenenden enden;
    enden.a = KnotenNummer(strich < 0 ? QString() : zeile.left(strich));
    enden.b = KnotenNummer(zeile.mid(strich + 1));
    return enden;
}

int KnotenNummer(const QString& bezug) {
    if (bezug.size() == 1) {
        return BuchstabenKnoten(bezug[0]);
    }
    const QString rest = bezug.mid(1);
    int i = 0;
    bool negativ = false;
    if (i < rest.size() && (rest[i] == QLatin1Char('+') || rest[i] == QLatin1Char('-'))) {
        negativ = rest[i] == QLatin1Char('-');
        ++i;
    }
    if (i == rest.size()) {
        throw Fehler(Integerfehler(rest));
    }
    long long wert = 0;
    for (; i < rest.size(); ++i) {
        if (!IstZiffer(rest[i])) {
            throw Fehler(Integerfehler(rest));
        }
        wert = wert * 10 + (rest[i].unicode() - '0');
        if (wert > static_cast<long long>(INT_MAX) + 1) {
            throw Fehler(Integerfehler(rest));
        }
    }
    wert = negativ ? -wert : wert;
    if (wert > INT_MAX) {
        throw Fehler(Integerfehler(rest));
    }
    return static_cast<int>(wert);
}

std::optional<Kantenenden> KantenendenImGraph(const QString& zeile, int knotenzahl) {
    Kantenenden enden;
    try {
        enden = KantenEnden(zeile);
    } catch (const Fehler&) {
        return std::nullopt;
    }
    if (!KnotenImGraph(enden.a, knotenzahl) || !KnotenImGraph(enden.b, knotenzahl)) {
        return std::nullopt;
    }
    return enden;
}

QString Meldungszitat(const QString& text) {
    QString zitat;
    qsizetype laenge = std::min<qsizetype>(text.size(), LaengstesZitat);
    if (laenge < text.size() && text[laenge - 1].isHighSurrogate()) {
        --laenge; // never half a character
    }
    zitat.reserve(laenge + 1);
    for (qsizetype i = 0; i < laenge; ++i) {
        const char16_t c = text[i].unicode();
        // C0 controls become their control pictures (U+2400 on), DEL its own picture;
        // C1 controls have no pictures and are written as \x80 to \x9f.
        constexpr char16_t ErstesDruckbares = 0x20;
        constexpr char16_t Steuerbilder = 0x2400;
        constexpr char16_t Loeschzeichen = 0x7f;
        constexpr char16_t ErstesNachC1 = 0xa0;
        if (c < ErstesDruckbares) {
            zitat += QChar(static_cast<char16_t>(Steuerbilder + c));
        } else if (c == Loeschzeichen) {
            zitat += QChar(u'\u2421');
        } else if (c >= 0x80 && c < ErstesNachC1) {
            zitat += QStringLiteral("\\x") + QString::number(c, 16);
        } else {
            zitat += text[i];
        }
    }
    if (text.size() > LaengstesZitat) {
        zitat += QChar(u'\u2026');
    }
    return zitat;
}

Fehler Gleitkommafehler(const QString& text) {
    QString genannt = text;
    genannt.replace(QLatin1Char('.'), QLatin1Char(','));
    return Fehler(
        QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(Meldungszitat(genannt)));
}

QString ZahlZuText(double x) {
    if (!std::isfinite(x)) {
        // No number the program reads or computes from a finite view is infinite;
        // keep the text total all the same.
        return QStringLiteral("0");
    }
    QString hundertstel = HundertstelZiffern(std::fabs(x));
    if (hundertstel.size() < 3) {
        hundertstel = QString(3 - hundertstel.size(), QLatin1Char('0')) + hundertstel;
    }
    QString text =
        hundertstel.left(hundertstel.size() - 2) + QLatin1Char('.') + hundertstel.right(2);
    if (std::signbit(x)) {
        text.prepend(QLatin1Char('-'));
    }
    while (text.size() > 1 && text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.size() > 1 && text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

double TextZuZahl(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    const auto scheitern = [&t]() { return Gleitkommafehler(t); };

    // Grammar: spaces, sign, digits [, digits], [E sign digits], spaces.
    QByteArray c;
    int i = 0;
    const int n = t.size();
    while (i < n && t[i] == QLatin1Char(' ')) {
        ++i;
    }
    bool negativ = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negativ = t[i] == QLatin1Char('-');
        ++i;
    }
    int ziffern = 0;
    c += '0';
    for (; i < n && IstZiffer(t[i]); ++i, ++ziffern) {
        c += static_cast<char>(t[i].unicode());
    }
    bool komma = false;
    if (i < n && t[i] == QLatin1Char(',')) {
        komma = true;
        c += '.';
        for (++i; i < n && IstZiffer(t[i]); ++i, ++ziffern) {
            c += static_cast<char>(t[i].unicode());
        }
    }
    if (ziffern == 0 && !komma) {
        throw scheitern();
    }
    if (i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
        c += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
            c += static_cast<char>(t[i].unicode());
            ++i;
        }
        int exponentziffern = 0;
        for (; i < n && IstZiffer(t[i]); ++i, ++exponentziffern) {
            c += static_cast<char>(t[i].unicode());
        }
        if (exponentziffern == 0) {
            throw scheitern();
        }
    }
    while (i < n && t[i] == QLatin1Char(' ')) {
        ++i;
    }
    if (i != n) {
        throw scheitern();
    }

    double wert = 0.0;
    const char* ende = c.constData() + c.size();
    const std::from_chars_result gelesen = std::from_chars(c.constData(), ende, wert);
    if (gelesen.ec == std::errc::result_out_of_range) {
        if (ZuGross(c)) {
            throw scheitern();
        }
        wert = 0.0;
    } else if (gelesen.ec != std::errc() || gelesen.ptr != ende) {
        throw scheitern();
    }
    return negativ ? -wert : wert;
}
