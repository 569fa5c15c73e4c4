// The scaled stage.
#include "buehne.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>

#include <cmath>

Buehne::Buehne(QWidget* eltern) : QGraphicsView(eltern) {
    setScene(&szene);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                   QPainter::TextAntialiasing);
    setBackgroundBrush(Qt::black);
    setAlignment(Qt::AlignCenter);
    vertreter = szene.addWidget(nullptr);
}

Buehne::~Buehne() {
    // The window belongs to whoever handed it in, not to the scene.
    Abgeben();
}

void Buehne::Aufnehmen(QWidget* fenster) {
    inhalt = fenster;
    vertreter->setWidget(fenster);
    // A window hidden before comes in hidden; on the stage it is always seen.
    fenster->show();
    // The proxy draws no frame of its own: the stage is the window on the screen.
    vertreter->setWindowFlags(Qt::Widget);
    // The proxy takes the place the window last had on the screen; on the stage it is
    // the top-left corner.
    vertreter->setGeometry(QRectF(QPointF(0, 0), fenster->size()));
    szene.setSceneRect(QRectF(QPointF(0, 0), fenster->size()));
    setWindowTitle(fenster->windowTitle());
    setWindowIcon(fenster->windowIcon());
    connect(fenster, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    connect(fenster, &QWidget::windowIconChanged, this, &QWidget::setWindowIcon);
    MassstabSetzen(massstab);
}

QWidget* Buehne::Abgeben() {
    QWidget* fenster = inhalt;
    if (fenster) {
        disconnect(fenster, nullptr, this, nullptr);
        vertreter->setWidget(nullptr);
        fenster->hide();
    }
    inhalt = nullptr;
    return fenster;
}

void Buehne::MassstabSetzen(qreal faktor) {
    massstab = faktor;
    setTransform(QTransform::fromScale(faktor, faktor));
}

QSize Buehne::Bildgroesse() const {
    const QSizeF groesse = szene.sceneRect().size() * massstab;
    return {static_cast<int>(std::ceil(groesse.width() - 1e-9)),
            static_cast<int>(std::ceil(groesse.height() - 1e-9))};
}

void Buehne::closeEvent(QCloseEvent* ereignis) {
    if (inhalt && !inhalt->close()) {
        ereignis->ignore();
        return;
    }
    ereignis->accept();
}
