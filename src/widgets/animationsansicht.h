// The replay view kp2: shows the last picture the replay copied to it.
#pragma once

#include "wiedergabe.h"

#include <QImage>
#include <QWidget>

class Animationsansicht : public QWidget {
    Q_OBJECT
public:
    explicit Animationsansicht(QWidget* eltern = nullptr);

    /// Takes a copy of the picture and shows it at once, top-left at (0, 0).
    void BildZeigen(const QImage& bild);
    /// The picture shown; null before the first replay.
    const QImage& Bild() const { return bild; }

protected:
    /// Repaints keep the last picture: a replay that was covered by another window
    /// is still there when it comes back. Around it, and before any, the view is white.
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage bild;
};

/// Replays the line in kp2 with the window's hooks: pictures go to kp2, events are
/// handled with QCoreApplication::processEvents, and the waits are Warten.
Wiedergabeende KreisAbspielen(Graphzustand& zustand, const QString& zeile, Animationsansicht& kp2);
