// The result list's view: rows of 14 pixels drawn straight from the model (node
// letters no one can read by their codes, "⟨127⟩"), and only those on screen. A new batch of rows
// costs it nothing but a scroll range, so a search can fill it with 250001 lines without slowing
// down (a QListView lays out every row again after each batch).
#pragma once

#include "zeilenhoehe.h"

#include <QAbstractScrollArea>
#include <QTimer>

class QAbstractItemModel;

class Ergebnisansicht : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int Zeilenhoehe = Listenzeilenhoehe;

    explicit Ergebnisansicht(QWidget* eltern = nullptr);

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const { return modell; }

    /// Selected row, or -1 when none is selected.
    int GewaehlteZeile() const { return gewaehlt; }
    void ZeileWaehlen(int zeile);
    /// The row under a point of the viewport, or -1.
    int ZeileBei(const QPoint& punkt) const;

signals:
    void Doppelklick();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    int Zeilenzahl() const;
    int SichtbareZeilen() const;
    /// Rows came or went: the scroll range and the picture follow a little later, so
    /// that a search announcing rows at every pause does not repaint at every pause.
    void Zeilenzahlgeaendert();
    void Nachfuehren();

    QAbstractItemModel* modell = nullptr;
    QTimer* nachfuehrung;
    int gewaehlt = -1;
};
