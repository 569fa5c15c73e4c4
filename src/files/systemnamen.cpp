// Names of bytes that need not be UTF-8, and back.
#include "systemnamen.h"

namespace {

// A kept byte b is the code point Rohbytes + b, for b from 0x80 to 0xFF.
constexpr char16_t Rohbytes = 0xDC00;

// A low surrogate alone, as none is in a well-formed text: after a high one it is half of
// a character beyond U+FFFF.
bool IstRohbyte(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= Rohbytes + 0x80 && c <= Rohbytes + 0xFF &&
           (i == 0 || !text[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at i, or 0: the second byte's range
// depends on the first (no overlong forms, no surrogates, nothing above U+10FFFF).
int Utf8Laenge(const QByteArray& b, qsizetype i) {
    const auto u = [&](qsizetype k) { return k < b.size() ? static_cast<uchar>(b[k]) : 0; };
    const uchar erstes = u(i);
    if (erstes < 0x80) {
        return 1;
    }
    int laenge = 0;
    uchar von = 0x80;
    uchar bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        von = erstes == 0xE0 ? 0xA0 : 0x80;
        bis = erstes == 0xED ? 0x9F : 0xBF;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        von = erstes == 0xF0 ? 0x90 : 0x80;
        bis = erstes == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (u(i + 1) < von || u(i + 1) > bis) {
        return 0;
    }
    for (int k = 2; k < laenge; ++k) {
        if ((u(i + k) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return laenge;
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
