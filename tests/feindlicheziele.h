// Linux only: the targets a save must refuse rather than replace, for the tests of the
// file code and of the programs that save: a character device and a named pipe, each
// also behind a symbolic link.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

/// Makes geraet, zumgeraet, rohr and zumrohr, each name followed by endung, in ordner.
/// Root gets a full device (as /dev/full) of its own, so that a fault could only replace
/// that one; anyone else links to /dev/full, which only root could replace.
inline void FeindlicheZieleAnlegen(const QDir& ordner, const QString& endung = {}) {
    const auto pfad = [&](const char* name) {
        return ordner.filePath(QLatin1String(name) + endung);
    };
    constexpr unsigned Speichergeraete = 1; // major number of /dev/null, /dev/full …
    constexpr unsigned Vollgeraet = 7;      // minor number of /dev/full
    if (::geteuid() == 0) {
        QCOMPARE(::mknod(QFile::encodeName(pfad("geraet")).constData(), S_IFCHR | 0666,
                         makedev(Speichergeraete, Vollgeraet)),
                 0);
    } else {
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), pfad("geraet")));
    }
    QVERIFY(QFile::link(pfad("geraet"), pfad("zumgeraet")));
    QCOMPARE(::mkfifo(QFile::encodeName(pfad("rohr")).constData(), 0600), 0);
    QVERIFY(QFile::link(pfad("rohr"), pfad("zumrohr")));
}
