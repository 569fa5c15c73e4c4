// A list box of text lines for the node and edge lists: rows 14 pixels high, tab
// stops for node lines, node letters no one can read shown by their codes ("⟨127⟩",
// display only), its height cut to whole rows. The result list has a view of its own
// (Ergebnisansicht).
#pragma once

#include "zeilenhoehe.h"

#include <QListView>

class Zeilenansicht : public QListView {
    Q_OBJECT
public:
    static constexpr int Zeilenhoehe = Listenzeilenhoehe;

    explicit Zeilenansicht(QWidget* eltern);

    /// Places the list at the rectangle with its height cut to whole rows.
    void Platzieren(const QRect& ort);

    /// Selected row, or -1 when none is selected.
    int GewaehlteZeile() const;
    void ZeileWaehlen(int zeile);

signals:
    void Doppelklick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
};
