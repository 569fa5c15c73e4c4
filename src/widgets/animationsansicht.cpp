// The replay view widget.
#include "animationsansicht.h"

#include <QCoreApplication>
#include <QPainter>

#include <utility>

Animationsansicht::Animationsansicht(QWidget* eltern) : QWidget(eltern) {
    // Qt no longer clears the widget before painting, so paintEvent must cover every pixel itself,
    // which its white fill does first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Animationsansicht::BildZeigen(const QImage& neuesBild) {
    // A deep copy: the replay keeps painting on its image with a painter that is
    // still open, which would write through a shared one.
    bild = neuesBild.copy();
    zeile.clear();
    // Paints before returning, where update() would wait for the event loop.
    repaint();
}

void Animationsansicht::BildZeigen(QImage&& neuesBild, const QString& text) {
    bild = std::move(neuesBild);
    zeile = text;
    repaint();
}

void Animationsansicht::ZeileZeigen(const QString& text) {
    zeile = text;
    repaint();
}

int Animationsansicht::Streifenhoehe() const {
    // The text is centred in the strip, so the 4 extra pixels leave about 2 above and 2 below it.
    return fontMetrics().height() + 4;
}

void Animationsansicht::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.drawImage(0, 0, bild);
    if (zeile.isEmpty()) {
        return;
    }
    const int hoehe = Streifenhoehe();
    const QRect streifen(0, height() - hoehe, width(), hoehe);
    // At 230 of 255 the white is about 90 percent opaque, so the picture still shows faintly
    // through.
    maler.fillRect(streifen, QColor(255, 255, 255, 230));
    maler.setPen(QColor(90, 90, 90));
    maler.drawLine(streifen.topLeft(), streifen.topRight());
    maler.setPen(Qt::black);
    maler.drawText(streifen.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, zeile);
}

Wiedergabeende KreisAbspielen(Graphzustand& zustand, const QString& zeile, Animationsansicht& kp2) {
    // The const reference selects the copying BildZeigen. The size is read once here, so resizing
    // kp2 while events are handled does not alter the one passed on.
    const Wiedergabehaken haken{[&kp2](const QImage& bild) { kp2.BildZeigen(bild); },
                                [] { QCoreApplication::processEvents(); }, &Warten};
    return KreisAbspielen(zustand, zeile, kp2.size(), haken);
}
