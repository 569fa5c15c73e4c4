// The window on the screen the test runs on (set up by the platform's screen file): as
// built where it fits; where it does not, as large as the screen allows, its drawing
// areas giving up the pixels while fonts and controls keep their size; and the
// presentation view, in and out again. Dialogs, menus and the window manager are the
// business of the tests under a real X server (label fensterverwaltung).
#include "animationsansicht.h"
#include "ansichtstransformation.h"
#include "beispielbox.h"
#include "ergebnisansicht.h"
#include "fensteranzeige.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "tastatur.h"
#include "tfeuler.h"
#include "zeilenansicht.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QtTest>

#include <cmath>
#include <memory>

class BildschirmTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fenstergroesse_data();
    void fenstergroesse();
    void passtAufDenBildschirm();
    void linkeSpalteGanzErreichbar();
    void mausImFensterMass();
    void knotenDaWoDieMausSieFindet();
    void praesentationUndZurueck_data();
    void praesentationUndZurueck();
    void bilderHabenDieBildschirmpixel();

private:
    QScreen* Bildschirm() const { return QGuiApplication::primaryScreen(); }
    void Anklicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }
    /// Whether the window as built and its frame, as the platform draws it, fit the free area.
    bool PasstGebaut() const {
        const QSize mitRahmen =
            Tfeuler::Baugroesse.grownBy(fenster->windowHandle()->frameMargins());
        const QSize frei = Bildschirm()->availableGeometry().size();
        return mitRahmen.width() <= frei.width() && mitRahmen.height() <= frei.height();
    }

    std::unique_ptr<Tfeuler> fenster;
    std::unique_ptr<Fensteranzeige> anzeige;
};

void BildschirmTest::init() {
    fenster = std::make_unique<Tfeuler>();
    anzeige = std::make_unique<Fensteranzeige>(*fenster);
    anzeige->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    fenster->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
}

void BildschirmTest::cleanup() {
    anzeige.reset();
    fenster.reset();
}

void BildschirmTest::fenstergroesse_data() {
    // Screens of classrooms: the area free of panels, the frame around the window, and
    // the client size the window gets.
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QMargins>("rahmen");
    QTest::addColumn<QSize>("groesse");
    const QMargins rahmen(2, 32, 2, 2);
    QTest::newRow("projector 1024 x 768") << QRect(0, 0, 1024, 768) << rahmen << QSize(1020, 734);
    QTest::newRow("1024 x 768, panel of 40 below")
        << QRect(0, 0, 1024, 728) << rahmen << QSize(1020, 694);
    QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720) << rahmen << QSize(1120, 686);
    QTest::newRow("1280 x 720, panel of 40 below")
        << QRect(0, 0, 1280, 680) << rahmen << QSize(1120, 646);
    QTest::newRow("1366 x 768, panel of 40 on the left")
        << QRect(40, 0, 1326, 768) << QMargins(1, 24, 1, 1) << QSize(1120, 743);
    QTest::newRow("1920 x 1080 at 200 %") << QRect(0, 0, 960, 540) << rahmen << QSize(956, 506);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << rahmen << QSize(1120, 749);
    QTest::newRow("exactly the window") << QRect(0, 0, 1120, 749) << QMargins() << QSize(1120, 749);
    QTest::newRow("one pixel short") << QRect(0, 0, 1120, 748) << QMargins() << QSize(1120, 748);
    QTest::newRow("tiny: the least the layout serves")
        << QRect(0, 0, 640, 400) << rahmen << Mindestgroesse;
    QTest::newRow("no screen known") << QRect() << rahmen << QSize(1120, 749);
}

void BildschirmTest::fenstergroesse() {
    QFETCH(QRect, verfuegbar);
    QFETCH(QMargins, rahmen);
    QFETCH(QSize, groesse);
    QCOMPARE(Fenstergroesse(Tfeuler::Baugroesse, rahmen, verfuegbar), groesse);
}

void BildschirmTest::passtAufDenBildschirm() {
    // The window itself stands on the screen, with its frame inside the free area.
    const QRect verfuegbar = Bildschirm()->availableGeometry();
    QVERIFY(fenster->isWindow() && fenster->windowHandle()->isVisible());
    const QRect belegt = fenster->frameGeometry();
    QVERIFY2(verfuegbar.contains(belegt), qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                                         .arg(belegt.width())
                                                         .arg(belegt.height())
                                                         .arg(belegt.x())
                                                         .arg(belegt.y())
                                                         .arg(verfuegbar.width())
                                                         .arg(verfuegbar.height())));
    // Its size is fixed: the desktop offers no resizing.
    QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    // Fonts and controls keep their size on every screen.
    QCOMPARE(fenster->font().pixelSize(), 12);
    QCOMPARE(Teile(fenster).B_Suchen->size(), QSize(169, 25));
    QCOMPARE(Teile(fenster).Liste->size(), QSize(269, 22));
    if (PasstGebaut()) {
        QCOMPARE(fenster->size(), Tfeuler::Baugroesse);
        QCOMPARE(Teile(fenster).kp1->size(), QSize(458, 663));
        QCOMPARE(Teile(fenster).kp2->size(), QSize(457, 617));
        QCOMPARE(Teile(fenster).Panel10->width(), 459);
        QCOMPARE(Teile(fenster).LKnoten->height(), 100);
        return;
    }
    // The drawing areas give up what is missing; the right column is half of what the
    // left one leaves, as at the built size.
    const QSize fehlt = Tfeuler::Baugroesse - fenster->size();
    QVERIFY(fehlt.width() > 0 || fehlt.height() > 0);
    QCOMPARE(Teile(fenster).kp1->height(), 663 - fehlt.height());
    QCOMPARE(Teile(fenster).kp2->height(), 617 - fehlt.height());
    const int spalte = fenster->findChild<QScrollArea*>(QStringLiteral("LinkeSpalte"))->width();
    QCOMPARE(Teile(fenster).Panel10->width(), (fenster->width() - spalte) / 2);
    QVERIFY(Teile(fenster).kp1->width() < 458 || fehlt.width() == 0);
}

void BildschirmTest::linkeSpalteGanzErreichbar() {
    // Every control of the left column lies inside it, in its built order from top to
    // bottom; where the window is lower than the column, the node list gives up rows,
    // and where even that is not enough, the column scrolls to each control.
    QWidget* spalte = fenster->findChild<QScrollArea*>(QStringLiteral("LinkeSpalte"));
    QVERIFY(spalte);
    const QList<QWidget*> folge = {Teile(fenster).LKnoten,  Teile(fenster).EditX,
                                   Teile(fenster).B_Knoten, Teile(fenster).LKanten,
                                   Teile(fenster).B_Kante,  Teile(fenster).C_Punkte,
                                   Teile(fenster).B_Suchen, Teile(fenster).B_Anzeige};
    int oben = 0;
    for (QWidget* w : folge) {
        const QRect ort(w->mapTo(Teile(fenster).Panel12, QPoint()), w->size());
        QVERIFY2(ort.top() >= oben, qPrintable(w->objectName()));
        QVERIFY2(Teile(fenster).Panel12->rect().contains(ort), qPrintable(w->objectName()));
        oben = ort.bottom();
    }
    if (fenster->height() < 666) {
        QVERIFY(Teile(fenster).LKnoten->height() < 100);
        QVERIFY(Teile(fenster).LKnoten->height() >= 44);
    }
    // Tab to the last button: it comes into view.
    Teile(fenster).B_Suchen->setFocus();
    Taste(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Teile(fenster).B_Anzeige);
    const QRect sichtbar(Teile(fenster).B_Anzeige->mapTo(fenster.get(), QPoint()),
                         Teile(fenster).B_Anzeige->size());
    QVERIFY(fenster->rect().contains(sichtbar));
}

void BildschirmTest::mausImFensterMass() {
    // A double tap on empty ground of the graph view adds the node where the finger is.
    const Graphzustand& z = fenster->Zustand();
    QCOMPARE(z.Knotenzahl(), 8);
    const QPoint leer(40, 40);
    QTest::mouseMove(Teile(fenster).kp1, leer);
    QTest::mouseDClick(Teile(fenster).kp1, Qt::LeftButton, {}, leer);
    QCOMPARE(z.Knotenzahl(), 9);
    const Bildpunkt neu =
        Knotenbildpunkt(z, 9, Teile(fenster).kp1->width(), Teile(fenster).kp1->height());
    // The half-unit grid is 25 pixels at the start zoom: the node is at most half of that off.
    QVERIFY(std::abs(neu.x - leer.x()) <= 13 && std::abs(neu.y - leer.y()) <= 13);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(z.Knotenzahl(), 8);
}

void BildschirmTest::knotenDaWoDieMausSieFindet() {
    // What the screen shows of each node lies where the mouse catches it, before and in
    // the presentation view, where the graph is drawn larger.
    for (int mal = 0; mal < 2; ++mal) {
        const Graphzustand& z = fenster->Zustand();
        const QImage schirm = Teile(fenster).kp1->grab().toImage();
        for (int i = 1; i <= z.Knotenzahl(); ++i) {
            const Bildpunkt p =
                Knotenbildpunkt(z, i, Teile(fenster).kp1->width(), Teile(fenster).kp1->height());
            const QPoint pixel = (QPointF(p.x, p.y) * schirm.devicePixelRatio()).toPoint();
            const QColor farbe = schirm.pixelColor(pixel);
            QVERIFY2(farbe.red() > 180 && farbe.green() > 180 && farbe.blue() < 120,
                     qPrintable(QStringLiteral("node %1 at %2, %3: %4")
                                    .arg(i)
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(farbe.name())));
        }
        Taste(Qt::Key_F11);
        QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    }
    Taste(Qt::Key_F11);
}

void BildschirmTest::praesentationUndZurueck_data() {
    QTest::addColumn<Qt::Key>("zurueck");
    QTest::newRow("F11 and F11") << Qt::Key_F11;
    QTest::newRow("F11 and Esc") << Qt::Key_Escape;
}

void BildschirmTest::praesentationUndZurueck() {
    QFETCH(Qt::Key, zurueck);
    const QRect vorher = fenster->geometry();
    const int statusschrift = Teile(fenster).Label1->fontMetrics().height();
    Taste(Qt::Key_F11);
    QVERIFY(anzeige->Praesentation());
    QVERIFY(fenster->Praesentation());
    QVERIFY(fenster->isFullScreen());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QTRY_COMPARE(fenster->geometry(), Bildschirm()->geometry());
    // The graph fills its area as far as it can, thick, and the status line is large;
    // the controls keep their size.
    QVERIFY(fenster->Zustand().Anzeigemassstab >= 1.0);
    QCOMPARE(fenster->Zustand().Anzeigestrich, 2.0);
    QVERIFY(Teile(fenster).Label1->fontMetrics().height() > statusschrift);
    QVERIFY(Teile(fenster).Label1->height() >= Teile(fenster).Label1->fontMetrics().height());
    QCOMPARE(Teile(fenster).B_Suchen->size(), QSize(169, 25));
    int weitestes = 0;
    for (int i = 1; i <= fenster->Zustand().Knotenzahl(); ++i) {
        const Bildpunkt p = Knotenbildpunkt(fenster->Zustand(), i, Teile(fenster).kp1->width(),
                                            Teile(fenster).kp1->height());
        QVERIFY(Teile(fenster).kp1->rect().contains(p.x, p.y));
        weitestes = std::max({weitestes, std::abs(p.x - Teile(fenster).kp1->width() / 2),
                              std::abs(p.y - Teile(fenster).kp1->height() / 2)});
    }
    QVERIFY(fenster->Zustand().Anzeigemassstab == HoechsterAnzeigemassstab ||
            weitestes >
                std::min(Teile(fenster).kp2->width(), Teile(fenster).kp2->height()) / 2 - 60);

    // The pace changes with + and - only here, wherever the focus is but in a text
    // field, and says what it is.
    Anklicken(Teile(fenster).Liste_E);
    QCOMPARE(fenster->Schrittpause(), 300);
    auto* tempo = fenster->findChild<QLabel*>(QStringLiteral("Tempoanzeige"));
    QVERIFY(tempo);
    Taste(Qt::Key_Plus);
    QCOMPARE(fenster->Schrittpause(), 200);
    QVERIFY(tempo->isVisible());
    QCOMPARE(tempo->text(), QStringLiteral("Tempo: 0,2 s je Pfeil"));
    Taste(Qt::Key_Minus);
    Taste(Qt::Key_Minus);
    QCOMPARE(fenster->Schrittpause(), 450);
    QCOMPARE(tempo->text(), QStringLiteral("Tempo: 0,45 s je Pfeil"));

    Taste(zurueck);
    QVERIFY(!anzeige->Praesentation());
    QVERIFY(!fenster->Praesentation());
    QTRY_COMPARE(fenster->geometry(), vorher);
    QVERIFY(fenster->isVisible());
    QVERIFY(!fenster->isFullScreen());
    QCOMPARE(fenster->minimumSize(), fenster->maximumSize());
    QCOMPARE(fenster->Zustand().Anzeigemassstab, 1.0);
    QCOMPARE(fenster->Zustand().Anzeigestrich, 1.0);
    QCOMPARE(Teile(fenster).Label1->fontMetrics().height(), statusschrift);
    QCOMPARE(fenster->Schrittpause(), 300);
    // A minus typed in a coordinate field stays a minus.
    Teile(fenster).EditX->setFocus();
    Taste(Qt::Key_F11);
    Tippen(QStringLiteral("-2"));
    QCOMPARE(Teile(fenster).EditX->text(), QStringLiteral("-2"));
    Taste(Qt::Key_F11);
}

void BildschirmTest::bilderHabenDieBildschirmpixel() {
    // A replay's picture has as many pixels as kp2 covers on the screen: sharp on a
    // dense screen.
    fenster->WiedergabetaktSetzen(0);
    Anklicken(Teile(fenster).B_Suchen);
    QVERIFY(fenster->Ergebnisse().Anzahl() > 0);
    Teile(fenster).Liste_E->ZeileWaehlen(0);
    Anklicken(Teile(fenster).B_Anzeige);
    const QImage& bild = Teile(fenster).kp2->Bild();
    const qreal erwartet = std::max(1.0, fenster->devicePixelRatioF());
    QCOMPARE(bild.devicePixelRatio(), erwartet);
    QCOMPARE(bild.width(),
             static_cast<int>(std::ceil(Teile(fenster).kp2->width() * erwartet - 1e-6)));
}

QTEST_MAIN(BildschirmTest)
#include "tst_bildschirm.moc"
