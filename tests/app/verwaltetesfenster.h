// What the tests under a window manager share (scripts/fensterverwaltet.sh runs them on a
// screen of their own): the window shown as the program shows it, fitted to the screen's
// available area and active; and what makes a widget a real window on that screen. Run
// anywhere but on X11, they skip.
#pragma once

#include "echteeingabe.h"
#include "fensteranzeige.h"
#include "fensterhilfe.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

/// "WxH at x, y", for messages.
inline QString Ortstext(const QRect& r) {
    return QStringLiteral("%1x%2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

/// The window's frame as the window system has it now. QWidget::frameGeometry() keeps the
/// frame it last worked out: on a busy machine that can be the one from before the window
/// manager framed the window (a box of 0x0) or from before full screen, until the window
/// moves again, though the box stands framed on the screen.
inline QRect Rahmen(const QWidget* w) {
    return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
}

class VerwaltetesFenster : public Fensterhilfe {
protected:
    /// How long a check waits for what it expects, in milliseconds: the window manager and
    /// the window answer within a fraction of it even on a machine busy with other tests;
    /// only a check that fails waits it out.
    static constexpr int Frist = 15000;

    std::unique_ptr<Fensteranzeige> anzeige;

    static QScreen* Bildschirm() { return QGuiApplication::primaryScreen(); }

    /// Shows the window as main() does and waits until it has the focus.
    /// @param einrichten runs on the new window before it is shown (to replace a hook).
    void Oeffnen(const std::function<void(Tfeuler&)>& einrichten = {}) {
        feuler = std::make_unique<Tfeuler>();
        if (einrichten) {
            einrichten(*feuler);
        }
        anzeige = std::make_unique<Fensteranzeige>(*feuler);
        anzeige->Zeigen();
        QWidget* schirm = AufDemSchirm();
        QVERIFY(QTest::qWaitForWindowExposed(schirm));
        // The window manager gives a new window the focus; a window that came up
        // behind another gets it as a click on it would.
        if (!QTest::qWaitForWindowActive(schirm, Frist)) {
            schirm->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(schirm));
        }
        // The window manager frames the window in its own time, and the window then fits
        // itself to that frame: a click aimed before it stands still could miss.
        RahmenAbwarten(schirm);
        constexpr int Blick = 100; // ms between two looks at its place
        QRect vorher = Rahmen(schirm);
        for (int gewartet = 0; gewartet < Frist; gewartet += Blick) {
            QTest::qWait(Blick);
            const QRect jetzt = Rahmen(schirm);
            if (jetzt == vorher) {
                break;
            }
            vorher = jetzt;
        }
    }

    /// F11 through the server, for a test in the presentation view.
    void PraesentationBeginnen() {
        QVERIFY(Echt::Tasten(QStringLiteral("F11")));
        QTRY_VERIFY_WITH_TIMEOUT(feuler->Praesentation(), Frist);
        QTRY_VERIFY_WITH_TIMEOUT(AufDemSchirm()->isActiveWindow(), Frist);
        // The window manager takes the window to full screen in its own time, and only then
        // drops the frame; clicks aimed before that would land where the window no longer is.
        QWidget* schirm = AufDemSchirm();
        QTRY_VERIFY2_WITH_TIMEOUT(
            schirm->geometry() == schirm->screen()->geometry() &&
                Rahmen(schirm) == schirm->geometry(),
            qPrintable(QStringLiteral("%1, frame %2, full screen: %3")
                           .arg(Ortstext(schirm->geometry()), Ortstext(Rahmen(schirm)))
                           .arg(schirm->isFullScreen())),
            Frist);
    }

    void Schliessen() {
        anzeige.reset();
        feuler.reset();
    }

    /// What stands on the screen for the window. Should the window be shown through a
    /// graphics view, the view: the checks of the window itself then fail, and the others
    /// still find something to click.
    QWidget* AufDemSchirm() const {
        if (const QGraphicsProxyWidget* vertreter = feuler->graphicsProxyWidget()) {
            if (vertreter->scene() && !vertreter->scene()->views().isEmpty()) {
                return vertreter->scene()->views().constFirst();
            }
        }
        return feuler.get();
    }

    /// A real window of its own on the screen, as the window manager sees it: no item of
    /// a graphics scene, with its own native window, shown. What is not so goes into maengel:
    /// a check gathers every fault it shows before it fails.
    static void EchtesFenster(const QWidget* w, QStringList& maengel) {
        const QString name = QString::fromLatin1(w->metaObject()->className());
        if (!w->isWindow()) {
            maengel << name + QStringLiteral(" is no window");
        }
        if (w->graphicsProxyWidget()) {
            maengel << name + QStringLiteral(" is shown as an item of a graphics scene");
        }
        if (!w->windowHandle()) {
            maengel << name + QStringLiteral(" has no native window");
        } else if (!QTest::qWaitFor([w] { return w->windowHandle()->isExposed(); }, Frist)) {
            maengel << name + QStringLiteral(" is not shown on the screen");
        }
    }

    /// Waits until the window manager has put its frame around the window; a window that
    /// never gets one is found out by the checks of its place that follow.
    static void RahmenAbwarten(const QWidget* w) {
        static_cast<void>(QTest::qWaitFor([w] { return Rahmen(w) != w->geometry(); }, Frist));
    }

    /// The widget's frame lies within the screen's rectangle.
    static void AufDemBildschirm(const QWidget* w, const QRect& flaeche, QStringList& maengel) {
        // A busy machine may lay a new window out and place it a moment after it shows.
        static_cast<void>(QTest::qWaitFor([&] { return flaeche.contains(Rahmen(w)); }, Frist));
        if (!flaeche.contains(Rahmen(w))) {
            maengel << QStringLiteral("%1 at %2 is not within %3")
                           .arg(QString::fromLatin1(w->metaObject()->className()),
                                Ortstext(Rahmen(w)), Ortstext(flaeche));
        }
    }
};
