// Context menus and shortcuts. A menu's entries are built when it opens, so
// each is enabled by the state of that moment: while a search or replay runs,
// nothing that reads the list or a picture is offered.
#include "kontextmenues.h"

#include "animationsansicht.h"
#include "ergebnisansicht.h"
#include "graphansicht.h"
#include "mausbearbeitung.h"
#include "tfeuler.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>

#include <functional>

namespace {

QAction* Eintrag(QMenu& menue, const QString& text, bool frei, std::function<void()> befehl) {
    QAction* eintrag = menue.addAction(text);
    eintrag->setEnabled(frei);
    QObject::connect(eintrag, &QAction::triggered, &menue, std::move(befehl));
    return eintrag;
}

void MenueZeigen(Tfeuler& fenster, void (*fuellen)(QMenu&, Tfeuler&), const QPoint& global) {
    QMenu menue(&fenster);
    fuellen(menue, fenster);
    menue.exec(global);
}

/// Opens kp1's menu for a right click that begins and ends on empty space without the
/// mouse moving in between. A right press on a node draws an edge, and a right drag
/// that moves is no click, so both leave the menu closed.
class Rechtsklickwaechter : public QObject {
public:
    Rechtsklickwaechter(Tfeuler& fenster, QWidget* ansicht)
        : QObject(ansicht), fenster(fenster), ansicht(ansicht) {}

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        switch (ereignis->type()) {
        case QEvent::MouseButtonPress: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            const QPoint p = maus->position().toPoint();
            const Graphzustand& z = fenster.Zustand();
            klick = maus->button() == Qt::RightButton && maus->buttons() == Qt::RightButton &&
                    !z.Ziehen && !z.Kantenzug &&
                    KnotenUnterMaus(z, p.x(), p.y(), ansicht->width(), ansicht->height()) == 0;
            start = p;
            break;
        }
        case QEvent::MouseMove:
            if (static_cast<QMouseEvent*>(ereignis)->position().toPoint() != start) {
                klick = false;
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto* maus = static_cast<QMouseEvent*>(ereignis);
            if (klick && maus->button() == Qt::RightButton && maus->position().toPoint() == start) {
                // After the view has handled the release, which then changes nothing.
                const QPoint global = maus->globalPosition().toPoint();
                QPointer<Tfeuler> ziel(&fenster);
                QMetaObject::invokeMethod(
                    &fenster,
                    [ziel, global] {
                        if (ziel) {
                            MenueZeigen(*ziel, &GraphmenueFuellen, global);
                        }
                    },
                    Qt::QueuedConnection);
            }
            klick = false;
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    Tfeuler& fenster;
    QWidget* ansicht;
    bool klick = false;
    QPoint start;
};

} // namespace

void ErgebnismenueFuellen(QMenu& menue, Tfeuler& f) {
    using Q = Tfeuler::Bildquelle;
    const bool frei = f.AusgabenFrei();
    const int gewaehlt = f.Liste_E->GewaehlteZeile();
    const bool zeile = gewaehlt >= 0 && gewaehlt < f.ergebnisse.Anzahl();
    Eintrag(menue, QStringLiteral("Zeile kopieren"), frei && zeile, [&f] { f.ZeileKopierenC(); });
    Eintrag(menue, QStringLiteral("Alle Zeilen kopieren"), frei && f.ergebnisse.Anzahl() > 0,
            [&f] { f.AlleZeilenKopierenC(); });
    Eintrag(menue, QStringLiteral("Liste speichern …"), frei && f.ergebnisse.Anzahl() > 0,
            [&f] { f.ListeSpeichernC(); });
    menue.addSeparator();
    Eintrag(menue, QStringLiteral("Bild speichern …"), frei && f.GewaehlteWiedergabe().has_value(),
            [&f] { f.BildSpeichernC(Q::GewaehlteZeile); });
    Eintrag(menue, QStringLiteral("Drucken …"), frei, [&f] { f.DruckenC(); });
    menue.addSeparator();
    Eintrag(menue, QStringLiteral("Genau zählen"), frei, [&f] { f.GenauZaehlenC(); });
    Eintrag(menue, QStringLiteral("Warum kein Eulerkreis?"), frei && f.KeinEulerkreis(),
            [&f] { f.WarumKeinEulerkreisC(); });
}

void GraphmenueFuellen(QMenu& menue, Tfeuler& f) {
    const bool frei = f.AusgabenFrei();
    Eintrag(menue, QStringLiteral("Bild speichern …"), frei,
            [&f] { f.BildSpeichernC(Tfeuler::Bildquelle::Graph); });
    Eintrag(menue, QStringLiteral("Drucken …"), frei, [&f] { f.DruckenC(); });
    if (f.PraesentationUmschalten) {
        menue.addSeparator();
        QAction* praesentation = Eintrag(menue, QStringLiteral("Präsentation"), true,
                                         [&f] { f.PraesentationUmschalten(); });
        praesentation->setCheckable(true);
        praesentation->setChecked(f.Praesentation());
        praesentation->setShortcut(QKeySequence(Qt::Key_F11));
    }
}

void WiedergabemenueFuellen(QMenu& menue, Tfeuler& f) {
    const bool frei = f.AusgabenFrei();
    Eintrag(menue, QStringLiteral("Bild speichern …"), frei && f.kp2Inhalt.has_value(),
            [&f] { f.BildSpeichernC(Tfeuler::Bildquelle::Wiedergabe); });
    Eintrag(menue, QStringLiteral("Drucken …"), frei, [&f] { f.DruckenC(); });
    menue.addSeparator();
    QAction* verfolgen =
        Eintrag(menue, QStringLiteral("Suche verfolgen"), frei, [&f] { f.SucheVerfolgenC(); });
    verfolgen->setShortcut(QKeySequence(Qt::Key_F5));
    Eintrag(menue, QStringLiteral("Suchbaum speichern …"), frei,
            [&f] { f.BildSpeichernC(Tfeuler::Bildquelle::Suchbaum); });
}

void KontextmenuesEinrichten(Tfeuler& f) {
    f.kp1->installEventFilter(new Rechtsklickwaechter(f, f.kp1));

    f.kp2->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f.kp2, &QWidget::customContextMenuRequested, &f, [&f](const QPoint& p) {
        MenueZeigen(f, &WiedergabemenueFuellen, f.kp2->mapToGlobal(p));
    });

    // The list's rows are painted on its viewport; a scroll area reports the menu's
    // point in the viewport's coordinates.
    f.Liste_E->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(f.Liste_E, &QWidget::customContextMenuRequested, &f, [&f](const QPoint& p) {
        // The menu is about the row under the mouse, as a left click would choose it;
        // not while a run goes, whose replayed line stays the one chosen.
        const int zeile = f.Liste_E->ZeileBei(p);
        if (zeile >= 0 && f.AusgabenFrei()) {
            f.Liste_E->ZeileWaehlen(zeile);
        }
        MenueZeigen(f, &ErgebnismenueFuellen, f.Liste_E->viewport()->mapToGlobal(p));
    });

    auto* kopieren = new QShortcut(QKeySequence::Copy, f.Liste_E);
    kopieren->setContext(Qt::WidgetShortcut);
    QObject::connect(kopieren, &QShortcut::activated, &f, [&f] { f.ZeileKopierenC(); });
    auto* verfolgen = new QShortcut(QKeySequence(Qt::Key_F5), &f);
    verfolgen->setContext(Qt::WindowShortcut);
    QObject::connect(verfolgen, &QShortcut::activated, &f, [&f] { f.SucheVerfolgenC(); });
    auto* drucken = new QShortcut(QKeySequence::Print, &f);
    drucken->setContext(Qt::WindowShortcut);
    QObject::connect(drucken, &QShortcut::activated, &f, [&f] { f.DruckenC(); });
}
