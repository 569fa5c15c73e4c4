// The graph view kp1: shows the graph's picture, redraws on demand, zooms, and
// reports the mouse to the editing logic.
#pragma once

#include "zeichenmittel.h"

#include <QWidget>

#include <functional>

class Graphzustand;

class Graphansicht : public QWidget {
    Q_OBJECT
public:
    /// @param beschriftet tells at each redraw whether "Punkte beschriften" is ticked
    Graphansicht(const Graphzustand& zustand, std::function<bool()> beschriftet,
                 QWidget* eltern = nullptr);

    /// The picture a redraw would show now, at the view's own pixels.
    QImage Bild() const;
    /// How the picture is drawn: thicker for a projector, finer on a scaled window. The
    /// screen's own pixel ratio is added when it is painted.
    void DarstellungSetzen(const Darstellung& neu);

public slots:
    /// Redraws at once: when it returns the view shows the new picture.
    void kp1Paint();

signals:
    /// A button went down over the view.
    void MausGedrueckt(Qt::MouseButton knopf, int x, int y);
    /// The mouse moved over the view, or anywhere while the left button is held.
    void MausBewegt(int x, int y);
    /// A button came up over the view, or anywhere while the left button is held.
    void MausLosgelassen(Qt::MouseButton knopf, int x, int y);
    /// The left button went down the second time of a double-click (a double tap); other
    /// buttons report their second press as a press.
    void MausDoppelklick(int x, int y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    /// Qt grabs the mouse for every button; the view only holds it for the left one.
    bool Melden(const QMouseEvent& ereignis) const;

    const Graphzustand& zustand;
    std::function<bool()> beschriftet;
    Darstellung darstellung;
};
