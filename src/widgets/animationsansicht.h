// The replay view kp2: shows the last picture the replay copied to it.
#pragma once

#include "wiedergabe.h"

#include <QImage>
#include <QString>
#include <QWidget>

class Animationsansicht : public QWidget {
    Q_OBJECT
public:
    explicit Animationsansicht(QWidget* eltern = nullptr);

    /// Takes a copy of the picture and shows it at once, top-left at (0, 0), without a line.
    void BildZeigen(const QImage& bild);
    /// A line along the bottom edge over the picture, until the next picture comes
    /// (what a watched search does at each step).
    void ZeileZeigen(const QString& text);
    /// A picture nobody paints on any more, with its line, shown in one repaint.
    void BildZeigen(QImage&& neuesBild, const QString& text);
    const QString& Zeile() const { return zeile; }
    /// The height of the strip that line takes at the bottom edge, in the view's font.
    int Streifenhoehe() const;
    /// The picture shown; null before the first replay.
    const QImage& Bild() const { return bild; }

protected:
    /// Repaints keep the last picture: a replay that was covered by another window
    /// is still there when it comes back. Around it, and before any, the view is white.
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage bild;
    QString zeile;
};

/// Replays the line in kp2 with the window's hooks: pictures go to kp2, events are
/// handled with QCoreApplication::processEvents, and the waits are Warten.
Wiedergabeende KreisAbspielen(Graphzustand& zustand, const QString& zeile, Animationsansicht& kp2);
