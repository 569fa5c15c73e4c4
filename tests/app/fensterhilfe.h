// What the window tests share: the main window of one test function, opened in
// init() and closed in cleanup(); loading a built-in example by name; the focus in
// the examples box and back in the window after a box; an action run in the first
// pause of a search; a modal dialog answered, every message box watched for, a
// message box read and accepted; a long result list made up; and the places in the
// lists and the graph view that tests click.
#pragma once

#include "ansichtstransformation.h"
#include "beispielbox.h"
#include "ergebnisansicht.h"
#include "fensterteile.h"
#include "graphansicht.h"
#include "tfeuler.h"
#include "zeilenansicht.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

// What a modal message box showed, and what the window showed behind it.
struct Meldung {
    bool gesehen = false;
    QString titel;
    QString text;
    /// The line below the text: the file a failure concerns.
    QString zusatz;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
    int ergebnisseDabei = -1;
    QString labelDabei;
};

// A test class derives from QObject and from this, and calls FensterOeffnen()
// in init() and FensterSchliessen() in cleanup(), so that every test function
// starts from a freshly opened window.
class Fensterhilfe {
protected:
    std::unique_ptr<Tfeuler> feuler;

    /// @param einrichten runs on the new window before it is shown (to replace a hook).
    void FensterOeffnen(const std::function<void(Tfeuler&)>& einrichten = {}) {
        feuler = std::make_unique<Tfeuler>();
        if (einrichten) {
            einrichten(*feuler);
        }
        feuler->show();
        QVERIFY(QTest::qWaitForWindowExposed(feuler.get()));
    }

    void FensterSchliessen() { feuler.reset(); }

    /// Chooses the example in the box and loads it, as the box does when one is picked.
    void Laden(const QString& name) {
        const int index = Teile(feuler).Liste->findText(name);
        QVERIFY(index >= 0);
        Teile(feuler).Liste->Waehlen(index);
        feuler->Beispielrufen();
    }

    /// After a box has closed: the window has the focus again. A window system gives the
    /// window its focus back when a box closes; the offscreen platform does not, so the
    /// test does what the window system would.
    void Zurueckkehren() {
        if (!QApplication::focusWidget()) {
            feuler->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
        }
    }

    /// Clicks into the examples box's text, which gives the box the keyboard focus.
    void BoxAnklicken() {
        feuler->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(feuler.get()));
        QLineEdit* text = Teile(feuler).Liste->lineEdit();
        QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Teile(feuler).Liste));
    }

    /// Runs the action at the search's first pause: the search processes events
    /// only there, so a timer due at once fires inside it.
    void InDerPause(std::function<void()> aktion) {
        QTimer::singleShot(0, feuler.get(), std::move(aktion));
    }

    /// Hands the modal dialog of type D to antworten as soon as events are processed:
    /// a dialog's own event loop does that, so the next action that opens one gets
    /// its answer. If no such dialog is open by then, antworten is not called.
    template <typename D> void DialogBeantworten(std::function<void(D*)> antworten) {
        QTimer::singleShot(0, feuler.get(), [antworten = std::move(antworten)] {
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                antworten(dialog);
            }
        });
    }

    /// Answers the next message box for which antwort returns true: a watcher looks
    /// for it every few milliseconds, also inside the event loops of other boxes. An
    /// antwort that always returns false watches as long as the window lives.
    void Beantworten(std::function<bool(QMessageBox*)> antwort) {
        auto* waechter = new QTimer(feuler.get());
        waechter->setInterval(5);
        QObject::connect(
            waechter, &QTimer::timeout, waechter, [waechter, antwort = std::move(antwort)] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box && box->isVisible() && antwort(box)) {
                    waechter->stop();
                    waechter->deleteLater();
                }
            });
        waechter->start();
    }

    /// Clicks the box's button of that text. @return false when it has none.
    static bool KnopfDruecken(QMessageBox* box, const QString& text) {
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == text) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    /// The next message box the window opens is answered with the button of that text.
    void Antworten(const QString& knopf) {
        DialogBeantworten<QMessageBox>([knopf](QMessageBox* box) {
            if (!KnopfDruecken(box, knopf)) {
                box->reject();
            }
        });
    }

    /// Runs the handlung; a message box it opens is read and accepted.
    /// Without a box the Meldung stays empty (gesehen false, text empty).
    Meldung MeldungLesen(const std::function<void()>& handlung) {
        Meldung meldung;
        DialogBeantworten<QMessageBox>([this, &meldung](QMessageBox* box) {
            meldung.gesehen = true;
            meldung.titel = box->windowTitle();
            meldung.text = box->text();
            meldung.zusatz = box->informativeText();
            meldung.symbol = box->icon();
            meldung.knoepfe = box->standardButtons();
            meldung.ergebnisseDabei = feuler->Ergebnisse().Anzahl();
            meldung.labelDabei = Teile(feuler).Label1->text();
            box->accept();
        });
        handlung();
        // Lets the watcher run when the handlung opened no box.
        QCoreApplication::processEvents();
        return meldung;
    }

    /// Clicks the button; a message box it opens is read and accepted.
    Meldung Klicken(QAbstractButton* knopf) {
        return MeldungLesen([knopf] { QTest::mouseClick(knopf, Qt::LeftButton); });
    }

    /// The middle of a list line, scrolled into view first.
    static QPoint ZeilenMitte(Zeilenansicht* liste, int zeile) {
        const QModelIndex index = liste->model()->index(zeile, 0);
        liste->scrollTo(index);
        return liste->visualRect(index).center();
    }

    static void ZeileAnklicken(Zeilenansicht* liste, int zeile) {
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ZeilenMitte(liste, zeile));
        QCOMPARE(liste->GewaehlteZeile(), zeile);
    }

    /// Where the node (counted from 1) is drawn in the graph view.
    QPoint Pixel(int knoten) const {
        const Bildpunkt p = Knotenbildpunkt(feuler->Zustand(), knoten, Teile(feuler).kp1->width(),
                                            Teile(feuler).kp1->height());
        return {p.x, p.y};
    }

    /// Fills the result list with zeilen lines of laenge letters each.
    void ListeFuellen(int zeilen, int laenge) {
        QByteArray zeile(laenge, 'A');
        for (int i = 0; i < laenge; ++i) {
            zeile[i] = static_cast<char>('A' + i % 26);
        }
        for (int i = 0; i < zeilen; ++i) {
            zeile[0] = static_cast<char>('A' + i % 26);
            Teile(feuler).ergebnisse.Anhaengen(zeile.constData(), laenge);
        }
        Teile(feuler).ergebnisse.Bekanntgeben();
    }

    QStringList Knotenzeilen() const { return feuler->Zustand().LKnoten.Zeilen(); }
    QStringList Kantenzeilen() const { return feuler->Zustand().LKanten.Zeilen(); }
};
