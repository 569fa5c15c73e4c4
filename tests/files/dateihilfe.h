// What the file tests share: writing and reading test files, the message of a
// failing call, and node lines to fill a file with.
#pragma once

#include "fehler.h"
#include "textformen.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

inline void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

inline QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<fehlt>");
}

// The message of the Fehler the call throws, or "<kein Fehler>".
template <typename Aufruf> QString Meldung(Aufruf aufruf) {
    try {
        aufruf();
    } catch (const Fehler& fehler) {
        return fehler.Meldung;
    }
    return QStringLiteral("<kein Fehler>");
}

inline QByteArray Knotenzeilen(int anzahl) {
    QByteArray zeilen;
    for (int n = 1; n <= anzahl; ++n) {
        zeilen += KnotenZeile(n, n, -n).toLatin1() + "\r\n";
    }
    return zeilen;
}
