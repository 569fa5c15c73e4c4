// The list saved in steps, with the window answering in between, and the questions
// around handing out files.
#include "listenausgabe.h"

#include "dateizugriff.h"
#include "ergebnisliste.h"
#include "ergebnistext.h"
#include "fehleranzeige.h"

#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

#include <memory>

namespace {

// A list of one step is written at once: faster than a dialog could show.
constexpr std::size_t OhneFortschritt = Listenstufe;

// A question with two buttons of our own words; the second is the default and Esc.
bool Gefragt(QWidget* eltern, const QString& text, const QString& ja, const QString& nein) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Zyklomat"), text,
                      QMessageBox::NoButton, eltern);
    QPushButton* zustimmen = frage.addButton(ja, QMessageBox::AcceptRole);
    QPushButton* ablehnen = frage.addButton(nein, QMessageBox::RejectRole);
    frage.setDefaultButton(ablehnen);
    frage.setEscapeButton(ablehnen);
    frage.exec();
    return frage.clickedButton() == zustimmen;
}

} // namespace

bool ErsetzenErlaubt(QWidget* eltern, const QString& pfad) {
    // Nobody is asked about replacing what the save would refuse anyway.
    if (!Behandeln(eltern, [&] { ErsatzPruefen(pfad, Wortlaut::Ausgabe); })) {
        return false;
    }
    const QFileInfo datei(pfad);
    if (!datei.exists()) {
        return true;
    }
    return Gefragt(eltern, QStringLiteral("„%1“ gibt es schon. Ersetzen?").arg(datei.fileName()),
                   QStringLiteral("Ersetzen"), QStringLiteral("Abbrechen"));
}

void ListeSpeichern(QWidget* eltern, const Ergebnisliste& liste, const QString& bericht,
                    const QString& pfad) {
    Dateiersatz datei(pfad, Wortlaut::Ausgabe);
    std::unique_ptr<QProgressDialog> fortschritt;
    if (liste.Textlaenge() > OhneFortschritt) {
        fortschritt = std::make_unique<QProgressDialog>(QStringLiteral("Liste wird gespeichert …"),
                                                        QStringLiteral("Abbrechen"), 0,
                                                        liste.Anzahl(), eltern);
        fortschritt->setWindowTitle(QStringLiteral("Zyklomat"));
        // Modal to the window: nothing there can change the list while it is written.
        fortschritt->setWindowModality(Qt::WindowModal);
        fortschritt->setMinimumDuration(0);
        fortschritt->setAutoReset(false);
        fortschritt->setValue(0);
    }
    // Should the list still be emptied meanwhile, the lines not yet written are gone. The
    // watch ends with this function, also when a write throws.
    bool geleert = false;
    const QObject wache;
    QObject::connect(&liste, &QAbstractItemModel::modelReset, &wache,
                     [&geleert] { geleert = true; });
    const bool fertig = ListendateiSchreiben(
        liste, bericht,
        [&datei](const char* daten, std::size_t laenge) {
            datei.Schreiben(daten, static_cast<qint64>(laenge));
            return true;
        },
        [&](int zeilen) {
            if (fortschritt) {
                fortschritt->setValue(zeilen); // a modal dialog lets the window answer here
            }
            return !geleert && !(fortschritt && fortschritt->wasCanceled());
        });
    if (fertig) {
        datei.Abschliessen();
    }
}

bool StattKopierenSpeichern(QWidget* eltern, std::size_t zeichen) {
    constexpr double Megabyte = 1024.0 * 1024.0;
    return Gefragt(
        eltern,
        QStringLiteral("Die Liste ist mit %1 MB zu lang für die Zwischenablage (höchstens %2 MB). "
                       "Stattdessen als Datei speichern?")
            .arg(QLocale(QLocale::German).toString(static_cast<double>(zeichen) / Megabyte, 'f', 0))
            .arg(static_cast<double>(GroessteZwischenablage) / Megabyte),
        QStringLiteral("Liste speichern …"), QStringLiteral("Abbrechen"));
}
