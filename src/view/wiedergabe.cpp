// Replaying a result line as arrows.
#include "wiedergabe.h"

#include "ansichtstransformation.h"
#include "graphzustand.h"
#include "pfeil.h"
#include "textformen.h"
#include "zeichenmittel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <vector>

namespace {

constexpr quint32 Schrittpause = 300;
const QColor Pfeilblau(0, 0, 255);
const QColor Kreisbraun(128, 0, 0);

/// The node numbers of the line's letters, or none when one names no node.
bool Schrittknoten(const QString& zeile, int knotenzahl, std::vector<int>& knoten) {
    knoten.clear();
    for (const QChar zeichen : zeile) {
        const int k = BuchstabenKnoten(zeichen);
        if (k < 1 || k > knotenzahl) {
            return false;
        }
        knoten.push_back(k);
    }
    return true;
}

void KnotenUndBuchstaben(QPainter& maler, const std::vector<Bildpunkt>& punkte) {
    maler.setBrush(Knotengelb);
    maler.setPen(Kreisbraun);
    const int knoten = static_cast<int>(punkte.size()) - 1;
    for (int i = 1; i <= knoten; ++i) {
        KnotenkreisZeichnen(maler, punkte[static_cast<std::size_t>(i)]);
    }
    // Letters without a box: the arrows under them stay visible.
    maler.setBrush(Qt::NoBrush);
    for (int i = 1; i <= knoten; ++i) {
        BuchstabeSchreiben(maler, punkte[static_cast<std::size_t>(i)], i, false);
    }
}

} // namespace

Wiedergabeende KreisAbspielen(Graphzustand& zustand, const QString& zeile, QSize kp2Groesse,
                              const Wiedergabehaken& haken) {
    std::vector<int> schritte;
    if (!Schrittknoten(zeile, zustand.Knotenzahl(), schritte)) {
        return Wiedergabeende::Abgelehnt;
    }
    QImage bild(kp2Groesse.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setFont(Zeichenschrift());

    Bildpunkt vorher;
    for (std::size_t schritt = 0; schritt < schritte.size(); ++schritt) {
        const int breite = kp2Groesse.width();
        const int hoehe = kp2Groesse.height();
        // The step's own entry: a graph cleared during the run leaves it in the table.
        const Bildpunkt p = Knotenbildpunkt(zustand, schritte[schritt], breite, hoehe);
        maler.setPen(Pfeilblau);
        if (schritt > 0) {
            Pfeil(maler, vorher.x, vorher.y, p.x, p.y);
        }
        vorher = p;
        KnotenUndBuchstaben(maler, Bildpunkte(zustand, breite, hoehe));
        haken.Zeigen(bild);
        haken.Verarbeiten();
        if (zustand.Fertig) {
            return Wiedergabeende::Gestoppt;
        }
        haken.Warten(Schrittpause);
    }
    return Wiedergabeende::Durchgelaufen;
}

void Warten(quint32 millisekunden) {
    const QDeadlineTimer frist(static_cast<qint64>(millisekunden), Qt::PreciseTimer);
    QCoreApplication::processEvents();
    while (!frist.hasExpired()) {
        QEventLoop schleife;
        bool abgelaufen = false;
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wecker, &QTimer::timeout, &schleife, [&] {
            abgelaufen = true;
            schleife.quit();
        });
        wecker.start(static_cast<int>(qMax<qint64>(1, frist.remainingTime())));
        schleife.exec();
        // The loop also ends when the application quits; then waiting on is pointless.
        if (!abgelaufen) {
            return;
        }
    }
}
