// Names as a POSIX system holds them: bytes, which need not be UTF-8. Qt's own file
// classes turn such bytes into U+FFFD and so name another file; here a QString keeps each
// byte that is no part of well-formed UTF-8 as a lone code point U+DC80 to U+DCFF, which
// no text holds, so that the name comes back byte for byte. And the names Windows keeps
// for its devices.
#pragma once

#include <QByteArray>
#include <QString>

/// The name of these bytes: UTF-8 where they are, each other byte kept as itself.
QString NameAusBytes(const QByteArray& bytes);

/// Whether the name holds a byte kept so.
bool HatRohbytes(const QString& name);

/// The bytes again: the kept ones as themselves, the rest in UTF-8.
QByteArray BytesAusName(const QString& name);

/// Whether Windows takes the file name (no folder) for a device in every folder: NUL,
/// CON, PRN, AUX, COM1 to COM9, LPT1 to LPT9, CONIN$ and CONOUT$, in any case, also with
/// an extension or spaces before it ("nul.egr", "con .txt").
bool Geraetename(const QString& dateiname);
