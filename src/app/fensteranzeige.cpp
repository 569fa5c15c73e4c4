// The window on its screen.
#include "fensteranzeige.h"

#include "buehne.h"
#include "tfeuler.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

qreal Einpassfaktor(QSize fenster, QMargins rahmen, QRect verfuegbar) {
    if (fenster.isEmpty()) {
        return 1.0;
    }
    const qreal breite = verfuegbar.width() - rahmen.left() - rahmen.right();
    const qreal hoehe = verfuegbar.height() - rahmen.top() - rahmen.bottom();
    const qreal faktor = std::min(breite / fenster.width(), hoehe / fenster.height());
    // However small the screen, the window stays large enough to be seen and used.
    return std::clamp(faktor, 0.25, 1.0);
}

qreal Fuellfaktor(QSize fenster, QRect flaeche) {
    if (fenster.isEmpty() || flaeche.isEmpty()) {
        return 1.0;
    }
    return std::min(static_cast<qreal>(flaeche.width()) / fenster.width(),
                    static_cast<qreal>(flaeche.height()) / fenster.height());
}

Fensteranzeige::Fensteranzeige(Tfeuler& fenster) : fenster(fenster) {
    fenster.PraesentationUmschalten = [this] { PraesentationUmschalten(); };
}

// The stage, going with it, gives the window back.
Fensteranzeige::~Fensteranzeige() {
    fenster.PraesentationUmschalten = nullptr;
}

QScreen* Fensteranzeige::Bildschirm() const {
    QScreen* bildschirm = Oberflaeche()->screen();
    return bildschirm ? bildschirm : QGuiApplication::primaryScreen();
}

QMargins Fensteranzeige::Rahmen() const {
    const QWindow* fensterflaeche = Oberflaeche()->windowHandle();
    if (fensterflaeche && fensterflaeche->isVisible()) {
        return fensterflaeche->frameMargins();
    }
    return Rahmenschaetzung;
}

qreal Fensteranzeige::Massstab() const {
    return aufBuehne ? buehne->Massstab() : 1.0;
}

QWidget* Fensteranzeige::Oberflaeche() const {
    return aufBuehne ? static_cast<QWidget*>(buehne.get()) : static_cast<QWidget*>(&fenster);
}

void Fensteranzeige::Einrichten(qreal faktor, bool vollbild) {
    const bool skaliert = vollbild || faktor != 1.0;
    if (skaliert && !aufBuehne) {
        if (!buehne) {
            buehne = std::make_unique<Buehne>();
        }
        fenster.hide();
        buehne->Aufnehmen(&fenster);
        aufBuehne = true;
    } else if (!skaliert && aufBuehne) {
        buehne->hide();
        buehne->Abgeben();
        aufBuehne = false;
    }
    if (aufBuehne) {
        buehne->MassstabSetzen(faktor);
        if (!vollbild) {
            buehne->setFixedSize(buehne->Bildgroesse());
        }
    }
}

void Fensteranzeige::Zeigen() {
    QScreen* bildschirm = Bildschirm();
    const QRect verfuegbar = bildschirm ? bildschirm->availableGeometry() : QRect();
    const QMargins rahmen = Rahmen();
    Einrichten(Einpassfaktor(fenster.size(), rahmen, verfuegbar), false);
    fenster.AnzeigeSetzen(Massstab(), false);
    QWidget* flaeche = Oberflaeche();
    if (!verfuegbar.isEmpty()) {
        QRect ort(QPoint(), flaeche->size().grownBy(rahmen));
        ort.moveCenter(verfuegbar.center());
        // The title bar stays on the screen even where the window is larger.
        ort.moveTopLeft(
            QPoint(std::max(ort.left(), verfuegbar.left()), std::max(ort.top(), verfuegbar.top())));
        flaeche->move(ort.topLeft());
    }
    flaeche->show();
}

void Fensteranzeige::PraesentationUmschalten() {
    if (!praesentation) {
        vorherOrt = Oberflaeche()->geometry();
        vorherFaktor = Massstab();
        QScreen* bildschirm = Bildschirm();
        const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect();
        // Full screen always needs the stage, even where it fills the screen at 1.
        Einrichten(Fuellfaktor(fenster.size(), flaeche), true);
        buehne->setMinimumSize(0, 0);
        buehne->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Where no window manager takes the window to full screen, the geometry does.
        buehne->setGeometry(flaeche);
        buehne->showFullScreen();
        // The keys stay with the window the user pressed F11 in.
        buehne->activateWindow();
        praesentation = true;
        fenster.AnzeigeSetzen(Massstab(), true);
        return;
    }
    praesentation = false;
    buehne->showNormal();
    Einrichten(vorherFaktor, false);
    fenster.AnzeigeSetzen(Massstab(), false);
    QWidget* flaeche = Oberflaeche();
    flaeche->setGeometry(vorherOrt);
    flaeche->show();
    flaeche->activateWindow();
}
