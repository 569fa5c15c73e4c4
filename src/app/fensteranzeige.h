// How the main window appears on its screen: at its built size where that fits; where it
// does not (a projector of 1024 × 768, a laptop with a panel) as large as the screen's
// free area allows, its drawing areas giving up the missing pixels; and full screen in
// the presentation view. The window itself always stands on the screen, so dialogs,
// menus, keys and screen readers work as everywhere else.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QScreen;
class Tfeuler;

/// The smallest window the layout still serves; a smaller screen shows part of it.
constexpr QSize Mindestgroesse{760, 480};

/// The client size a window built at that size gets on a screen whose free area is
/// `verfuegbar`, with that frame around it: as built where it fits, else as large as
/// the area allows, but never below Mindestgroesse.
QSize Fenstergroesse(QSize gebaut, QMargins rahmen, QRect verfuegbar);

class Fensteranzeige : public QObject {
    Q_OBJECT
public:
    /// Takes over the window's presentation hook.
    explicit Fensteranzeige(Tfeuler& fenster);
    ~Fensteranzeige() override;

    /// Fits the window to the free area of its screen and shows it, centred there.
    void Zeigen();
    /// Into the presentation view and out of it again, where the window was before.
    void PraesentationUmschalten();
    bool Praesentation() const { return praesentation; }

    /// The frame the desktop puts around a window, while none has been seen yet: a
    /// title bar and thin borders.
    static constexpr QMargins Rahmenschaetzung{2, 32, 2, 2};

protected:
    /// Once the desktop has framed the window, its real frame may ask for a smaller fit.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QScreen* Bildschirm() const;
    QMargins Rahmen() const;
    /// Sizes and places the window for its screen's free area and the frame as known.
    void Einpassen();
    /// Fits the window again where its frame turned out other than assumed.
    void Nachpassen();

    Tfeuler& fenster;
    bool praesentation = false;
    /// Where the window stood before the presentation view.
    QRect vorherOrt;
    /// The frame the last fit assumed, and whether the desktop had drawn it then.
    QMargins angenommenerRahmen;
    bool rahmenGesehen = false;
};
