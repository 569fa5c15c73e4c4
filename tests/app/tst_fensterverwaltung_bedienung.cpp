// Using the window under a window manager, with clicks and keys sent through the X server:
// the examples list and every context menu open whole on the screen; keys reach the widget
// the user focused (Entf, Strg+C, Strg+Z, F5, Esc); F11 shows the window itself full screen
// and F11 or Esc bring it back exactly; and a screen reader finds the search button.
#include "animationsansicht.h"
#include "fensterteile.h"
#include "mausbearbeitung.h"
#include "tafelgesten.h"
#include "verwaltetesfenster.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QWindow>

#include <algorithm>

namespace {

enum class Aufklappen { Beispielliste, Graphmenue, Wiedergabemenue, Ergebnismenue };
enum class Tastenziel { KnotenLoeschen, ZeileKopieren, Rueckgaengig, Verfolgen, KanteAbbrechen };

/// The popup shown: the one Qt knows as active, or else any popup shown at all, so that
/// one that is no window of its own is still found, and found wanting.
QWidget* OffenesAufklappen() {
    if (QWidget* aktiv = QApplication::activePopupWidget()) {
        return aktiv;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowType() == Qt::Popup) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Aufklappen)
Q_DECLARE_METATYPE(Tastenziel)

class FensterverwaltungBedienungTest : public QObject, public VerwaltetesFenster {
    Q_OBJECT
private slots:
    void initTestCase() { NUR_MIT_FENSTERVERWALTER(); }
    void init() {
        Oeffnen();
        Laden(QStringLiteral("Haus des Nikolaus"));
    }
    void cleanup() { Schliessen(); }

    void aufklappen_data();
    void aufklappen();
    void tasten_data();
    void tasten();
    void praesentation_data();
    void praesentation();
    void bildschirmleser();

private:
    /// A point of kp1 near its lower right corner where no node is: a click there is on
    /// empty ground, and a menu opened there must turn to stay on the screen.
    QPoint LeererGrund() const;
    /// The middle of a result line in Liste_E's rows.
    static QPoint Ergebniszeile(int zeile) {
        return {20, zeile * Ergebnisansicht::Zeilenhoehe + Ergebnisansicht::Zeilenhoehe / 2};
    }
    /// A double tap on the node (counted from 1) begins an edge there.
    void KanteBeginnen(int knoten);
};

QPoint FensterverwaltungBedienungTest::LeererGrund() const {
    const int breite = Teile(feuler).kp1->width();
    const int hoehe = Teile(feuler).kp1->height();
    for (int rand = 6; rand < std::min(breite, hoehe) / 2; rand += 4) {
        const QPoint p(breite - rand, hoehe - rand);
        bool frei = true;
        for (const QPoint nachbar : {QPoint(0, 0), QPoint(-12, 0), QPoint(0, -12)}) {
            const QPoint q = p + nachbar;
            frei = frei && KnotenUnterMaus(feuler->Zustand(), q.x(), q.y(), breite, hoehe) == 0;
        }
        if (frei) {
            return p;
        }
    }
    return {6, 6};
}

void FensterverwaltungBedienungTest::KanteBeginnen(int knoten) {
    QVERIFY(Echt::Klicken(Teile(feuler).kp1, Pixel(knoten), 1, 2));
    QTRY_VERIFY_WITH_TIMEOUT(TafelkanteOffen(feuler->Zustand()), Frist);
}

void FensterverwaltungBedienungTest::aufklappen_data() {
    QTest::addColumn<Aufklappen>("was");
    QTest::addColumn<bool>("praesentation"); // opened in the presentation view (F11)
    QTest::newRow("Beispielliste") << Aufklappen::Beispielliste << false;
    QTest::newRow("Kontextmenü der Graphansicht") << Aufklappen::Graphmenue << false;
    QTest::newRow("Kontextmenü der Abspielfläche") << Aufklappen::Wiedergabemenue << false;
    QTest::newRow("Kontextmenü der Ergebnisliste") << Aufklappen::Ergebnismenue << false;
    QTest::newRow("Beispielliste in der Präsentation") << Aufklappen::Beispielliste << true;
    QTest::newRow("Kontextmenü der Graphansicht in der Präsentation")
        << Aufklappen::Graphmenue << true;
}

// Opened by a real click, each list and menu shows all its entries on the screen, as a
// window of its own that may reach beyond the main window; Esc closes it.
void FensterverwaltungBedienungTest::aufklappen() {
    QFETCH(Aufklappen, was);
    QFETCH(bool, praesentation);
    if (praesentation) {
        PraesentationBeginnen();
    }
    std::function<void()> oeffnen;
    switch (was) {
    case Aufklappen::Beispielliste:
        oeffnen = [this] {
            QStyleOptionComboBox option;
            option.initFrom(Teile(feuler).Liste);
            option.editable = Teile(feuler).Liste->isEditable();
            const QRect pfeil = Teile(feuler).Liste->style()->subControlRect(
                QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, Teile(feuler).Liste);
            QVERIFY(Echt::Klicken(Teile(feuler).Liste, pfeil.center()));
        };
        break;
    case Aufklappen::Graphmenue:
        oeffnen = [this] { QVERIFY(Echt::Klicken(Teile(feuler).kp1, LeererGrund(), 3)); };
        break;
    case Aufklappen::Wiedergabemenue:
        oeffnen = [this] {
            QVERIFY(Echt::Klicken(Teile(feuler).kp2,
                                  Teile(feuler).kp2->rect().bottomRight() - QPoint(6, 6), 3));
        };
        break;
    case Aufklappen::Ergebnismenue:
        Teile(feuler).B_Suchen->click();
        QCOMPARE(feuler->Ergebnisse().Anzahl(), 44);
        oeffnen = [this] {
            // The lowest line the list shows, near the window's lower edge.
            const int zeile = std::min(feuler->Ergebnisse().Anzahl(),
                                       Teile(feuler).Liste_E->viewport()->height() /
                                           Ergebnisansicht::Zeilenhoehe) -
                              1;
            QVERIFY(Echt::Klicken(Teile(feuler).Liste_E->viewport(), Ergebniszeile(zeile), 3));
        };
        break;
    }
    QStringList maengel;
    const bool gesehen = Echt::Beobachten(oeffnen, OffenesAufklappen, [&](QWidget* aufgeklappt) {
        EchtesFenster(aufgeklappt, maengel);
        const QRect schirm = Bildschirm()->geometry();
        AufDemBildschirm(aufgeklappt, schirm, maengel);
        if (auto* menue = qobject_cast<QMenu*>(aufgeklappt)) {
            for (QAction* a : menue->actions()) {
                const QRect eintrag = menue->actionGeometry(a);
                const QRect global(menue->mapToGlobal(eintrag.topLeft()), eintrag.size());
                if (!a->isSeparator() && !schirm.contains(global)) {
                    maengel << QStringLiteral("\"%1\" at %2").arg(a->text(), Ortstext(global));
                }
            }
        } else {
            const QAbstractItemView* liste = Teile(feuler).Liste->view();
            int gezeigt = 0;
            for (int i = 0; i < Teile(feuler).Liste->count(); ++i) {
                const QRect zeile = liste->visualRect(liste->model()->index(i, 0));
                gezeigt += liste->viewport()->rect().contains(zeile) ? 1 : 0;
            }
            if (gezeigt <= 2) {
                maengel << QStringLiteral("the list shows %1 rows").arg(gezeigt);
            }
        }
        QVERIFY(Echt::Tasten(QStringLiteral("Escape")));
        if (!QTest::qWaitFor([aufgeklappt] { return !aufgeklappt->isVisible(); }, Frist)) {
            maengel << QStringLiteral("Esc does not close it");
        }
    });
    QVERIFY2(gesehen, "nothing opened");
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
}

void FensterverwaltungBedienungTest::tasten_data() {
    QTest::addColumn<Tastenziel>("ziel");
    QTest::newRow("Entf in der Knotenliste") << Tastenziel::KnotenLoeschen;
    QTest::newRow("Strg+C auf einer Ergebniszeile") << Tastenziel::ZeileKopieren;
    QTest::newRow("Strg+Z nach einem Doppelklick") << Tastenziel::Rueckgaengig;
    QTest::newRow("F5 verfolgt die Suche") << Tastenziel::Verfolgen;
    QTest::newRow("Esc bricht eine Kante ab") << Tastenziel::KanteAbbrechen;
}

// Each key, pressed on the keyboard, reaches what the user clicked or the window.
void FensterverwaltungBedienungTest::tasten() {
    QFETCH(Tastenziel, ziel);
    const Graphzustand& z = feuler->Zustand();
    const int knoten = z.Knotenzahl();
    switch (ziel) {
    case Tastenziel::KnotenLoeschen: {
        QVERIFY(Echt::Klicken(Teile(feuler).LKnoten->viewport(),
                              ZeilenMitte(Teile(feuler).LKnoten, 2)));
        QTRY_COMPARE_WITH_TIMEOUT(Teile(feuler).LKnoten->GewaehlteZeile(), 2, Frist);
        QVERIFY(Echt::Tasten(QStringLiteral("Delete")));
        QTRY_COMPARE_WITH_TIMEOUT(z.Knotenzahl(), knoten - 1, Frist);
        break;
    }
    case Tastenziel::ZeileKopieren: {
        Teile(feuler).B_Suchen->click();
        QVERIFY(feuler->Ergebnisse().Anzahl() > 3);
        QVERIFY(Echt::Klicken(Teile(feuler).Liste_E->viewport(), Ergebniszeile(2)));
        QTRY_COMPARE_WITH_TIMEOUT(Teile(feuler).Liste_E->GewaehlteZeile(), 2, Frist);
        QVERIFY(Echt::Tasten(QStringLiteral("ctrl+c")));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(),
                                  feuler->Ergebnisse().Zeile(2), Frist);
        // Another program reads the clipboard too; the window answers it meanwhile.
        QProcess leser;
        leser.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard")});
        QTRY_COMPARE_WITH_TIMEOUT(leser.state(), QProcess::NotRunning, Frist);
        QCOMPARE(QString::fromUtf8(leser.readAllStandardOutput()).trimmed(),
                 feuler->Ergebnisse().Zeile(2));
        break;
    }
    case Tastenziel::Rueckgaengig:
        QVERIFY(Echt::Klicken(Teile(feuler).kp1, LeererGrund(), 1, 2));
        QTRY_COMPARE_WITH_TIMEOUT(z.Knotenzahl(), knoten + 1, Frist);
        QVERIFY(Echt::Tasten(QStringLiteral("ctrl+z")));
        QTRY_COMPARE_WITH_TIMEOUT(z.Knotenzahl(), knoten, Frist);
        break;
    case Tastenziel::Verfolgen: {
        // The watched search goes at its fastest pace and is stopped at its first step,
        // with the search button, as soon as the title shows it.
        feuler->VerfolgungstaktSetzen(Laufsteuerung::Verfolgungstakt::Kuerzeste);
        bool gesehen = false;
        QTimer wache;
        wache.setInterval(0);
        connect(&wache, &QTimer::timeout, [&] {
            if (feuler->windowTitle().contains(QStringLiteral("verfolgt"))) {
                wache.stop();
                gesehen = true;
                Teile(feuler).B_Suchen->click();
            }
        });
        wache.start();
        QVERIFY(Echt::Tasten(QStringLiteral("F5")));
        QTRY_VERIFY_WITH_TIMEOUT(gesehen, Frist);
        QTRY_VERIFY_WITH_TIMEOUT(feuler->AusgabenFrei(), Frist);
        break;
    }
    case Tastenziel::KanteAbbrechen:
        KanteBeginnen(1);
        QVERIFY(Echt::Tasten(QStringLiteral("Escape")));
        QTRY_VERIFY_WITH_TIMEOUT(!TafelkanteOffen(z), Frist);
        QCOMPARE(z.Knotenzahl(), knoten);
        QVERIFY(!feuler->Praesentation());
        break;
    }
}

void FensterverwaltungBedienungTest::praesentation_data() {
    QTest::addColumn<QString>("zurueck");
    QTest::newRow("F11 und F11") << "F11";
    QTest::newRow("F11 und Esc") << "Escape";
}

// F11 makes the window itself fill the screen; F11 or Esc put it back where it was, at its
// size. In the presentation view, Esc drops an edge begun by a double tap first.
void FensterverwaltungBedienungTest::praesentation() {
    QFETCH(QString, zurueck);
    const QRect vorher = feuler->geometry();
    PraesentationBeginnen();
    QVERIFY2(feuler->isFullScreen(), "the window itself is not full screen");
    QCOMPARE(feuler->geometry(), Bildschirm()->geometry());
    if (zurueck == QLatin1String("Escape")) {
        KanteBeginnen(1);
        QVERIFY(Echt::Tasten(zurueck));
        QTRY_VERIFY_WITH_TIMEOUT(!TafelkanteOffen(feuler->Zustand()), Frist);
        QVERIFY(feuler->Praesentation());
    }
    QVERIFY(Echt::Tasten(zurueck));
    QTRY_VERIFY_WITH_TIMEOUT(!feuler->Praesentation(), Frist);
    QTRY_VERIFY_WITH_TIMEOUT(!feuler->isFullScreen(), Frist);
    QTRY_COMPARE_WITH_TIMEOUT(feuler->geometry(), vorher, Frist);
    QTRY_VERIFY_WITH_TIMEOUT(feuler->isActiveWindow(), Frist);
    QVERIFY(feuler->isVisible());
}

// A screen reader walks the tree from the application through the windows on the screen,
// down to the search button with its name.
void FensterverwaltungBedienungTest::bildschirmleser() {
    QList<QAccessibleInterface*> offen{QAccessible::queryAccessibleInterface(qApp)};
    QVERIFY(offen.front());
    const QAccessibleInterface* gefunden = nullptr;
    int gesehen = 0;
    while (!offen.isEmpty() && !gefunden) {
        QAccessibleInterface* knoten = offen.takeFirst();
        ++gesehen;
        if (knoten->object() == Teile(feuler).B_Suchen) {
            gefunden = knoten;
        }
        for (int i = 0; i < knoten->childCount(); ++i) {
            QAccessibleInterface* kind = knoten->child(i);
            // Only what stands on the screen: a widget of a window that is not shown, even
            // one that thinks itself visible, is not read out.
            if (kind && !kind->state().invisible && kind->window() && kind->window()->isVisible()) {
                offen.append(kind);
            }
        }
    }
    QVERIFY2(gefunden, qPrintable(QStringLiteral("not among %1 nodes").arg(gesehen)));
    QCOMPARE(gefunden->text(QAccessible::Name), QStringLiteral("Eulerkreis suchen"));
}

QTEST_MAIN(FensterverwaltungBedienungTest)
#include "tst_fensterverwaltung_bedienung.moc"
