// Linux only: file names as the system holds them, bytes that need not be UTF-8. QDir
// passes over such names and QProcess cannot hand them to a program, so the tests that
// use them list the folder themselves and call the program through the shell.
#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QProcess>
#include <QString>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

/// The names in the folder, without "." and "..", sorted.
inline QByteArrayList Rohnamen(const QString& ordner) {
    QByteArrayList namen;
    if (DIR* d = ::opendir(QFile::encodeName(ordner).constData())) {
        while (const dirent* eintrag = ::readdir(d)) {
            const QByteArray name(eintrag->d_name);
            if (name != "." && name != "..") {
                namen.append(name);
            }
        }
        ::closedir(d);
    }
    std::sort(namen.begin(), namen.end());
    return namen;
}

/// Removes the folder's files on leaving the test: QTemporaryDir cannot remove the ones
/// whose names it cannot read.
struct Rohnamenaufraeumen {
    QString ordner;
    Rohnamenaufraeumen(const Rohnamenaufraeumen&) = delete;
    Rohnamenaufraeumen& operator=(const Rohnamenaufraeumen&) = delete;
    ~Rohnamenaufraeumen() {
        for (const QByteArray& name : Rohnamen(ordner)) {
            ::unlink(QFile::encodeName(ordner) + '/' + name);
        }
    }
};

/// A shell word that stands for exactly these bytes: every byte as printf's octal escape.
inline QString Rohwort(const QByteArray& bytes) {
    QString wort = QStringLiteral("\"$(printf '");
    for (const char c : bytes) {
        wort += QStringLiteral("\\%1").arg(static_cast<uchar>(c), 3, 8, QLatin1Char('0'));
    }
    return wort + QStringLiteral("')\"");
}

/// Starts the program with these arguments, byte for byte, under a German UTF-8 locale.
inline void RohStarten(QProcess& prozess, const QString& programm,
                       const QByteArrayList& argumente) {
    QString befehl = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : argumente) {
        befehl += QLatin1Char(' ') + Rohwort(argument);
    }
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), befehl, programm});
}

/// Writes a file under a name of bytes. @return whether it was written whole
inline bool RohSchreiben(const QString& ordner, const QByteArray& name, const QByteArray& inhalt) {
    const int nummer =
        ::open(QFile::encodeName(ordner) + '/' + name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ganz =
        nummer >= 0 && ::write(nummer, inhalt.constData(), inhalt.size()) == inhalt.size();
    return ::close(nummer) == 0 && ganz;
}
