// The window and its dialogs under a window manager, with input through the X server:
// the window stands on the screen itself and fits its available area with the frame;
// every kind of dialog is a real window of its own at its normal size on the screen,
// modal, so that a click on "Eulerkreis suchen" behind it starts nothing, and Esc
// closes it. A print into a pipe is refused by a box over the print dialog, modal to it,
// before the dialog could wait on the pipe; the dialog stays for another choice.
#include "feindlicheziele.h"
#include "fensterteile.h"
#include "verwaltetesfenster.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

enum class Dialogart { Fehler, Ersetzen, VorherSpeichern, Dateiwahl, Drucken, Fortschritt };

/// The open menu's entry of that text clicked through the server.
bool EintragKlicken(const QString& text) {
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menue) {
        return false;
    }
    for (QAction* a : menue->actions()) {
        if (a->text() == text) {
            return Echt::Klicken(menue, menue->actionGeometry(a).center());
        }
    }
    return false;
}

/// The dialog shown: the modal one, or else any dialog shown at all, so that one that has
/// lost its modality is still found, and found wanting.
QWidget* OffenerDialog() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && qobject_cast<QDialog*>(w)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Dialogart)

class FensterverwaltungDialogeTest : public QObject, public VerwaltetesFenster {
    Q_OBJECT
private slots:
    void initTestCase() { NUR_MIT_FENSTERVERWALTER(); }
    void init() {
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        Oeffnen();
        // A search that a click behind a dialog might start ends at once.
        Laden(QStringLiteral("Haus des Nikolaus"));
    }
    void cleanup() { Schliessen(); }

    void bildschirmWieBestellt();
    void fensterPasst();
    void dialogeSindFenster_data();
    void dialogeSindFenster();
    void druckzielAbgelehnt();

private:
    /// Right-clicks the widget's point through the server and clicks the menu's entry.
    void MenueeintragWaehlen(QWidget* w, QPoint p, const QString& eintrag);
    std::unique_ptr<QTemporaryDir> ordner;
};

void FensterverwaltungDialogeTest::MenueeintragWaehlen(QWidget* w, QPoint p,
                                                       const QString& eintrag) {
    bool geklickt = false;
    const bool gesehen = Echt::Beobachten([&] { QVERIFY(Echt::Klicken(w, p, 3)); },
                                          [] { return QApplication::activePopupWidget(); },
                                          [&](QWidget*) { geklickt = EintragKlicken(eintrag); });
    QVERIFY2(gesehen, "no menu opened");
    QVERIFY(geklickt);
}

// The screen is the one the script was asked for: its size, its ratio, and the panel's
// room taken from the area windows may use. Without this, a test on a small screen could
// pass on a large one.
void FensterverwaltungDialogeTest::bildschirmWieBestellt() {
    const QScreen* schirm = Bildschirm();
    const qreal verhaeltnis = schirm->devicePixelRatio();
    const QSize pixel = (QSizeF(schirm->geometry().size()) * verhaeltnis).toSize();
    qInfo() << "screen" << pixel << "ratio" << verhaeltnis << "available"
            << schirm->availableGeometry();
    const int leiste = qEnvironmentVariableIntValue("FENSTERVERWALTET_LEISTE");
    QCOMPARE(schirm->availableGeometry().height(),
             schirm->geometry().height() - qRound(leiste / verhaeltnis));
    const QString erwartet = qEnvironmentVariable("FENSTERVERWALTET_GROESSE");
    if (!erwartet.isEmpty()) {
        QCOMPARE(QStringLiteral("%1x%2").arg(pixel.width()).arg(pixel.height()), erwartet);
    }
    const int dpi = qEnvironmentVariableIntValue("FENSTERVERWALTET_DPI");
    QCOMPARE(verhaeltnis, dpi > 0 ? dpi / 96.0 : 1.0);
}

// The window itself stands on the screen, as the one top-level widget shown, and it fits
// the area left free by panels, frame and title bar included.
void FensterverwaltungDialogeTest::fensterPasst() {
    QStringList maengel;
    EchtesFenster(feuler.get(), maengel);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != feuler.get() && w->isVisible() && w->windowType() != Qt::ToolTip) {
            maengel << QString::fromLatin1(w->metaObject()->className()) +
                           QStringLiteral(" is shown instead of the window or beside it");
        }
    }
    RahmenAbwarten(feuler.get());
    AufDemBildschirm(feuler.get(), Bildschirm()->availableGeometry(), maengel);
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
}

void FensterverwaltungDialogeTest::dialogeSindFenster_data() {
    QTest::addColumn<Dialogart>("art");
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<bool>("praesentation"); // opened in the presentation view (F11)
    QTest::newRow("Fehlermeldung") << Dialogart::Fehler << "QMessageBox" << false;
    QTest::newRow("Ersetzen?") << Dialogart::Ersetzen << "QMessageBox" << false;
    QTest::newRow("Vorher speichern?") << Dialogart::VorherSpeichern << "QMessageBox" << false;
    QTest::newRow("Dateiauswahl") << Dialogart::Dateiwahl << "QFileDialog" << false;
    QTest::newRow("Drucken") << Dialogart::Drucken << "QPrintDialog" << false;
    QTest::newRow("Fortschritt") << Dialogart::Fortschritt << "QProgressDialog" << false;
    QTest::newRow("Fehlermeldung in der Präsentation")
        << Dialogart::Fehler << "QMessageBox" << true;
    QTest::newRow("Dateiauswahl in der Präsentation")
        << Dialogart::Dateiwahl << "QFileDialog" << true;
}

void FensterverwaltungDialogeTest::dialogeSindFenster() {
    QFETCH(Dialogart, art);
    QFETCH(QString, klasse);
    QFETCH(bool, praesentation);
    if (praesentation) {
        PraesentationBeginnen();
    }
    const QString alt = ordner->filePath(QStringLiteral("alt.png"));
    {
        QFile datei(alt);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("alt");
    }
    // What the user does to meet the dialog, up to the last input that opens it.
    std::function<void()> oeffnen;
    switch (art) {
    case Dialogart::Fehler:
        oeffnen = [this] {
            QVERIFY(Echt::Klicken(Teile(feuler).EditX));
            QVERIFY(Echt::Tippen(QStringLiteral("abc")));
            QTRY_COMPARE_WITH_TIMEOUT(Teile(feuler).EditX->text(), QStringLiteral("abc"), Frist);
            QVERIFY(Echt::Klicken(Teile(feuler).B_Knoten));
        };
        break;
    case Dialogart::Ersetzen:
        feuler->DateidialogErsetzen([&](Tfeuler::Dateidialog) { return alt; });
        oeffnen = [this] {
            // Empty ground: the view's corner, away from every node.
            MenueeintragWaehlen(Teile(feuler).kp1, QPoint(6, 6),
                                QStringLiteral("Bild speichern …"));
        };
        break;
    case Dialogart::VorherSpeichern:
        Teile(feuler).EditX->setText(QStringLiteral("9"));
        Teile(feuler).EditY->setText(QStringLiteral("9"));
        Teile(feuler).B_Knoten->click();
        oeffnen = [] { QVERIFY(Echt::Tasten(QStringLiteral("ctrl+o"))); };
        break;
    case Dialogart::Dateiwahl:
        oeffnen = [] { QVERIFY(Echt::Tasten(QStringLiteral("ctrl+o"))); };
        break;
    case Dialogart::Drucken:
        oeffnen = [] { QVERIFY(Echt::Tasten(QStringLiteral("ctrl+p"))); };
        break;
    case Dialogart::Fortschritt:
        // A list of 12 MB is saved in steps behind the dialog.
        ListeFuellen(3000, 4000);
        feuler->DateidialogErsetzen(
            [this](Tfeuler::Dateidialog) { return ordner->filePath(QStringLiteral("liste.txt")); });
        oeffnen = [this] {
            MenueeintragWaehlen(Teile(feuler).Liste_E->viewport(), QPoint(20, 5),
                                QStringLiteral("Liste speichern …"));
        };
        break;
    }
    const int zeilenVorher = feuler->Ergebnisse().Anzahl();
    const QString labelVorher = Teile(feuler).Label1->text();
    QStringList maengel;
    const bool gesehen = Echt::Beobachten(oeffnen, OffenerDialog, [&](QWidget* dialog) {
        if (QString::fromLatin1(dialog->metaObject()->className()) != klasse) {
            maengel << QStringLiteral("%1 instead of %2")
                           .arg(QString::fromLatin1(dialog->metaObject()->className()), klasse);
        }
        EchtesFenster(dialog, maengel);
        if (QApplication::activeModalWidget() != dialog) {
            maengel << QStringLiteral("the dialog is not modal");
        }
        const QRect schirm = Bildschirm()->geometry();
        RahmenAbwarten(dialog);
        const QSize normal = dialog->sizeHint().boundedTo(schirm.size());
        if (dialog->width() < normal.width() || dialog->height() < normal.height()) {
            maengel << QStringLiteral("the dialog is %1x%2 and wants %3x%4")
                           .arg(dialog->width())
                           .arg(dialog->height())
                           .arg(normal.width())
                           .arg(normal.height());
        }
        AufDemBildschirm(dialog, schirm, maengel);
        // The click must reach the window, not the dialog standing over the button.
        const QPoint knopf =
            Teile(feuler).B_Suchen->mapToGlobal(Teile(feuler).B_Suchen->rect().center());
        if (Rahmen(dialog).contains(knopf)) {
            maengel << QStringLiteral("the dialog covers the search button");
        }
        QVERIFY(Echt::Klicken(Teile(feuler).B_Suchen));
        // Esc comes after the click: once it has closed the dialog, the click was seen.
        QVERIFY(Echt::Tasten(QStringLiteral("Escape")));
        if (!QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, Frist)) {
            maengel << QStringLiteral("Esc does not close the dialog");
        }
    });
    QVERIFY2(gesehen, "no dialog opened");
    QTRY_VERIFY_WITH_TIMEOUT(!OffenerDialog(), Frist);
    if (feuler->Ergebnisse().Anzahl() != zeilenVorher ||
        Teile(feuler).Label1->text() != labelVorher) {
        maengel << QStringLiteral("a click behind the dialog searched: %1")
                       .arg(Teile(feuler).Label1->text());
    }
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
}

void FensterverwaltungDialogeTest::druckzielAbgelehnt() {
    FeindlicheZieleAnlegen(QDir(ordner->path()), QStringLiteral(".pdf"));
    const QString rohr = ordner->filePath(QStringLiteral("rohr.pdf"));
    const Pipenleser leser(rohr);
    QStringList maengel;
    bool abgelehnt = false;
    const auto druckdialog = [] { return qobject_cast<QPrintDialog*>(OffenerDialog()); };
    const bool gesehen = Echt::Beobachten(
        [] { QVERIFY(Echt::Tasten(QStringLiteral("ctrl+p"))); }, druckdialog,
        [&](QWidget* dialog) {
            // The file is one of Qt's printers; its name is typed where the user types it.
            auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* datei = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* knoepfe =
                dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
            QVERIFY(drucker && datei && knoepfe);
            for (int i = 0; i < drucker->count(); ++i) {
                if (drucker->itemText(i).contains(QLatin1String("PDF"))) {
                    drucker->setCurrentIndex(i);
                }
            }
            QVERIFY(datei->isEnabled());
            QVERIFY(Echt::Klicken(datei));
            QVERIFY(Echt::Tasten(QStringLiteral("ctrl+a")));
            QVERIFY(Echt::Tippen(rohr));
            QTRY_COMPARE_WITH_TIMEOUT(datei->text(), rohr, Frist);
            QPushButton* drucken = knoepfe->button(QDialogButtonBox::Ok);
            QPushButton* abbrechen = knoepfe->button(QDialogButtonBox::Cancel);
            const bool box = Echt::Beobachten(
                [&] { QVERIFY(Echt::Klicken(drucken)); },
                [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                [&](QWidget* meldung) {
                    abgelehnt = static_cast<QMessageBox*>(meldung)->text() ==
                                QStringLiteral("Keine reguläre Datei.");
                    EchtesFenster(meldung, maengel);
                    // The print dialog behind the box takes no click.
                    QVERIFY(Echt::Klicken(abbrechen));
                    QTest::qWait(300);
                    if (!dialog->isVisible() || !meldung->isVisible()) {
                        maengel << QStringLiteral("a click behind the box reached the dialog");
                    }
                    QVERIFY(Echt::Tasten(QStringLiteral("Escape")));
                    QTRY_VERIFY_WITH_TIMEOUT(!meldung->isVisible(), Frist);
                });
            QVERIFY2(box, "no box over the print dialog");
            if (!dialog->isVisible()) {
                maengel << QStringLiteral("the refusal closed the print dialog");
            }
            QVERIFY(Echt::Tasten(QStringLiteral("Escape")));
            QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), Frist);
        },
        15000);
    QVERIFY2(gesehen, "no print dialog opened");
    QVERIFY2(!leser.Gebraucht(), "the print dialog waited on the pipe until something read it");
    QVERIFY(abgelehnt);
    QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
}

QTEST_MAIN(FensterverwaltungDialogeTest)
#include "tst_fensterverwaltung_dialoge.moc"
