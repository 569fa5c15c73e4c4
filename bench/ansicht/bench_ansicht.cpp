// How long a full redraw of the graph view takes: dragging a node redraws on
// every mouse move. Prints the median and the 90th percentile over many runs,
// and the processor time the replay's 300-millisecond wait costs.
#include "beispiele.h"
#include "graphansicht.h"
#include "graphbild.h"
#include "graphzustand.h"
#include "wiedergabe.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int Durchlaeufe = 3000;

void Messen(const char* was, const std::function<void()>& redraw) {
    for (int i = 0; i < 100; ++i) {
        redraw();
    }
    std::vector<double> zeiten;
    zeiten.reserve(Durchlaeufe);
    QElapsedTimer uhr;
    for (int i = 0; i < Durchlaeufe; ++i) {
        uhr.start();
        redraw();
        zeiten.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    std::sort(zeiten.begin(), zeiten.end());
    std::printf("%-44s median %.3f ms   90%% %.3f ms   (%d runs)\n", was, zeiten[zeiten.size() / 2],
                zeiten[zeiten.size() * 9 / 10], Durchlaeufe);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    Graphzustand zustand;
    if (!BeispielLaden(zustand, QStringLiteral("Springerzug auf 5x5-Brett"))) {
        std::fprintf(stderr, "example missing\n");
        return 1;
    }
    std::printf("Springerzug auf 5x5-Brett: %d nodes, %d edges, view 458 x 663\n",
                zustand.Knotenzahl(), zustand.Kantenzahl());

    bool beschriftet = true;
    Graphansicht kp1(zustand, [&beschriftet] { return beschriftet; });
    kp1.resize(458, 663);
    kp1.show();
    QApplication::processEvents();

    Messen("picture only (image + draw), labelled",
           [&] { kp1Bild(zustand, QSize(458, 663), true); });
    Messen("full redraw (image + draw + copy), labelled", [&] { kp1.kp1Paint(); });
    beschriftet = false;
    Messen("full redraw (image + draw + copy), no labels", [&] { kp1.kp1Paint(); });
    // A drag: the node moves and the view redraws, as on every mouse move.
    beschriftet = true;
    int schritt = 0;
    Messen("drag step (move node 1, full redraw)", [&] {
        zustand.Punkte[1].x += (++schritt % 2 == 0) ? 0.02 : -0.02;
        kp1.kp1Paint();
    });

    // The wait between two replay steps handles events but must not spin a core.
    const auto prozesszeit = [] {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
    };
    QElapsedTimer uhr;
    uhr.start();
    const double vorher = prozesszeit();
    for (int i = 0; i < 5; ++i) {
        Warten(300);
    }
    std::printf("%-44s wall %lld ms   processor %.1f ms\n", "five waits of 300 ms",
                static_cast<long long>(uhr.elapsed()), prozesszeit() - vorher);
    return 0;
}
