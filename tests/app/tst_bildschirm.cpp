// The window on the screen the test runs on (set up by the platform's screen file): as
// built where it fits, scaled down as a whole where it does not, the mouse and keys still
// reaching it in its own coordinates; and the presentation view, in and out again.
#include "animationsansicht.h"
#include "ansichtstransformation.h"
#include "buehne.h"
#include "ergebnisansicht.h"
#include "fensteranzeige.h"
#include "graphansicht.h"
#include "tastatur.h"
#include "tfeuler.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

class BildschirmTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void einpassfaktor_data();
    void einpassfaktor();
    void passtAufDenBildschirm();
    void mausImFensterMass();
    void knotenDaWoDieMausSieFindet();
    void praesentationUndZurueck_data();
    void praesentationUndZurueck();
    void bilderHabenDieBildschirmpixel();

private:
    QScreen* Bildschirm() const { return QGuiApplication::primaryScreen(); }
    QWidget* Oberflaeche() const { return anzeige->Oberflaeche(); }
    /// The widget of the screen the mouse meets over w's point p, and the point there.
    std::pair<QWidget*, QPoint> UnterDerMaus(QWidget* w, QPoint p) const;
    void Anklicken(QWidget* w) {
        const auto [ziel, punkt] = UnterDerMaus(w, w->rect().center());
        QTest::mouseClick(ziel, Qt::LeftButton, {}, punkt);
    }

    std::unique_ptr<Tfeuler> fenster;
    std::unique_ptr<Fensteranzeige> anzeige;
};

void BildschirmTest::init() {
    fenster = std::make_unique<Tfeuler>();
    anzeige = std::make_unique<Fensteranzeige>(*fenster);
    anzeige->Zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(Oberflaeche()));
    Oberflaeche()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Oberflaeche()));
}

void BildschirmTest::cleanup() {
    anzeige.reset();
    fenster.reset();
}

std::pair<QWidget*, QPoint> BildschirmTest::UnterDerMaus(QWidget* w, QPoint p) const {
    auto* buehne = qobject_cast<Buehne*>(Oberflaeche());
    if (!buehne) {
        return {w, p};
    }
    const QPoint imFenster = w->mapTo(fenster.get(), p);
    return {buehne->viewport(), buehne->mapFromScene(QPointF(imFenster) + QPointF(0.5, 0.5))};
}

void BildschirmTest::einpassfaktor_data() {
    // Screens of classrooms: the area free of panels, and the frame around the window.
    QTest::addColumn<QRect>("verfuegbar");
    QTest::addColumn<QMargins>("rahmen");
    QTest::newRow("projector 1024 x 768") << QRect(0, 0, 1024, 768) << QMargins(2, 32, 2, 2);
    QTest::newRow("1280 x 720") << QRect(0, 0, 1280, 720) << QMargins(2, 32, 2, 2);
    QTest::newRow("1366 x 768, panel of 40 below")
        << QRect(0, 0, 1366, 728) << QMargins(2, 32, 2, 2);
    QTest::newRow("1366 x 768, panel of 40 on the left")
        << QRect(40, 0, 1326, 768) << QMargins(1, 24, 1, 1);
    QTest::newRow("1920 x 1080 at 200 %") << QRect(0, 0, 960, 540) << QMargins(2, 32, 2, 2);
    QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QMargins(2, 32, 2, 2);
    QTest::newRow("exactly the window") << QRect(0, 0, 1120, 749) << QMargins();
    QTest::newRow("one pixel short") << QRect(0, 0, 1120, 748) << QMargins();
}

void BildschirmTest::einpassfaktor() {
    // The largest factor at which the window and its frame fit, never above 1.
    QFETCH(QRect, verfuegbar);
    QFETCH(QMargins, rahmen);
    const QSize fenstergroesse(1120, 749);
    const qreal f = Einpassfaktor(fenstergroesse, rahmen, verfuegbar);
    QVERIFY(f > 0 && f <= 1.0);
    const QSizeF belegt = QSizeF(fenstergroesse) * f +
                          QSizeF(rahmen.left() + rahmen.right(), rahmen.top() + rahmen.bottom());
    QVERIFY(belegt.width() <= verfuegbar.width() + 1e-9);
    QVERIFY(belegt.height() <= verfuegbar.height() + 1e-9);
    if (f < 1.0) {
        // One side is filled: no larger factor would fit.
        QVERIFY(std::abs(belegt.width() - verfuegbar.width()) < 1e-6 ||
                std::abs(belegt.height() - verfuegbar.height()) < 1e-6);
    }
}

void BildschirmTest::passtAufDenBildschirm() {
    const QRect verfuegbar = Bildschirm()->availableGeometry();
    const QRect belegt = Oberflaeche()->frameGeometry();
    QVERIFY2(verfuegbar.contains(belegt), qPrintable(QStringLiteral("%1 x %2 at %3, %4 on %5 x %6")
                                                         .arg(belegt.width())
                                                         .arg(belegt.height())
                                                         .arg(belegt.x())
                                                         .arg(belegt.y())
                                                         .arg(verfuegbar.width())
                                                         .arg(verfuegbar.height())));
    QCOMPARE(fenster->size(), QSize(1120, 749));
    const QMargins rahmen = Oberflaeche()->windowHandle()->frameMargins();
    const bool passt = verfuegbar.width() >= 1120 + rahmen.left() + rahmen.right() &&
                       verfuegbar.height() >= 749 + rahmen.top() + rahmen.bottom();
    if (passt) {
        // Where it fits, the window itself stands on the screen, exactly as built.
        QCOMPARE(Oberflaeche(), fenster.get());
        QCOMPARE(anzeige->Massstab(), 1.0);
        QVERIFY(fenster->windowHandle() && fenster->windowHandle()->isVisible());
        return;
    }
    QVERIFY(anzeige->Massstab() < 1.0);
    const QSize erwartet(static_cast<int>(std::ceil(1120 * anzeige->Massstab() - 1e-9)),
                         static_cast<int>(std::ceil(749 * anzeige->Massstab() - 1e-9)));
    QCOMPARE(Oberflaeche()->size(), erwartet);
    QCOMPARE(Oberflaeche()->windowTitle(), fenster->windowTitle());
}

void BildschirmTest::mausImFensterMass() {
    // A double tap on empty ground of the graph view, as the screen delivers it, adds the
    // node that the same tap adds on the window as built: the mouse reaches the window in
    // its own coordinates.
    Graphzustand& z = fenster->zustand;
    QCOMPARE(z.Knotenzahl(), 8);
    const QPoint leer(40, 40);
    const auto [ziel, punkt] = UnterDerMaus(fenster->kp1, leer);
    QTest::mouseMove(ziel, punkt);
    QTest::mouseDClick(ziel, Qt::LeftButton, {}, punkt);
    QCOMPARE(z.Knotenzahl(), 9);
    const Bildpunkt neu = Knotenbildpunkt(z, 9, fenster->kp1->width(), fenster->kp1->height());
    // The half-unit grid is 25 pixels at the start zoom: the node is at most half of that off.
    QVERIFY(std::abs(neu.x - leer.x()) <= 13 && std::abs(neu.y - leer.y()) <= 13);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(z.Knotenzahl(), 8);
}

void BildschirmTest::knotenDaWoDieMausSieFindet() {
    // What the screen shows of each node lies where the mouse catches it, before and in
    // the presentation view.
    for (int mal = 0; mal < 2; ++mal) {
        const Graphzustand& z = fenster->zustand;
        for (int i = 1; i <= z.Knotenzahl(); ++i) {
            const Bildpunkt p =
                Knotenbildpunkt(z, i, fenster->kp1->width(), fenster->kp1->height());
            const auto [ziel, punkt] = UnterDerMaus(fenster->kp1, QPoint(p.x, p.y));
            const QImage schirm = ziel->grab().toImage();
            const QPoint pixel = (QPointF(punkt) * schirm.devicePixelRatio()).toPoint();
            const QColor farbe = schirm.pixelColor(pixel);
            QVERIFY2(farbe.red() > 180 && farbe.green() > 180 && farbe.blue() < 120,
                     qPrintable(QStringLiteral("node %1 at %2, %3: %4")
                                    .arg(i)
                                    .arg(pixel.x())
                                    .arg(pixel.y())
                                    .arg(farbe.name())));
        }
        Taste(Qt::Key_F11);
        QVERIFY(QTest::qWaitForWindowActive(Oberflaeche()));
    }
}

void BildschirmTest::praesentationUndZurueck_data() {
    QTest::addColumn<Qt::Key>("zurueck");
    QTest::newRow("F11 and F11") << Qt::Key_F11;
    QTest::newRow("F11 and Esc") << Qt::Key_Escape;
}

void BildschirmTest::praesentationUndZurueck() {
    QFETCH(Qt::Key, zurueck);
    const QRect vorher = Oberflaeche()->geometry();
    const qreal faktorVorher = anzeige->Massstab();
    Taste(Qt::Key_F11);
    QVERIFY(anzeige->Praesentation());
    QVERIFY(fenster->Praesentation());
    auto* buehne = qobject_cast<Buehne*>(Oberflaeche());
    QVERIFY(buehne);
    QVERIFY(buehne->isFullScreen());
    QVERIFY(QTest::qWaitForWindowActive(buehne));
    const QRect bildschirm = Bildschirm()->geometry();
    QTRY_COMPARE(buehne->geometry(), bildschirm);
    // As large as the aspect allows: one side fills the screen, the other fits in it.
    const QSize bild = buehne->Bildgroesse();
    QVERIFY(bild.width() <= bildschirm.width() && bild.height() <= bildschirm.height());
    QVERIFY(bild.width() >= bildschirm.width() - 1 || bild.height() >= bildschirm.height() - 1);

    // The pace changes with + and - only here, wherever the focus is but in a text field.
    const auto [liste, zeile] = UnterDerMaus(fenster->Liste_E, QPoint(20, 5));
    QTest::mouseClick(liste, Qt::LeftButton, {}, zeile);
    QCOMPARE(fenster->Schrittpause(), 300);
    Taste(Qt::Key_Plus);
    const int schneller = fenster->Schrittpause();
    QVERIFY(schneller < 300);
    Taste(Qt::Key_Minus);
    Taste(Qt::Key_Minus);
    QVERIFY(fenster->Schrittpause() > 300);

    Taste(zurueck);
    QVERIFY(!anzeige->Praesentation());
    QVERIFY(!fenster->Praesentation());
    QCOMPARE(anzeige->Massstab(), faktorVorher);
    QTRY_COMPARE(Oberflaeche()->geometry(), vorher);
    QVERIFY(Oberflaeche()->isVisible());
    QVERIFY(!Oberflaeche()->isFullScreen());
    QCOMPARE(fenster->Schrittpause(), 300);
    if (faktorVorher == 1.0) {
        QCOMPARE(Oberflaeche(), fenster.get());
    }
    // A minus typed in a coordinate field stays a minus.
    fenster->EditX->setFocus();
    Taste(Qt::Key_F11);
    Tippen(QStringLiteral("-2"));
    QCOMPARE(fenster->EditX->text(), QStringLiteral("-2"));
    Taste(Qt::Key_F11);
}

void BildschirmTest::bilderHabenDieBildschirmpixel() {
    // A replay's picture has as many pixels as kp2 covers on the screen, at every factor
    // and screen density: sharp on a dense screen and in the presentation view.
    Anklicken(fenster->B_Suchen);
    QVERIFY(fenster->ergebnisse.Anzahl() > 0);
    fenster->Liste_E->ZeileWaehlen(0);
    Anklicken(fenster->B_Anzeige);
    const QImage& bild = fenster->kp2->Bild();
    // A window shown smaller keeps a pixel per pixel of its own.
    const qreal erwartet = std::max(1.0, anzeige->Massstab() * fenster->devicePixelRatioF());
    QCOMPARE(bild.devicePixelRatio(), erwartet);
    QCOMPARE(bild.width(), static_cast<int>(std::ceil(fenster->kp2->width() * erwartet - 1e-6)));
}

QTEST_MAIN(BildschirmTest)
#include "tst_bildschirm.moc"
