// Context menus as a test meets them: opened by a right click as the window system
// delivers it, their entries read, one of them chosen, and the menu closed.
#pragma once

#include "ergebnisansicht.h"
#include "fensterteile.h"
#include "tfeuler.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

struct Menueeintrag {
    QString text;
    bool frei = false;
};

/// A right click as the window system delivers it: the button, then the context menu event.
inline void Rechtsklick(QWidget* ziel, QPoint p) {
    QTest::mouseClick(ziel, Qt::RightButton, {}, p);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, p, ziel->mapToGlobal(p));
    QApplication::sendEvent(ziel, &ereignis);
}

/// The entries of the menu that oeffnen opens, read and closed at once; the entry named
/// ausloesen is then chosen.
inline QList<Menueeintrag> MenueLesen(const std::function<void()>& oeffnen,
                                      const QString& ausloesen = {}) {
    QList<Menueeintrag> eintraege;
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menue) {
            return;
        }
        wache.stop();
        QAction* gewaehlt = nullptr;
        for (QAction* a : menue->actions()) {
            if (!a->isSeparator()) {
                eintraege.append({a->text(), a->isEnabled()});
                if (a->text() == ausloesen) {
                    gewaehlt = a;
                }
            }
        }
        menue->close();
        if (gewaehlt) {
            gewaehlt->trigger();
        }
    });
    wache.start();
    oeffnen();
    QElapsedTimer frist;
    frist.start();
    while (wache.isActive() && !frist.hasExpired(300)) {
        QTest::qWait(5);
    }
    return eintraege;
}

/// Opens Liste_E's context menu as the window system does and clicks the entry with the
/// mouse; the click's command runs inside the menu, as for a user.
inline void MenueeintragWaehlen(Tfeuler& fenster, const QString& eintrag) {
    bool gewaehlt = false;
    QTimer::singleShot(0, &fenster, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        for (QAction* a : menue->actions()) {
            if (a->text() == eintrag) {
                gewaehlt = true;
                QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
                return;
            }
        }
        menue->close();
    });
    QWidget* flaeche = Teile(fenster).Liste_E->viewport();
    const QPoint punkt(20, 10);
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, punkt, flaeche->mapToGlobal(punkt));
    QApplication::sendEvent(flaeche, &ereignis);
    QVERIFY(gewaehlt);
}

/// The result list's menu, opened on the selected row (or the first).
inline QList<Menueeintrag> ErgebnismenueLesen(Tfeuler& fenster, const QString& ausloesen = {}) {
    QWidget* zeilen = Teile(fenster).Liste_E->viewport();
    const int zeile = std::max(0, Teile(fenster).Liste_E->GewaehlteZeile());
    const QPoint p(20, zeile * Ergebnisansicht::Zeilenhoehe + Ergebnisansicht::Zeilenhoehe / 2);
    return MenueLesen([&] { Rechtsklick(zeilen, p); }, ausloesen);
}
