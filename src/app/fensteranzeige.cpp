// The window on its screen.
#include "fensteranzeige.h"

#include "tfeuler.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>

QSize Fenstergroesse(QSize gebaut, QMargins rahmen, QRect verfuegbar) {
    if (verfuegbar.isEmpty()) {
        return gebaut;
    }
    const QSize frei(verfuegbar.width() - rahmen.left() - rahmen.right(),
                     verfuegbar.height() - rahmen.top() - rahmen.bottom());
    return gebaut.boundedTo(frei).expandedTo(Mindestgroesse.boundedTo(gebaut));
}

Fensteranzeige::Fensteranzeige(Tfeuler& fenster) : fenster(fenster) {
    fenster.PraesentationsschalterSetzen([this] { PraesentationUmschalten(); });
    fenster.installEventFilter(this);
}

Fensteranzeige::~Fensteranzeige() {
    fenster.removeEventFilter(this);
    fenster.PraesentationsschalterSetzen(nullptr);
}

QScreen* Fensteranzeige::Bildschirm() const {
    QScreen* bildschirm = fenster.screen();
    return bildschirm ? bildschirm : QGuiApplication::primaryScreen();
}

QMargins Fensteranzeige::Rahmen() const {
    const QWindow* fensterflaeche = fenster.windowHandle();
    if (fensterflaeche && fensterflaeche->isVisible()) {
        const QMargins rahmen = fensterflaeche->frameMargins();
        if (!rahmen.isNull()) {
            return rahmen;
        }
    }
    return Rahmenschaetzung;
}

void Fensteranzeige::Einpassen() {
    QScreen* bildschirm = Bildschirm();
    const QRect verfuegbar = bildschirm ? bildschirm->availableGeometry() : QRect();
    angenommenerRahmen = Rahmen();
    const QWindow* fensterflaeche = fenster.windowHandle();
    rahmenGesehen =
        fensterflaeche && fensterflaeche->isVisible() && !fensterflaeche->frameMargins().isNull();
    const QSize groesse = Fenstergroesse(Tfeuler::Baugroesse, angenommenerRahmen, verfuegbar);
    fenster.setFixedSize(groesse);
    if (!verfuegbar.isEmpty()) {
        QRect ort(QPoint(), groesse.grownBy(angenommenerRahmen));
        ort.moveCenter(verfuegbar.center());
        // The title bar stays on the screen even where the window is larger.
        ort.moveTopLeft(
            QPoint(std::max(ort.left(), verfuegbar.left()), std::max(ort.top(), verfuegbar.top())));
        fenster.move(ort.topLeft());
    }
}

void Fensteranzeige::Zeigen() {
    Einpassen();
    fenster.show();
    // Where the platform knows the frame at once, the window is fitted to it now;
    // a window manager that frames it later moves it, and the move fits it again.
    Nachpassen();
}

void Fensteranzeige::Nachpassen() {
    const QWindow* fensterflaeche = fenster.windowHandle();
    if (praesentation || !fensterflaeche || !fensterflaeche->isVisible() ||
        fenster.isFullScreen()) {
        return;
    }
    // No frame yet tells nothing. Once the window was fitted to a frame the desktop drew,
    // it keeps its place and size: the frame may change for a moment (coming back from
    // full screen), and the window must come back exactly where it was.
    const QMargins rahmen = fensterflaeche->frameMargins();
    if (!rahmenGesehen && !rahmen.isNull() && rahmen != angenommenerRahmen) {
        Einpassen();
    }
}

bool Fensteranzeige::eventFilter(QObject* objekt, QEvent* ereignis) {
    // Fitting moves the window, and then the frame is the one assumed: this settles at once.
    if (objekt == &fenster && ereignis->type() == QEvent::Move) {
        Nachpassen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Fensteranzeige::PraesentationUmschalten() {
    if (!praesentation) {
        vorherOrt = fenster.geometry();
        praesentation = true;
        fenster.setMinimumSize(0, 0);
        fenster.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        fenster.AnzeigeSetzen(true);
        // Full screen is the window manager's to give; a geometry asked for beside it
        // could reach the window manager first and leave a framed window of the screen's
        // size. Without a window manager the window keeps its size, drawn large inside.
        fenster.showFullScreen();
        fenster.activateWindow();
        return;
    }
    praesentation = false;
    fenster.showNormal();
    fenster.setFixedSize(vorherOrt.size());
    fenster.setGeometry(vorherOrt);
    fenster.AnzeigeSetzen(false);
    fenster.activateWindow();
}
