// The graph view widget.
#include "graphansicht.h"

#include "graphbild.h"
#include "graphzustand.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// Rounds down, so a point belongs to the pixel it lies in: 10.7 gives 10. A plain cast would turn
// -0.3 into 0 and count a point just outside the view as inside.
QPoint Bildpixel(const QMouseEvent& ereignis) {
    const QPointF p = ereignis.position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

} // namespace

// The view keeps a reference to zustand, which must therefore outlive it.
Graphansicht::Graphansicht(const Graphzustand& zustand, std::function<bool()> beschriftet,
                           QWidget* eltern)
    : QWidget(eltern), zustand(zustand), beschriftet(std::move(beschriftet)) {
    setMouseTracking(true);
    // Every paint covers the whole view with the picture: nothing to erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Graphansicht::Bild() const {
    // The pixel ratio is fixed at 1, so the image does not depend on the screen; only the stroke
    // factor carries over. An empty beschriftet counts as unticked.
    return kp1Bild(zustand, size(), beschriftet && beschriftet(),
                   Darstellung{1.0, darstellung.Strichfaktor});
}

void Graphansicht::DarstellungSetzen(const Darstellung& neu) {
    darstellung = neu;
    update();
}

void Graphansicht::kp1Paint() {
    repaint();
}

void Graphansicht::paintEvent(QPaintEvent*) {
    Darstellung fuerBildschirm = darstellung;
    // Multiplied on a copy, as the stored ratio would otherwise grow with each paint.
    fuerBildschirm.Pixelverhaeltnis *= devicePixelRatioF();
    const QImage bild = kp1Bild(zustand, size(), beschriftet && beschriftet(), fuerBildschirm);
    QPainter maler(this);
    maler.drawImage(0, 0, bild);
}

bool Graphansicht::Melden(const QMouseEvent& ereignis) const {
    // On a release, buttons() no longer contains the button that came up; button() adds it, so the
    // end of a left drag outside the view is still reported.
    const bool linksGehalten = ((ereignis.buttons() | ereignis.button()) & Qt::LeftButton) != 0;
    return linksGehalten || rect().contains(Bildpixel(ereignis));
}

void Graphansicht::mousePressEvent(QMouseEvent* ereignis) {
    if (Melden(*ereignis)) {
        const QPoint p = Bildpixel(*ereignis);
        emit MausGedrueckt(ereignis->button(), p.x(), p.y());
    }
}

void Graphansicht::mouseMoveEvent(QMouseEvent* ereignis) {
    if (Melden(*ereignis)) {
        const QPoint p = Bildpixel(*ereignis);
        emit MausBewegt(p.x(), p.y());
    }
}

void Graphansicht::mouseReleaseEvent(QMouseEvent* ereignis) {
    if (Melden(*ereignis)) {
        const QPoint p = Bildpixel(*ereignis);
        emit MausLosgelassen(ereignis->button(), p.x(), p.y());
    }
}

void Graphansicht::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    if (ereignis->button() != Qt::LeftButton) {
        // Qt sends this event in place of the second press, which would otherwise be lost for the
        // other buttons.
        mousePressEvent(ereignis);
    } else if (Melden(*ereignis)) {
        const QPoint p = Bildpixel(*ereignis);
        emit MausDoppelklick(p.x(), p.y());
    }
}
