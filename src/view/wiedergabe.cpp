// Replaying a result line as arrows.
#include "wiedergabe.h"

#include "graphzustand.h"
#include "wiedergabebild.h"
#include "zeichenmittel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <vector>

// Replays a line on a single image that keeps its earlier arrows, and offers a wait that keeps the
// event loop running. The whole line is turned into nodes first, so a refused one calls no hook.
// Each step is then drawn, shown, followed by event handling and the test of Fertig, and only then
// waited on.
Wiedergabeende KreisAbspielen(const Graphzustand& zustand, const QString& zeile, QSize kp2Groesse,
                              const Wiedergabehaken& haken, const Darstellung& darstellung) {
    const std::optional<std::vector<int>> schritte = Wiedergabeknoten(zustand, zeile);
    if (!schritte) {
        return Wiedergabeende::Abgelehnt;
    }
    QImage bild = Bildflaeche(kp2Groesse.expandedTo(QSize(1, 1)), darstellung);
    QPainter maler(&bild);
    maler.setFont(Zeichenschrift());
    Wiedergabeoptionen optionen;
    optionen.Strichfaktor = darstellung.Strichfaktor;

    std::optional<Bildpunkt> vorher;
    for (const int k : *schritte) {
        // The first step has no point before it and so draws no arrow; the 0 leaves out step
        // numbers.
        vorher = WiedergabeschrittZeichnen(maler, zustand, k, vorher, 0, kp2Groesse, optionen);
        haken.Zeigen(bild);
        haken.Verarbeiten();
        if (zustand.Fertig) {
            return Wiedergabeende::Gestoppt;
        }
        // A stop set during this wait is noticed only after the next step is shown.
        haken.Warten(Wiedergabepause);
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
        // Set to the time left, so after an early wake-up the outer loop waits out the rest.
        wecker.start(static_cast<int>(qMax<qint64>(1, frist.remainingTime())));
        schleife.exec();
        // The loop also ends when the application quits; then waiting on is pointless.
        if (!abgelaufen) {
            return;
        }
    }
}
