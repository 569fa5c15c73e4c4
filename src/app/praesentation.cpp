// The presentation view for a projector: F11 or the graph view's menu shows the window
// full screen, F11 or Esc brings it back. In it, + and - change the replay's pace.
#include "tfeuler.h"

#include "graphansicht.h"
#include "wiedergabe.h"

#include <QShortcut>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The pauses + and - step through in the presentation view, in milliseconds; the built
/// pace is one of them.
constexpr std::array<int, 11> Pausen{50, 75, 100, 150, 200, 300, 450, 600, 900, 1200, 2000};
constexpr int Grundpause = static_cast<int>(Wiedergabepause);
static_assert(Pausen[5] == Grundpause, "the built pace is one of the steps");

} // namespace

void Tfeuler::PraesentationAnbinden() {
    auto* umschalten = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(umschalten, &QShortcut::activated, this, [this] {
        if (PraesentationUmschalten) {
            PraesentationUmschalten();
        }
    });
    // + is faster: a shorter pause. A text field that has the focus takes the keys as text.
    for (const auto& [taste, schneller] :
         {std::pair{Qt::Key_Plus, true}, std::pair{Qt::Key_Minus, false}}) {
        auto* tempo = new QShortcut(this);
        tempo->setKeys({QKeySequence(taste), QKeySequence(Qt::KeypadModifier | taste)});
        tempo->setEnabled(false);
        connect(tempo, &QShortcut::activated, this,
                [this, schneller = schneller] { TempoAendern(schneller); });
        tempokuerzel.append(tempo);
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
    praesentation = an;
    TempotastenSetzen();
    kp1->DarstellungSetzen(Darstellung{massstab, Bilddarstellung().Strichfaktor});
}

Darstellung Tfeuler::Bilddarstellung() const {
    // Lines two pixels wide at a factor of 1, and thicker with it.
    return Darstellung{massstab * devicePixelRatioF(), praesentation ? 2.0 : 1.0};
}

int Tfeuler::Schrittpause() const {
    return praesentation ? praesentationspause : Grundpause;
}

void Tfeuler::TempotastenSetzen() {
    for (QShortcut* tempo : std::as_const(tempokuerzel)) {
        tempo->setEnabled(praesentation || verfolgungen > 0);
    }
}

void Tfeuler::TempoAendern(bool schneller) {
    if (verfolgungen > 0) {
        // A watched search's own pace: the wait after each step halves or doubles.
        using V = Verfolgungstakt;
        takt.Wartezeit = schneller ? std::max(V::Kuerzeste, takt.Wartezeit / 2)
                                   : std::min(V::Laengste, takt.Wartezeit * 2);
        return;
    }
    const auto* stufe = std::find(Pausen.begin(), Pausen.end(), praesentationspause);
    if (schneller && stufe != Pausen.begin()) {
        --stufe;
    } else if (!schneller && stufe + 1 != Pausen.end()) {
        ++stufe;
    }
    praesentationspause = *stufe;
}
