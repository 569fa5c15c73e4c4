// Linux only: the targets a save must refuse rather than replace, for the tests of the
// file code and of the programs that save: a character device and a named pipe, each
// also behind a symbolic link; and a reader that frees a save caught waiting on the pipe.
#pragma once

#include <QDir>
#include <QFile>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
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

/// Looks at the pipe from a thread of its own every `takt` milliseconds, for as long as it
/// lives: once a save has opened it to write, or waits in opening it for a reader, it reads
/// and drops what comes, so that the save goes on and its test fails (Gebraucht()) instead
/// of hanging. A test that merely takes long on a busy machine needs no reader.
class Pipenleser {
public:
    explicit Pipenleser(const QString& pfad, int takt = 100)
        : name(QFile::encodeName(pfad)), leser([this, takt] { Lesen(takt); }) {}
    ~Pipenleser() {
        {
            const std::lock_guard<std::mutex> halten(sperre);
            ende = true;
        }
        wecker.notify_all();
        leser.join();
    }
    Pipenleser(const Pipenleser&) = delete;
    Pipenleser& operator=(const Pipenleser&) = delete;

    /// Whether a writer came to the pipe and had to be read for the test to go on.
    bool Gebraucht() const { return gebraucht; }

private:
    /// Waits the time, or less when the reader is to end. @return whether it is to end
    bool Warten(int millisekunden) {
        std::unique_lock<std::mutex> halten(sperre);
        return wecker.wait_for(halten, std::chrono::milliseconds(millisekunden),
                               [this] { return ende; });
    }

    void Lesen(int takt) {
        char puffer[4096];
        while (!Warten(takt)) {
            const int nummer = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
            if (nummer < 0) {
                return;
            }
            // Without a writer, reading says "end" at once. A writer counts from the moment
            // it calls open, even while it still waits there for a reader: then reading
            // says "try again" or gives its bytes.
            if (::read(nummer, puffer, sizeof puffer) == 0) {
                ::close(nummer);
                continue;
            }
            gebraucht = true;
            // Open while the test lasts, so that every writer that waits may go on; what it
            // writes is read and dropped, so that it never waits on a full pipe either.
            do {
                while (::read(nummer, puffer, sizeof puffer) > 0) {
                }
            } while (!Warten(10));
            ::close(nummer);
            return;
        }
    }

    QByteArray name;
    std::mutex sperre;
    std::condition_variable wecker;
    bool ende = false;
    std::atomic<bool> gebraucht{false};
    std::thread leser;
};
