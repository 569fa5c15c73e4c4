// What the window does around the gate of graph changes: after a change it redraws
// and drops what it showed of the graph before; while a run holds the graph it
// disables the controls that would replace it and shows that it is working; before a
// load or a pick replaces unsaved edits it asks; and its title names the file shown
// and whether the graph holds unsaved edits.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "beispielbox.h"
#include "graphansicht.h"

#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

void Tfeuler::GraphaenderungAnbinden() {
    tor.Geaendert = [this](bool) { GraphGeaendert(); };
    tor.HaltGeaendert = [this](bool gehalten) { GraphSperren(gehalten); };
    laeufe.LaeufeGeaendert = [this] { TitelSetzen(); };
    // Over unsaved edits a typed name would ask at its first letter, and the letters
    // after it would answer the question: the name is chosen when the typing ends.
    Liste->Aufschieben = [this] { return tor.Historie().Geaendert(); };
}

void Tfeuler::GraphSperren(bool gesperrt) {
    for (QWidget* w :
         {static_cast<QWidget*>(Liste), static_cast<QWidget*>(S2), static_cast<QWidget*>(S4)}) {
        w->setEnabled(!gesperrt);
    }
    for (QWidget* ansicht : {static_cast<QWidget*>(kp1), static_cast<QWidget*>(kp2)}) {
        if (gesperrt) {
            ansicht->setCursor(Qt::BusyCursor);
        } else {
            ansicht->unsetCursor();
        }
    }
}

void Tfeuler::GraphGeaendert() {
    kp1Paint();
    // A replay's arrows and the picture of why no Euler trail exists were drawn for
    // the graph before; shown or printed beside this one, they would tell a wrong story.
    if (kp2Inhalt || !kp2->Bild().isNull()) {
        kp2Inhalt.reset();
        kp2->BildZeigen(QImage());
    }
    BeispielnameZeigen();
    TitelSetzen();
}

void Tfeuler::TitelSetzen() {
    const Verlauf& verlauf = tor.Historie();
    const QString datei = verlauf.HerkunftJetzt().datei;
    // The star follows the name that leads the title, the file's or else the program's,
    // whenever closing would ask: an edited example or a cleared edit is unsaved too.
    const QString stern = verlauf.Geaendert() ? QStringLiteral("*") : QString();
    QString titel = QStringLiteral("Zyklomat") + stern;
    if (!datei.isEmpty()) {
        titel = QFileInfo(datei).fileName() + stern + QStringLiteral(" – Zyklomat");
    }
    if (const QString taetigkeit = laeufe.Taetigkeit(); !taetigkeit.isEmpty()) {
        titel += QStringLiteral(" – ") + taetigkeit;
    }
    setWindowTitle(titel);
}

void Tfeuler::BeispielnameZeigen(bool getipptesBehalten) {
    const QString name = tor.Historie().HerkunftJetzt().beispiel;
    const int index = name.isEmpty() ? -1 : Liste->findText(name);
    // A name being typed stays as it is while it names the example shown.
    if (!getipptesBehalten || index != Liste->Gewaehlt() ||
        (index < 0 && !Liste->currentText().isEmpty())) {
        Liste->Waehlen(index);
    }
}

bool Tfeuler::ErsetzenBestaetigt() {
    return !tor.Historie().Geaendert() ||
           SpeichernFragen(QStringLiteral("Der Graph wurde geändert. Vorher speichern?"));
}
