// How the main window appears on its screen: at its built size where that fits, scaled
// down as a whole where it does not (a projector of 1024 × 768, a laptop with a panel),
// and full screen as large as its aspect allows in the presentation view.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <memory>

class Buehne;
class QScreen;
class QWidget;
class Tfeuler;

/// The factor, at most 1, at which a window of that size fits the area with its frame.
qreal Einpassfaktor(QSize fenster, QMargins rahmen, QRect verfuegbar);
/// The factor at which a window of that size fills the area as far as its aspect allows.
qreal Fuellfaktor(QSize fenster, QRect flaeche);

class Fensteranzeige : public QObject {
    Q_OBJECT
public:
    /// Takes over the window's presentation hook.
    explicit Fensteranzeige(Tfeuler& fenster);
    ~Fensteranzeige() override;

    /// Shows the window, centred on the available area of its screen.
    void Zeigen();
    /// Into the presentation view and out of it again, where the window was before.
    void PraesentationUmschalten();
    bool Praesentation() const { return praesentation; }

    /// The factor the window is shown at (1: as built).
    qreal Massstab() const;
    /// What stands on the screen: the window itself, or the stage that scales it.
    QWidget* Oberflaeche() const;

    /// The frame the desktop puts around a window, while none has been seen yet: a
    /// title bar and thin borders.
    static constexpr QMargins Rahmenschaetzung{2, 32, 2, 2};

private:
    QScreen* Bildschirm() const;
    QMargins Rahmen() const;
    /// Puts the window on the stage at that factor, or takes it off where it is shown as
    /// built. Full screen always takes the stage.
    void Einrichten(qreal faktor, bool vollbild);

    Tfeuler& fenster;
    std::unique_ptr<Buehne> buehne;
    bool aufBuehne = false;
    bool praesentation = false;
    /// Where the window stood before the presentation view, and at what factor.
    QRect vorherOrt;
    qreal vorherFaktor = 1.0;
};
