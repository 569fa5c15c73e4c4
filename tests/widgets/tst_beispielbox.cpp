// The examples box on its own: sorted filling, completion of the keys it is sent
// while it has the focus, deleting, picking from its list (the shown entry too),
// the arrow keys, the wheel, which turns it only while it has the focus, and a typed
// choice held back until the typing ends.
#include "beispielbox.h"
#include "tastatur.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

class BeispielboxTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fuellenSortiert();
    void tippen_data();
    void tippen();
    void loeschen();
    void listenauswahl();
    void pfeiltasten();
    void rad_data();
    void rad();
    void aufschieben_data();
    void aufschieben();
    void programmwahlVerwirftAufgeschobenes();

private:
    QWidget* fenster = nullptr;
    Beispielbox* box = nullptr;
    QLineEdit* anderes = nullptr;
    QSignalSpy* geaendert = nullptr;
};

void BeispielboxTest::init() {
    fenster = new QWidget;
    auto* spalte = new QVBoxLayout(fenster);
    box = new Beispielbox(fenster);
    anderes = new QLineEdit(fenster);
    spalte->addWidget(box);
    spalte->addWidget(anderes);
    box->Fuellen({QStringLiteral("Würfel-Graph"), QStringLiteral("Petersen-Graph"),
                  QStringLiteral("Hanoi-Graph"), QStringLiteral("Haus des Nikolaus"),
                  QStringLiteral("Königsberger Brückengraph"),
                  QStringLiteral("Kuboktaeder-Graph")});
    box->Waehlen(1);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, box->lineEdit()->rect().center());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box));
    geaendert = new QSignalSpy(box, &Beispielbox::Geaendert);
}

void BeispielboxTest::cleanup() {
    delete geaendert;
    delete fenster;
}

void BeispielboxTest::fuellenSortiert() {
    QStringList eintraege;
    for (int i = 0; i < box->count(); ++i) {
        eintraege.append(box->itemText(i));
    }
    // Umlauts with their base letter, letter case ignored.
    QCOMPARE(eintraege,
             QStringList({QStringLiteral("Hanoi-Graph"), QStringLiteral("Haus des Nikolaus"),
                          QStringLiteral("Königsberger Brückengraph"),
                          QStringLiteral("Kuboktaeder-Graph"), QStringLiteral("Petersen-Graph"),
                          QStringLiteral("Würfel-Graph")}));
    QCOMPARE(box->Gewaehlt(), 1);
    QCOMPARE(box->currentText(), QStringLiteral("Haus des Nikolaus"));
    box->Fuellen({QStringLiteral("B"), QStringLiteral("a")});
    QCOMPARE(box->Gewaehlt(), -1);
    QVERIFY(box->currentText().isEmpty());
}

void BeispielboxTest::tippen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markiert");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("signale");
    QTest::newRow("Pet") << "Pet"
                         << "Petersen-Graph"
                         << "ersen-Graph" << 4 << 1;
    QTest::newRow("pet, another case") << "pet"
                                       << "petersen-Graph"
                                       << "ersen-Graph" << 4 << 1;
    QTest::newRow("Kö") << "Kö"
                        << "Königsberger Brückengraph"
                        << "nigsberger Brückengraph" << 2 << 1;
    QTest::newRow("H, Ha, Hau: two entries in turn") << "Hau"
                                                     << "Haus des Nikolaus"
                                                     << "s des Nikolaus" << 1 << 2;
    QTest::newRow("nothing continues") << "Px"
                                       << "Px"
                                       << "" << -1 << 1;
}

void BeispielboxTest::tippen() {
    QFETCH(QString, getippt);
    QFETCH(QString, text);
    QFETCH(QString, markiert);
    QFETCH(int, gewaehlt);
    QFETCH(int, signale);
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(getippt);
    QCOMPARE(box->currentText(), text);
    QCOMPARE(box->lineEdit()->selectedText(), markiert);
    QCOMPARE(box->Gewaehlt(), gewaehlt);
    QCOMPARE(geaendert->count(), signale);
}

void BeispielboxTest::loeschen() {
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(QStringLiteral("Pe"));
    QCOMPARE(geaendert->count(), 1);
    Taste(Qt::Key_Delete);
    QCOMPARE(box->currentText(), QStringLiteral("Pe"));
    QCOMPARE(box->Gewaehlt(), -1);
    Taste(Qt::Key_Backspace);
    QCOMPARE(box->currentText(), QStringLiteral("P"));
    QCOMPARE(geaendert->count(), 1);
    // Typing on chooses the entry again, which counts as a change.
    Tippen(QStringLiteral("e"));
    QCOMPARE(box->Gewaehlt(), 4);
    QCOMPARE(geaendert->count(), 2);
}

void BeispielboxTest::listenauswahl() {
    // Picking the entry already shown reports a change; closing the list does not.
    Taste(Qt::Key_F4);
    QTRY_VERIFY(box->view()->isVisible());
    Taste(Qt::Key_Escape);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(geaendert->count(), 0);
    Taste(Qt::Key_F4);
    QTRY_VERIFY(box->view()->isVisible());
    QCOMPARE(box->view()->currentIndex().row(), 1);
    Taste(Qt::Key_Return);
    QTRY_VERIFY(!box->view()->isVisible());
    QCOMPARE(geaendert->count(), 1);
    QCOMPARE(box->Gewaehlt(), 1);
    // Leaving the box afterwards is no pick.
    QCoreApplication::processEvents();
    anderes->setFocus();
    QCOMPARE(geaendert->count(), 1);
}

void BeispielboxTest::pfeiltasten() {
    Taste(Qt::Key_Down);
    QCOMPARE(box->Gewaehlt(), 2);
    QCOMPARE(box->currentText(), QStringLiteral("Königsberger Brückengraph"));
    QCOMPARE(geaendert->count(), 1);
    Taste(Qt::Key_Up);
    QCOMPARE(box->Gewaehlt(), 1);
    QCOMPARE(geaendert->count(), 2);
}

void BeispielboxTest::rad_data() {
    QTest::addColumn<bool>("fokus");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("signale");
    QTest::newRow("without focus: nothing") << false << 1 << 0;
    QTest::newRow("with focus: the next entry") << true << 2 << 1;
}

void BeispielboxTest::rad() {
    QFETCH(bool, fokus);
    QFETCH(int, gewaehlt);
    QFETCH(int, signale);
    if (!fokus) {
        anderes->setFocus();
    }
    const QPointF ort = QPointF(box->rect().center());
    QWheelEvent rad(ort, QPointF(box->mapToGlobal(ort.toPoint())), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &rad);
    QCOMPARE(box->Gewaehlt(), gewaehlt);
    QCOMPARE(geaendert->count(), signale);
    // The wheel gives the box no focus.
    QCOMPARE(box->hasFocus(), fokus);
}

void BeispielboxTest::aufschieben_data() {
    QTest::addColumn<bool>("halten");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QList<int>>("tasten"); // after the typing; the last one ends it
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("gemeldet"); // by the last key
    const int f4 = Qt::Key_F4;
    const int zurueck = Qt::Key_Return;
    QTest::newRow("Return") << true << "Pet" << QList<int>{zurueck} << 4 << 1;
    QTest::newRow("Tab leaves the box") << true << "Pet" << QList<int>{Qt::Key_Tab} << 4 << 1;
    QTest::newRow("picked from the list") << true << "Pet" << QList<int>{f4, zurueck} << 4 << 1;
    QTest::newRow("list closed unpicked, then Return")
        << true << "Pet" << QList<int>{f4, Qt::Key_Escape, zurueck} << 4 << 1;
    QTest::newRow("arrow key") << true << "Pet" << QList<int>{Qt::Key_Down} << 5 << 1;
    // "H" names the Hanoi graph on the way; leaving keeps the entry the box began on,
    // Return takes it as a pick from the list would.
    QTest::newRow("typed back to the entry before, Tab")
        << true << "Hau" << QList<int>{Qt::Key_Tab} << 1 << 0;
    QTest::newRow("typed back to the entry before, Return")
        << true << "Hau" << QList<int>{zurueck} << 1 << 1;
    QTest::newRow("completion deleted, Tab")
        << true << "Pet" << QList<int>{Qt::Key_Delete, Qt::Key_Tab} << -1 << 0;
    QTest::newRow("nothing named, Return") << true << "Px" << QList<int>{zurueck} << -1 << 0;
    QTest::newRow("not held: Return adds nothing")
        << false << "Pet" << QList<int>{zurueck} << 4 << 0;
}

void BeispielboxTest::aufschieben() {
    QFETCH(bool, halten);
    QFETCH(QString, getippt);
    QFETCH(QList<int>, tasten);
    QFETCH(int, gewaehlt);
    QFETCH(int, gemeldet);
    int gefragt = 0;
    box->Aufschieben = [&] {
        ++gefragt;
        return halten;
    };
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(getippt);
    // Held back: no letter reports; else the first that names another entry does.
    QCOMPARE(geaendert->count(), halten ? 0 : 1);
    QVERIFY(gefragt > 0);
    geaendert->clear();
    for (int i = 0; i < tasten.size(); ++i) {
        Taste(static_cast<Qt::Key>(tasten[i]));
        if (tasten[i] == Qt::Key_F4) {
            QTRY_VERIFY(box->view()->isVisible());
        } else if (box->view()->isVisible() || tasten[i] == Qt::Key_Escape) {
            QTRY_VERIFY(!box->view()->isVisible());
            QCoreApplication::processEvents();
        }
        // Only the key that ends the typing reports.
        QCOMPARE(geaendert->count(), i + 1 == tasten.size() ? gemeldet : 0);
    }
    QCOMPARE(box->Gewaehlt(), gewaehlt);
    // Reported once: nothing comes after, neither with Return nor by leaving the box.
    if (box->hasFocus()) {
        Taste(Qt::Key_Return);
        anderes->setFocus();
    }
    QCOMPARE(geaendert->count(), gemeldet);
}

void BeispielboxTest::programmwahlVerwirftAufgeschobenes() {
    // The program names what is shown (after a declined choice, say): the typed
    // choice is gone, and the next letters are a new name, held back again.
    box->Aufschieben = [] { return true; };
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(QStringLiteral("Pet"));
    QCOMPARE(box->Tippfolge(), 1);
    box->Waehlen(1);
    QCOMPARE(box->currentText(), QStringLiteral("Haus des Nikolaus"));
    QCOMPARE(box->Tippfolge(), 0);
    Taste(Qt::Key_Return);
    QCOMPARE(geaendert->count(), 0);
    Taste(Qt::Key_A, Qt::ControlModifier);
    Tippen(QStringLiteral("Kö"));
    QCOMPARE(box->Tippfolge(), 2);
    QCOMPARE(geaendert->count(), 0);
    Taste(Qt::Key_Return);
    QCOMPARE(geaendert->count(), 1);
    QCOMPARE(box->Gewaehlt(), 2);
}

QTEST_MAIN(BeispielboxTest)
#include "tst_beispielbox.moc"
