// Linux only: a full disk for the tests of saving, made of a small tmpfs mounted over a
// test's folder (root only) and a file that fills it to its last byte.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <sys/mount.h>

/// A small tmpfs, unmounted again when the test ends. @see eingehaengt: false where the
/// system would not mount it (not root, or a container that forbids it).
struct Kleinplatte {
    QString pfad;
    bool eingehaengt = false;
    Kleinplatte(const QString& ort, const QByteArray& optionen) : pfad(ort) {
        eingehaengt = ::mount("tmpfs", QFile::encodeName(ort).constData(), "tmpfs", 0,
                              optionen.constData()) == 0;
    }
    ~Kleinplatte() {
        if (eingehaengt) {
            ::umount(QFile::encodeName(pfad).constData());
        }
    }
    Kleinplatte(const Kleinplatte&) = delete;
    Kleinplatte& operator=(const Kleinplatte&) = delete;
};

/// Fills the file system until it has no byte left.
inline void Auffuellen(const QString& pfad) {
    QFile fueller(pfad);
    QVERIFY(fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (fueller.write(block) == block.size()) {
    }
}
