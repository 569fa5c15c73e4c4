// The presentation view for a projector: F11 or the graph view's menu shows the window
// full screen, F11 or Esc brings it back. In it, + and - change the replay's pace.
#include "tfeuler.h"

#include "graphansicht.h"

#include <QShortcut>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The pauses + and - step through, in milliseconds; the built pace is one of them.
constexpr std::array<int, 11> Pausen{50, 75, 100, 150, 200, 300, 450, 600, 900, 1200, 2000};
constexpr int Grundpause = 300;

int Grundstufe() {
    for (std::size_t i = 0; i < Pausen.size(); ++i) {
        if (Pausen[i] == Grundpause) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace

void Tfeuler::PraesentationAnbinden() {
    auto* umschalten = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(umschalten, &QShortcut::activated, this, [this] {
        if (PraesentationUmschalten) {
            PraesentationUmschalten();
        }
    });
    // + is faster: a shorter pause. A text field that has the focus takes the keys as text.
    for (const auto& [taste, schritt] :
         {std::pair{Qt::Key_Plus, -1}, std::pair{Qt::Key_Minus, 1}}) {
        auto* tempo = new QShortcut(this);
        tempo->setKeys({QKeySequence(taste), QKeySequence(Qt::KeypadModifier | taste)});
        tempo->setEnabled(false);
        connect(this, &Tfeuler::PraesentationGeaendert, tempo, &QShortcut::setEnabled);
        connect(tempo, &QShortcut::activated, this, [this, schritt = schritt] {
            tempostufe = std::clamp(tempostufe + schritt, 0, static_cast<int>(Pausen.size()) - 1);
        });
    }
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        // An edge begun by a double tap goes first; the view is left with the next Esc.
        if (!TafelkanteAbbrechenC() && praesentation && PraesentationUmschalten) {
            PraesentationUmschalten();
        }
    });
}

void Tfeuler::AnzeigeSetzen(qreal faktor, bool an) {
    massstab = faktor;
    if (praesentation != an) {
        praesentation = an;
        emit PraesentationGeaendert(an);
    }
    if (tempostufe < 0) {
        tempostufe = Grundstufe();
    }
    kp1->DarstellungSetzen(Darstellung{massstab, Bilddarstellung().Strichfaktor});
}

Darstellung Tfeuler::Bilddarstellung() const {
    // Lines two pixels wide at a factor of 1, and thicker with it.
    return Darstellung{massstab * devicePixelRatioF(), praesentation ? 2.0 : 1.0};
}

int Tfeuler::Schrittpause() const {
    if (!praesentation || tempostufe < 0) {
        return Grundpause;
    }
    return Pausen[static_cast<std::size_t>(tempostufe)];
}
