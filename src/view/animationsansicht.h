// The replay view kp2: shows the last picture the replay copied to it.
#pragma once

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
