// Names of bytes that need not be UTF-8, and back; Windows' device names.
#include "systemnamen.h"

#include <QStringList>

namespace {

// A kept byte b is the code point Rohbytes + b, for b from 0x80 to 0xFF.
constexpr char16_t Rohbytes = 0xDC00;
constexpr char16_t ErstesRohbyte = Rohbytes + 0x80;
constexpr char16_t LetztesRohbyte = Rohbytes + 0xFF;

// A low surrogate alone, as none is in a well-formed text: after a high one it is half of
// a character beyond U+FFFF.
bool IstRohbyte(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= ErstesRohbyte && c <= LetztesRohbyte && (i == 0 || !text[i - 1].isHighSurrogate());
}

// The well-formed UTF-8 sequences by their first byte: their length and the range of
// their second byte, which rules out overlong forms, surrogates and all above U+10FFFF.
struct Folge {
    uchar ersteVon;
    uchar ersteBis;
    int laenge;
    uchar zweiteVon;
    uchar zweiteBis;
};
constexpr Folge Folgen[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};
constexpr uchar Asciigrenze = 0x80;
constexpr uchar Folgemaske = 0xC0; // the top two bits of a byte that continues a sequence

// The length of the well-formed UTF-8 sequence at i, or 0.
int Utf8Laenge(const QByteArray& b, qsizetype i) {
    const auto u = [&](qsizetype k) { return k < b.size() ? static_cast<uchar>(b[k]) : 0; };
    const uchar erstes = u(i);
    if (erstes < Asciigrenze) {
        return 1;
    }
    for (const Folge& f : Folgen) {
        if (erstes < f.ersteVon || erstes > f.ersteBis) {
            continue;
        }
        if (u(i + 1) < f.zweiteVon || u(i + 1) > f.zweiteBis) {
            return 0;
        }
        for (int k = 2; k < f.laenge; ++k) {
            if ((u(i + k) & Folgemaske) != Asciigrenze) {
                return 0;
            }
        }
        return f.laenge;
    }
    return 0;
}

} // namespace

QString NameAusBytes(const QByteArray& bytes) {
    QString name = QString::fromUtf8(bytes);
    if (name.toUtf8() == bytes) {
        return name; // well-formed, as nearly every name is
    }
    name.clear();
    for (qsizetype i = 0; i < bytes.size();) {
        const int laenge = Utf8Laenge(bytes, i);
        if (laenge == 0) {
            name += QChar(static_cast<char16_t>(Rohbytes + static_cast<uchar>(bytes[i])));
            ++i;
        } else {
            name += QString::fromUtf8(bytes.constData() + i, laenge);
            i += laenge;
        }
    }
    return name;
}

bool HatRohbytes(const QString& name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (IstRohbyte(name, i)) {
            return true;
        }
    }
    return false;
}

QByteArray BytesAusName(const QString& name) {
    QByteArray bytes;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i == name.size() || IstRohbyte(name, i)) {
            bytes += name.mid(anfang, i - anfang).toUtf8();
            if (i < name.size()) {
                bytes += static_cast<char>(name[i].unicode() - Rohbytes);
            }
            anfang = i + 1;
        }
    }
    return bytes;
}

bool Geraetename(const QString& dateiname) {
    // Windows reads the name up to its first dot, without the spaces before that.
    QString stamm = dateiname.section(QLatin1Char('.'), 0, 0).toUpper();
    while (stamm.endsWith(QLatin1Char(' '))) {
        stamm.chop(1);
    }
    static const QStringList einfache{QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (einfache.contains(stamm)) {
        return true;
    }
    // COM1 to COM9 and LPT1 to LPT9; COM0 and LPT0 are ordinary names.
    return stamm.size() == 4 &&
           (stamm.startsWith(QLatin1String("COM")) || stamm.startsWith(QLatin1String("LPT"))) &&
           stamm[3] >= QLatin1Char('1') && stamm[3] <= QLatin1Char('9');
}
