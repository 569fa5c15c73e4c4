// Input as a user gives it on a real X server: the pointer moved and clicked, keys pressed
// and text typed through the server with xdotool, at the screen's own pixels. Unlike
// QTest's events, these go where the server and the window manager send them, so a modal
// dialog blocks them and a shortcut gets them only where the focus is.
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cmath>
#include <functional>

namespace Echt {

/// Whether the window draws through an X server; offscreen, no window manager takes part.
inline bool AufX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

/// Runs xdotool with the arguments. @return whether it succeeded
inline bool Xdotool(const QStringList& argumente) {
    return QProcess::execute(QStringLiteral("xdotool"), argumente) == 0;
}

/// The server's pixel under the widget's point: Qt counts in device-independent pixels,
/// the server in the screen's, which differ by the screen's ratio (2 at 200 %).
inline QPoint Schirmpixel(const QWidget* w, QPoint lokal) {
    const QPointF global = QPointF(w->mapToGlobal(lokal)) + QPointF(0.5, 0.5);
    const qreal verhaeltnis = w->screen() ? w->screen()->devicePixelRatio() : 1.0;
    return {static_cast<int>(std::floor(global.x() * verhaeltnis)),
            static_cast<int>(std::floor(global.y() * verhaeltnis))};
}

/// Moves the pointer over the widget's point and clicks knopf (1 left, 2 middle, 3 right)
/// mal times in a row, as fast as a double click.
inline bool Klicken(const QWidget* w, QPoint lokal, int knopf = 1, int mal = 1) {
    const QPoint p = Schirmpixel(w, lokal);
    // The server handles the move before the click; xdotool's --sync would wait forever
    // where the pointer stands there already.
    return Xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                    QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(mal),
                    QStringLiteral("--delay"), QStringLiteral("60"), QString::number(knopf)});
}

inline bool Klicken(const QWidget* w, int knopf = 1) {
    return Klicken(w, w->rect().center(), knopf);
}

/// Presses the keys to whatever has the focus, e.g. "ctrl+o", "Delete", "F11".
inline bool Tasten(const QString& folge) {
    return Xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), folge});
}

inline bool Tippen(const QString& text) {
    return Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

/// Closes every dialog and menu that is shown, wherever it stands.
inline void AllesSchliessen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType art = w->windowType();
        if (w->isVisible() && (art == Qt::Dialog || art == Qt::Popup)) {
            w->close();
        }
    }
}

/// Lets `oeffnen` give the input that opens something (a dialog, a menu, a list) and hands
/// it to `pruefen` as soon as `finden` sees it, inside the event loop that shows it: a
/// dialog's or a menu's own, which returns only once it closes. pruefen ends by closing
/// it. Should a failing check leave it open, or should it open where finden does not see
/// it, every dialog and menu is closed after the time (milliseconds), so the test fails
/// instead of hanging. Returns when it has gone again.
/// @return whether it was seen within the time
inline bool Beobachten(const std::function<void()>& oeffnen,
                       const std::function<QWidget*()>& finden,
                       const std::function<void(QWidget*)>& pruefen, int frist = 20000) {
    bool gesehen = false;
    bool geschlossen = false;
    QTimer wache;
    wache.setInterval(0);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* w = finden();
        if (!w) {
            return;
        }
        wache.stop();
        gesehen = true;
        pruefen(w);
    });
    QTimer notausgang;
    notausgang.setSingleShot(true);
    QObject::connect(&notausgang, &QTimer::timeout, [&] {
        geschlossen = true;
        AllesSchliessen();
    });
    wache.start();
    notausgang.start(frist);
    oeffnen();
    // A failed step of oeffnen opens nothing to wait for.
    while (!geschlossen && !QTest::currentTestFailed() && (!gesehen || finden())) {
        QTest::qWait(5);
    }
    if (!geschlossen && finden()) {
        AllesSchliessen();
    }
    return gesehen;
}

} // namespace Echt

/// Skips the whole test program where there is no X server: the offscreen platform has
/// no window manager whose behaviour these tests could see.
#define NUR_MIT_FENSTERVERWALTER()                                                                 \
    do {                                                                                           \
        if (!Echt::AufX11()) {                                                                     \
            QSKIP("needs X11 with a window manager: scripts/fensterverwaltet.sh");                 \
        }                                                                                          \
    } while (false)
