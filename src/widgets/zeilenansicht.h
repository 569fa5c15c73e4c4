// A list box of text lines: rows 14 pixels high, tab stops for node lines, its
// height cut to whole rows. It only ever draws the rows on screen, so it shows
// long result lists without strain.
#pragma once

#include <QListView>

class Zeilenansicht : public QListView {
    Q_OBJECT
public:
    static constexpr int Zeilenhoehe = 14;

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
