// The presentation view for a projector: F11 or the graph view's menu shows the window
// full screen, F11 or Esc brings it back. In it the graph and the replay are drawn large
// and thick, the status line and the watched search's line in a large font, and + and -
// change the replay's pace, which shows for a moment in the corner of the replay view.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "graphansicht.h"
#include "textformen.h"
#include "wiedergabe.h"

#include <QLabel>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace {

/// The pauses + and - step through in the presentation view, in milliseconds; the built
/// pace is one of them.
constexpr std::array<int, 11> Pausen{50, 75, 100, 150, 200, 300, 450, 600, 900, 1200, 2000};
constexpr int Grundpause = static_cast<int>(Wiedergabepause);
static_assert(Pausen[5] == Grundpause, "the built pace is one of the steps");
/// Lines, dots, letters and arrows in the presentation view.
constexpr double Praesentationsstrich = 2.0;
/// The texts pupils read there, in pixels (12 as built).
constexpr int Praesentationsschrift = 20;
/// How long the pace shows after + or -, in milliseconds.
constexpr int Tempodauer = 2000;

QString Sekunden(int millisekunden) {
    return ZahlZuText(millisekunden / 1000.0);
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
    for (const auto& [taste, schneller] :
         {std::pair{Qt::Key_Plus, true}, std::pair{Qt::Key_Minus, false}}) {
        auto* tempo = new QShortcut(this);
        tempo->setKeys({QKeySequence(taste), QKeySequence(Qt::KeypadModifier | taste)});
        tempo->setEnabled(false);
        connect(tempo, &QShortcut::activated, this,
                [this, schneller = schneller] { TempoAendern(schneller); });
        tempokuerzel.append(tempo);
    }
    tempoanzeige = new QLabel(kp2);
    tempoanzeige->setObjectName(QStringLiteral("Tempoanzeige"));
    tempoanzeige->setAutoFillBackground(true);
    tempoanzeige->setMargin(4);
    tempoanzeige->hide();
    auto* uhr = new QTimer(tempoanzeige);
    uhr->setSingleShot(true);
    uhr->setInterval(Tempodauer);
    connect(uhr, &QTimer::timeout, tempoanzeige, &QWidget::hide);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        // An edge begun by a double tap goes first; the view is left with the next Esc.
        if (!TafelkanteAbbrechenC() && praesentation && PraesentationUmschalten) {
            PraesentationUmschalten();
        }
    });
}

void Tfeuler::AnzeigeSetzen(bool an) {
    praesentation = an;
    TempotastenSetzen();
    tor.AnzeigeSetzen(1.0, an ? Praesentationsstrich : 1.0);
    QFont gross = font();
    gross.setPixelSize(Praesentationsschrift);
    // An empty font takes the window's again; the pace in kp2's corner follows kp2.
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(kp2)}) {
        w->setFont(an ? gross : QFont());
    }
    Label1->resize(Label1->width(), Label1->sizeHint().height());
    kp1->DarstellungSetzen(Darstellung{1.0, Zustand().Anzeigestrich});
    Einteilen();
    kp1Paint();
}

Darstellung Tfeuler::Bilddarstellung() const {
    return Darstellung{devicePixelRatioF(), Zustand().Anzeigestrich};
}

void Tfeuler::TempoZeigen(const QString& text) {
    tempoanzeige->setText(text);
    tempoanzeige->adjustSize();
    tempoanzeige->move(8, 8);
    tempoanzeige->show();
    tempoanzeige->raise();
    tempoanzeige->findChild<QTimer*>()->start();
}

int Tfeuler::Schrittpause() const {
    return praesentation ? praesentationspause : wiedergabetakt;
}

void Tfeuler::TempotastenSetzen() {
    for (QShortcut* tempo : std::as_const(tempokuerzel)) {
        tempo->setEnabled(praesentation || laeufe.Verfolgungen() > 0);
    }
}

void Tfeuler::TempoAendern(bool schneller) {
    if (laeufe.Verfolgungen() > 0) {
        // A watched search's own pace: the wait after each step halves or doubles.
        const int wartezeit = laeufe.TaktAendern(schneller);
        TempoZeigen(QStringLiteral("Tempo: %1 s je Schritt").arg(Sekunden(wartezeit)));
        return;
    }
    const auto* stufe = std::find(Pausen.begin(), Pausen.end(), praesentationspause);
    if (schneller && stufe != Pausen.begin()) {
        --stufe;
    } else if (!schneller && stufe + 1 != Pausen.end()) {
        ++stufe;
    }
    praesentationspause = *stufe;
    TempoZeigen(QStringLiteral("Tempo: %1 s je Pfeil").arg(Sekunden(praesentationspause)));
}
