// The result list's view: keyboard navigation, selection by mouse, the left
// button's double-click, its height increment of whole rows, rows that come in
// batches, and node letters a person can read.
#include "ergebnisansicht.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

class ErgebnisansichtTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void tastatur_data();
    void tastatur();
    void tastaturOhneZeilen();
    void mausWaehlt();
    void doppelklick_data();
    void doppelklick();
    void ganzeZeilen();
    void neueZeilen();
    void lesbareBuchstaben();

private:
    static constexpr int Sichtbar = 7;
    QStringListModel* modell = nullptr;
    Ergebnisansicht* ansicht = nullptr;
    int ErsteSichtbare() const { return ansicht->verticalScrollBar()->value(); }
};

void ErgebnisansichtTest::init() {
    QStringList zeilen;
    for (int i = 0; i < 100; ++i) {
        zeilen.append(QStringLiteral("Zeile %1").arg(i));
    }
    modell = new QStringListModel(zeilen, this);
    ansicht = new Ergebnisansicht;
    ansicht->setModel(modell);
    // Seven whole rows; the scroll bar takes its width from the side.
    ansicht->resize(200, Sichtbar * Ergebnisansicht::Zeilenhoehe);
    ansicht->show();
    QVERIFY(QTest::qWaitForWindowActive(ansicht));
    ansicht->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ansicht));
}

void ErgebnisansichtTest::cleanup() {
    delete ansicht;
    delete modell;
}

void ErgebnisansichtTest::tastatur_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<int>("ziel");
    QTest::addColumn<int>("erste");
    QTest::newRow("Down, none selected") << -1 << Qt::Key_Down << 0 << 0;
    QTest::newRow("Up, none selected") << -1 << Qt::Key_Up << 0 << 0;
    QTest::newRow("Down") << 3 << Qt::Key_Down << 4 << 0;
    QTest::newRow("Down past the last visible row") << 6 << Qt::Key_Down << 7 << 1;
    QTest::newRow("Up at the top") << 0 << Qt::Key_Up << 0 << 0;
    QTest::newRow("Down at the end") << 99 << Qt::Key_Down << 99 << 93;
    QTest::newRow("Page down, one page of whole rows") << 0 << Qt::Key_PageDown << 7 << 1;
    QTest::newRow("Page down near the end") << 95 << Qt::Key_PageDown << 99 << 93;
    QTest::newRow("Page up") << 20 << Qt::Key_PageUp << 13 << 13;
    QTest::newRow("Page up near the top") << 3 << Qt::Key_PageUp << 0 << 0;
    QTest::newRow("Home") << 50 << Qt::Key_Home << 0 << 0;
    QTest::newRow("End") << 5 << Qt::Key_End << 99 << 93;
}

void ErgebnisansichtTest::tastatur() {
    QFETCH(int, start);
    QFETCH(Qt::Key, taste);
    QFETCH(int, ziel);
    QFETCH(int, erste);
    ansicht->ZeileWaehlen(start);
    QCOMPARE(ansicht->GewaehlteZeile(), start);
    QTest::keyClick(QApplication::focusWidget(), taste);
    QCOMPARE(ansicht->GewaehlteZeile(), ziel);
    // The selected row is scrolled into view, no further than needed.
    QCOMPARE(ErsteSichtbare(), erste);
}

void ErgebnisansichtTest::tastaturOhneZeilen() {
    modell->setStringList({});
    for (const Qt::Key taste : {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_PageDown}) {
        QTest::keyClick(QApplication::focusWidget(), taste);
        QCOMPARE(ansicht->GewaehlteZeile(), -1);
    }
}

void ErgebnisansichtTest::mausWaehlt() {
    ansicht->ZeileWaehlen(40);
    const int erste = ErsteSichtbare();
    const QPoint zeile2(20, 2 * Ergebnisansicht::Zeilenhoehe + 3);
    QCOMPARE(ansicht->ZeileBei(zeile2), erste + 2);
    QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, zeile2);
    QCOMPARE(ansicht->GewaehlteZeile(), erste + 2);
    // Other buttons leave the selection.
    QTest::mouseClick(ansicht->viewport(), Qt::RightButton, {}, QPoint(20, 3));
    QCOMPARE(ansicht->GewaehlteZeile(), erste + 2);
}

void ErgebnisansichtTest::doppelklick_data() {
    QTest::addColumn<Qt::MouseButton>("knopf");
    QTest::addColumn<int>("signale");
    QTest::newRow("left") << Qt::LeftButton << 1;
    QTest::newRow("right") << Qt::RightButton << 0;
    QTest::newRow("middle") << Qt::MiddleButton << 0;
}

void ErgebnisansichtTest::doppelklick() {
    QFETCH(Qt::MouseButton, knopf);
    QFETCH(int, signale);
    QSignalSpy doppelklicks(ansicht, &Ergebnisansicht::Doppelklick);
    QTest::mouseDClick(ansicht->viewport(), knopf, {}, QPoint(20, 3));
    QCOMPARE(doppelklicks.count(), signale);
}

void ErgebnisansichtTest::ganzeZeilen() {
    // A layout that honours the increment cuts the list to whole rows (Dockanordnung does).
    QCOMPARE(ansicht->sizeIncrement().height(), Ergebnisansicht::Zeilenhoehe);
    QCOMPARE(ansicht->baseSize().height(), 0);
    QCOMPARE(ansicht->verticalScrollBar()->pageStep(), Sichtbar);
    QCOMPARE(ansicht->verticalScrollBar()->maximum(), 100 - Sichtbar);
}

void ErgebnisansichtTest::neueZeilen() {
    // A batch of rows shows in the scroll range a moment later, not at once.
    ansicht->ZeileWaehlen(5);
    const int zeilen = modell->rowCount();
    modell->insertRows(zeilen, 50);
    QTRY_COMPARE(ansicht->verticalScrollBar()->maximum(), zeilen + 50 - Sichtbar);
    QCOMPARE(ansicht->GewaehlteZeile(), 5);
    // Rows that go take a selection beyond them along.
    modell->removeRows(0, modell->rowCount());
    QCOMPARE(ansicht->GewaehlteZeile(), -1);
    QTRY_COMPARE(ansicht->verticalScrollBar()->maximum(), 0);
}

// The letters of nodes 63 to 95 (DEL and the C1 controls) show as their codes, "⟨127⟩",
// and the selected row too; the list keeps the letters themselves.
void ErgebnisansichtTest::lesbareBuchstaben() {
    const QString zeile = QStringLiteral("A~") + QChar(u'\x7f') + QChar(u'\x80') + QChar(u'\x9f') +
                          QStringLiteral("A");
    modell->setData(modell->index(1, 0), zeile);
    QStringListModel gezeigt(modell->stringList());
    gezeigt.setData(gezeigt.index(1, 0), QStringLiteral("A~⟨127⟩⟨128⟩⟨159⟩A"));
    Ergebnisansicht vergleich;
    vergleich.setModel(&gezeigt);
    vergleich.resize(ansicht->size());
    vergleich.show();
    QVERIFY(QTest::qWaitForWindowExposed(&vergleich));
    for (const int gewaehlt : {-1, 1}) {
        ansicht->ZeileWaehlen(gewaehlt);
        vergleich.ZeileWaehlen(gewaehlt);
        QCOMPARE(ansicht->viewport()->grab().toImage(), vergleich.viewport()->grab().toImage());
    }
    QCOMPARE(modell->data(modell->index(1, 0)).toString(), zeile);
}

QTEST_MAIN(ErgebnisansichtTest)
#include "tst_ergebnisansicht.moc"
