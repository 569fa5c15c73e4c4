// The replay view widget.
#include "animationsansicht.h"

#include <QPainter>

Animationsansicht::Animationsansicht(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Animationsansicht::BildZeigen(const QImage& neuesBild) {
    // A deep copy: the replay keeps painting on its image with a painter that is
    // still open, which would write through a shared one.
    bild = neuesBild.copy();
    repaint();
}

void Animationsansicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.drawImage(0, 0, bild);
}
