// Exact totals, each a whole process of zyklomat-suche --anzahl: every example in Euler
// mode, every example in both Hamilton modes from every start node, and the complete
// graphs K10 to K12 in the Hamilton modes. Prints one markdown table: case, figure,
// wall time and processor time (user + system) of the process.
//
//   zyklomat-bench-zaehlung [--schnell]      (--schnell: Hamilton modes from node A only)
#include "beispiele.h"
#include "graphzustand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Each figure is taken from a child process: Ausfuehren starts the search program, collects its
// standard output and returns it with exit status and times as a Lauf. Zahl turns that into the
// table's figure and Zeile prints the row. main goes through the examples first, then through
// complete graphs that Vollstaendig writes into a temporary folder. Ausfuehren returns after the
// child has ended, so the timed processes run one after another and do not compete with each
// other.
extern char** environ;

namespace {

struct Lauf {
    // Stays -1 if the run could not be started or did not exit normally; Zahl then prints
    // "(Fehler)".
    int status = -1;
    std::string aus;
    double sekunden = 0;
    double cpu = 0;
};

Lauf Ausfuehren(const std::vector<std::string>& argumente) {
    std::vector<char*> argv;
    std::string programm = ZYKLOMAT_SUCHE_PROGRAMM;
    argv.push_back(programm.data());
    // posix_spawn wants writable char pointers, hence the copy. argv points into these strings, so
    // kopie must not change or go away before the spawn.
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int rohr[2];
    if (pipe(rohr) != 0) {
        return {};
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    // In the child, standard output becomes the write end of the pipe; the read end is of no use
    // there and is closed.
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], 1);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    const auto beginn = std::chrono::steady_clock::now();
    pid_t pid = 0;
    Lauf lauf;
    if (posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argv.data(), environ) != 0) {
        return {};
    }
    posix_spawn_file_actions_destroy(&aktionen);
    // The parent has to give up its own write end, or read below would never see the end of the
    // output.
    close(rohr[1]);
    char puffer[4096];
    ssize_t gelesen = 0;
    // Reads to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // waiting first would then hang both.
    while ((gelesen = read(rohr[0], puffer, sizeof puffer)) > 0) {
        lauf.aus.append(puffer, static_cast<std::size_t>(gelesen));
    }
    close(rohr[0]);
    int status = 0;
    rusage nutzung{};
    // wait4 returns the usage of this one child, where getrusage would add up all children waited
    // for so far.
    wait4(pid, &status, 0, &nutzung);
    lauf.sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
    lauf.cpu = static_cast<double>(nutzung.ru_utime.tv_sec + nutzung.ru_stime.tv_sec) +
               static_cast<double>(nutzung.ru_utime.tv_usec + nutzung.ru_stime.tv_usec) / 1e6;
    lauf.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Line ends would break the markdown row that the output is put into.
    while (!lauf.aus.empty() && lauf.aus.back() == '\n') {
        lauf.aus.pop_back();
    }
    return lauf;
}

std::string Zahl(const Lauf& l) {
    return l.status == 0 ? l.aus : l.status == 3 ? "(Grenze)" : "(Fehler)";
}

void Zeile(const std::string& fall, const std::string& zahl, double sekunden, double cpu) {
    std::printf("| %s | %s | %.2f | %.2f |\n", fall.c_str(), zahl.c_str(), sekunden, cpu);
    // A row appears as soon as its run is done, even when the output goes to a file and would
    // otherwise be buffered.
    std::fflush(stdout);
}

// Writes the complete graph on n nodes: n node lines, then each pair once with v < w, so n(n -
// 1)/2 edges, 45 for K10. The file is closed when f goes out of scope, so its content is written
// out before a child opens it.
std::string Vollstaendig(const QString& ordner, int n) {
    QByteArray d;
    for (int v = 1; v <= n; ++v) {
        d += "N\t(" + QByteArray::number(v) + "|0)\r\n";
    }
    d += "#\r\n";
    for (int v = 1; v <= n; ++v) {
        for (int w = v + 1; w <= n; ++w) {
            d += "N" + QByteArray::number(v) + "-N" + QByteArray::number(w) + "\r\n";
        }
    }
    d += "#\r\n";
    const QString pfad = QDir(ordner).filePath(QStringLiteral("K%1.egr").arg(n));
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(d) != d.size()) {
        std::fprintf(stderr, "%s lässt sich nicht schreiben\n", qPrintable(pfad));
    }
    return pfad.toStdString();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const bool schnell = app.arguments().contains(QStringLiteral("--schnell"));
    std::printf("| Fall | Zahl | Zeit (s) | CPU (s) |\n|---|---|---|---|\n");

    for (const QString& name : Beispielnamen()) {
        const std::string b = name.toStdString();
        const Lauf l = Ausfuehren({"--anzahl", "--beispiel", b});
        Zeile(b + ", Euler", Zahl(l), l.sekunden, l.cpu);
    }

    // Hamilton modes: the figure from node A, the slowest start node's times.
    for (const QString& name : Beispielnamen()) {
        Graphzustand graph;
        BeispielLaden(graph, name);
        const std::string b = name.toStdString();
        for (const char* modus : {"hamilton", "pfad"}) {
            std::string zahlA;
            double langsamste = 0;
            double cpu = 0;
            std::string bei;
            // The graph is loaded here for its node count alone; the child loads the example
            // itself by name.
            const int starts = schnell ? 1 : graph.Knotenzahl();
            for (int v = 0; v < starts; ++v) {
                const std::string start(1, static_cast<char>('A' + v));
                const Lauf l =
                    Ausfuehren({"--anzahl", "--modus", modus, "--start", start, "--beispiel", b});
                if (v == 0) {
                    zahlA = Zahl(l);
                }
                // A start node whose run failed is named beside the figure, for example " (C:
                // (Grenze))", so a good result from A does not hide it.
                if (l.status != 0) {
                    zahlA += " (" + start + ": " + Zahl(l) + ")";
                }
                // With >= the first run is taken even at 0 seconds, so bei is set. The processor
                // time is that of the run with the longest wall time, not the largest one
                // measured.
                if (l.sekunden >= langsamste) {
                    langsamste = l.sekunden;
                    cpu = l.cpu;
                    bei = start;
                }
            }
            const std::string art = std::string(modus) == "pfad" ? "Pfade" : "Kreise";
            Zeile(b + ", " + art + " (ab A; langsamster Start " + bei + " von " +
                      std::to_string(starts) + ")",
                  zahlA, langsamste, cpu);
        }
    }

    // Removed with its files at the end of main, when the children that read them have ended.
    QTemporaryDir ordner;
    for (int n = 10; n <= 12; ++n) {
        const std::string datei = Vollstaendig(ordner.path(), n);
        for (const char* modus : {"hamilton", "pfad"}) {
            // One start is enough here: in a complete graph all nodes are alike.
            const Lauf l = Ausfuehren({"--anzahl", "--modus", modus, datei});
            Zeile("K" + std::to_string(n) + (std::string(modus) == "pfad" ? ", Pfade" : ", Kreise"),
                  Zahl(l), l.sekunden, l.cpu);
        }
    }
    return 0;
}
