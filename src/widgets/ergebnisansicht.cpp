// Drawing and selecting the visible rows of the result list.
#include "ergebnisansicht.h"

#include "textformen.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

// Paints a list straight from its model, keeping only the selected row's number and a scroll bar
// whose value is the first visible row. Inserted and removed rows go through Zeilenzahlgeaendert,
// which delays the work by a timer; resets, resizes and a new model go directly to Nachfuehren,
// which sets the scroll range and asks for a repaint. Clicks and keys end in ZeileWaehlen, which
// brings the chosen row into view.
Ergebnisansicht::Ergebnisansicht(QWidget* eltern) : QAbstractScrollArea(eltern) {
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(1);
    // Its height is cut to whole rows where a layout honours the increment.
    setSizeIncrement(0, Zeilenhoehe);
    setBaseSize(0, 0);
    // 25 pictures a second are enough to watch a list grow.
    nachfuehrung = new QTimer(this);
    nachfuehrung->setSingleShot(true);
    nachfuehrung->setInterval(40);
    connect(nachfuehrung, &QTimer::timeout, this, &Ergebnisansicht::Nachfuehren);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(),
            qOverload<>(&QWidget::update));
}

void Ergebnisansicht::setModel(QAbstractItemModel* model) {
    if (modell) {
        disconnect(modell, nullptr, this, nullptr);
    }
    modell = model;
    if (modell) {
        // Only the number of rows matters here: rows are read when they are painted.
        connect(modell, &QAbstractItemModel::rowsInserted, this,
                &Ergebnisansicht::Zeilenzahlgeaendert);
        connect(modell, &QAbstractItemModel::rowsRemoved, this,
                &Ergebnisansicht::Zeilenzahlgeaendert);
        connect(modell, &QAbstractItemModel::modelReset, this, &Ergebnisansicht::Nachfuehren);
        connect(modell, &QAbstractItemModel::dataChanged, viewport(),
                qOverload<>(&QWidget::update));
    }
    // Also runs without a model, which empties the scroll range. A selected row number stays if
    // the new model has that row.
    Nachfuehren();
}

int Ergebnisansicht::Zeilenzahl() const {
    return modell ? modell->rowCount() : 0;
}

void Ergebnisansicht::Zeilenzahlgeaendert() {
    // Dropped at once rather than with the timer, so that GewaehlteZeile does not name a vanished
    // row in the meantime.
    if (gewaehlt >= Zeilenzahl()) {
        gewaehlt = -1;
    }
    // Starting a running QTimer begins its interval anew: batches less than 40 ms apart would then
    // put off the update for as long as they keep coming.
    if (!nachfuehrung->isActive()) {
        nachfuehrung->start();
    }
}

void Ergebnisansicht::Nachfuehren() {
    // This call does the work of a pending timeout, so that one is cancelled.
    nachfuehrung->stop();
    const int zeilen = Zeilenzahl();
    if (gewaehlt >= zeilen) {
        gewaehlt = -1;
    }
    // The largest value puts the last row at the bottom: 100 rows with 10 visible give 0 to 90. If
    // all rows fit, the max leaves 0 and nothing scrolls.
    verticalScrollBar()->setRange(0, std::max(0, zeilen - SichtbareZeilen()));
    verticalScrollBar()->setPageStep(std::max(1, SichtbareZeilen()));
    viewport()->update();
}

int Ergebnisansicht::SichtbareZeilen() const {
    // Counts whole rows only: 150 pixels give 10, and the 10 pixels left over do not count.
    return viewport()->height() / Zeilenhoehe;
}

void Ergebnisansicht::ZeileWaehlen(int zeile) {
    gewaehlt = zeile >= 0 && zeile < Zeilenzahl() ? zeile : -1;
    if (gewaehlt >= 0) {
        // The scroll range may still lag behind the model while the timer runs, and setValue would
        // stop at the old maximum.
        Nachfuehren();
        QScrollBar* leiste = verticalScrollBar();
        if (gewaehlt < leiste->value()) {
            leiste->setValue(gewaehlt);
        } else if (gewaehlt >= leiste->value() + SichtbareZeilen()) {
            // Scrolls just far enough to make the row the last whole one: row 25 with 10 visible
            // gives 16, showing 16 to 25.
            leiste->setValue(gewaehlt - SichtbareZeilen() + 1);
        }
    }
    // Needed when the selection was cleared, since Nachfuehren did not run then and the old
    // highlight would stay.
    viewport()->update();
}

int Ergebnisansicht::ZeileBei(const QPoint& punkt) const {
    const int zeile = verticalScrollBar()->value() + punkt.y() / Zeilenhoehe;
    // The sign is checked because integer division rounds toward zero: a y of -5 would otherwise
    // count as the first visible row.
    return punkt.y() >= 0 && zeile < Zeilenzahl() ? zeile : -1;
}

void Ergebnisansicht::paintEvent(QPaintEvent*) {
    QPainter maler(viewport());
    maler.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    if (!modell) {
        return;
    }
    const int erste = verticalScrollBar()->value();
    // One row more than fits whole, for the clipped one at the bottom, but none past the model's
    // end.
    const int letzte = std::min(Zeilenzahl(), erste + SichtbareZeilen() + 1);
    for (int zeile = erste; zeile < letzte; ++zeile) {
        const QRect rechteck(0, (zeile - erste) * Zeilenhoehe, viewport()->width(), Zeilenhoehe);
        const bool markiert = zeile == gewaehlt;
        if (markiert) {
            maler.fillRect(rechteck, palette().color(QPalette::Highlight));
        }
        maler.setPen(palette().color(markiert ? QPalette::HighlightedText : QPalette::Text));
        maler.drawText(rechteck.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       LesbareBuchstaben(modell->data(modell->index(zeile, 0)).toString()));
    }
}

void Ergebnisansicht::mousePressEvent(QMouseEvent* ereignis) {
    if (ereignis->button() == Qt::LeftButton) {
        const int zeile = ZeileBei(ereignis->position().toPoint());
        // A click below the last row keeps the selection.
        if (zeile >= 0) {
            ZeileWaehlen(zeile);
        }
    }
    QAbstractScrollArea::mousePressEvent(ereignis);
}

void Ergebnisansicht::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    QAbstractScrollArea::mouseDoubleClickEvent(ereignis);
    // A list box's double-click is the left button's.
    if (ereignis->button() == Qt::LeftButton) {
        // The signal carries no row; the first press of the double-click has already gone through
        // mousePressEvent, so a listener can ask GewaehlteZeile.
        emit Doppelklick();
    }
}

void Ergebnisansicht::keyPressEvent(QKeyEvent* ereignis) {
    // At least one, so that the page keys still move in a view lower than a row.
    const int seite = std::max(1, SichtbareZeilen());
    // May leave the list and is clamped below. With nothing selected it is -1, so both Up (-2) and
    // Down (0) arrive at the first row.
    int ziel = gewaehlt;
    switch (ereignis->key()) {
    case Qt::Key_Up:
        ziel = gewaehlt - 1;
        break;
    case Qt::Key_Down:
        ziel = gewaehlt + 1;
        break;
    case Qt::Key_PageUp:
        ziel = gewaehlt - seite;
        break;
    case Qt::Key_PageDown:
        ziel = gewaehlt + seite;
        break;
    case Qt::Key_Home:
        ziel = 0;
        break;
    case Qt::Key_End:
        ziel = Zeilenzahl() - 1;
        break;
    default:
        QAbstractScrollArea::keyPressEvent(ereignis);
        return;
    }
    // In an empty list the upper bound would be -1, below the lower one, which std::clamp does not
    // allow.
    if (Zeilenzahl() > 0) {
        ZeileWaehlen(std::clamp(ziel, 0, Zeilenzahl() - 1));
    }
}

void Ergebnisansicht::resizeEvent(QResizeEvent* ereignis) {
    QAbstractScrollArea::resizeEvent(ereignis);
    Nachfuehren();
}
