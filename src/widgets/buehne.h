// A window of fixed size shown smaller or larger as a whole: every control, letter and
// line by one factor. Mouse and keys reach the window in its own coordinates, so nothing
// inside it needs to know that it is scaled.
#pragma once

#include <QGraphicsView>
#include <QPointer>

class QGraphicsProxyWidget;

class Buehne : public QGraphicsView {
    Q_OBJECT
public:
    explicit Buehne(QWidget* eltern = nullptr);
    ~Buehne() override;

    /// Takes the window in; it must have no parent. Its title and icon become the stage's.
    void Aufnehmen(QWidget* fenster);
    /// Gives the window back as a top-level widget of its own, hidden; none when empty.
    QWidget* Abgeben();
    QWidget* Inhalt() const { return inhalt; }

    /// Shows the window at this factor, centred in the stage.
    void MassstabSetzen(qreal faktor);
    qreal Massstab() const { return massstab; }
    /// The size the window takes at its factor, rounded up to whole pixels.
    QSize Bildgroesse() const;

protected:
    /// Closing the stage closes the window in it, which may ask first.
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QGraphicsScene szene;
    QGraphicsProxyWidget* vertreter = nullptr;
    QPointer<QWidget> inhalt;
    qreal massstab = 1.0;
};
