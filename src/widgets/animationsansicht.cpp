// The replay view widget.
#include "animationsansicht.h"

#include <QCoreApplication>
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

Wiedergabeende KreisAbspielen(Graphzustand& zustand, const QString& zeile, Animationsansicht& kp2) {
    const Wiedergabehaken haken{[&kp2](const QImage& bild) { kp2.BildZeigen(bild); },
                                [] { QCoreApplication::processEvents(); }, &Warten};
    return KreisAbspielen(zustand, zeile, kp2.size(), haken);
}
