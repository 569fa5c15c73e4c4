// The window's side of undo and redo: the shortcuts, recording every command that
// changes the graph as one step, showing an earlier or later graph, and the
// question before closing a graph with unsaved edits.
#include "tfeuler.h"

#include "zeilenansicht.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

const QList<QKeySequence>& Rueckgaengigtasten() {
    static const QList<QKeySequence> tasten = {QKeySequence(Qt::CTRL | Qt::Key_Z)};
    return tasten;
}

const QList<QKeySequence>& Wiederholtasten() {
    static const QList<QKeySequence> tasten = {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
    return tasten;
}

// A text field claims Ctrl+Z and Ctrl+Y for its own typing. In this window the
// keys belong to the graph wherever the focus stands: after a click on a speed
// button, which takes no focus, the focus often still stands in a field, and a
// teacher pressing Ctrl+Z wants the graph back, not the field's last character.
class Tastenvorrang : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            const QKeySequence folge(taste->keyCombination());
            if (Rueckgaengigtasten().contains(folge) || Wiederholtasten().contains(folge)) {
                ereignis->ignore();
                return true;
            }
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

QShortcut* Kurzbefehl(QWidget* fenster, const QList<QKeySequence>& tasten) {
    auto* kurzbefehl = new QShortcut(fenster);
    kurzbefehl->setKeys(tasten);
    return kurzbefehl;
}

} // namespace

void Tfeuler::VerlaufAnbinden() {
    connect(Kurzbefehl(this, Rueckgaengigtasten()), &QShortcut::activated, this,
            &Tfeuler::Rueckgaengig);
    connect(Kurzbefehl(this, Wiederholtasten()), &QShortcut::activated, this,
            &Tfeuler::Wiederholen);
    // As the buttons themselves: nothing while a button is held back.
    connect(Kurzbefehl(this, {QKeySequence(Qt::CTRL | Qt::Key_O)}), &QShortcut::activated, S4,
            &QToolButton::click);
    connect(Kurzbefehl(this, {QKeySequence(Qt::CTRL | Qt::Key_S)}), &QShortcut::activated, S1,
            &QToolButton::click);
    auto* vorrang = new Tastenvorrang(this);
    // The examples box hands its keys to its text field itself, past that field's filters.
    for (QWidget* feld : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(feld) || qobject_cast<QComboBox*>(feld)) {
            feld->installEventFilter(vorrang);
        }
    }
}

void Tfeuler::VerlaufBeginnen() {
    verlauf.Neubeginn();
    gesteVorher = {};
}

void Tfeuler::SchrittMerken(const Graphstand& vorher, Schrittart art) {
    Graphstand nachher = Graphstand::Von(zustand);
    if (zustand.Ziehen || zustand.Kantenzug) {
        // A gesture in progress becomes a step of its own from here on.
        gesteVorher = nachher;
    }
    verlauf.Aufzeichnen(vorher, std::move(nachher), art);
}

void Tfeuler::GesteBeginnen() {
    if (!zustand.Ziehen && !zustand.Kantenzug) {
        gesteVorher = Graphstand::Von(zustand);
    }
}

bool Tfeuler::VerlaufGesperrt() const {
    // Held back like the editing buttons, which a search or a replay disables, and
    // until a stopped search has left the stack: the graph must not change under it.
    return laufendeSuchen > 0 || !zustand.Fertig || !B_Knoten->isEnabled();
}

void Tfeuler::Rueckgaengig() {
    if (!VerlaufGesperrt()) {
        StandZeigen(verlauf.Rueckgaengig());
    }
}

void Tfeuler::Wiederholen() {
    if (!VerlaufGesperrt()) {
        StandZeigen(verlauf.Wiederholen());
    }
}

void Tfeuler::StandZeigen(const Graphstand* stand) {
    if (!stand) {
        return;
    }
    GesteBeenden();
    stand->Einsetzen(zustand);
    // The results belong to the graph they were found in; like a load, an undo or
    // redo shows another graph, so the list is emptied.
    ErgebnisseZuruecksetzen();
    LKnoten->ZeileWaehlen(-1);
    LKanten->ZeileWaehlen(-1);
    kp1Paint();
}

bool Tfeuler::SchliessenBestaetigt() {
    if (!verlauf.Geaendert()) {
        return true;
    }
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Zyklomat"),
                      QStringLiteral("Der Graph wurde geändert. Vor dem Beenden speichern?"),
                      QMessageBox::NoButton, this);
    QPushButton* speichern = frage.addButton(QStringLiteral("Speichern"), QMessageBox::AcceptRole);
    QPushButton* verwerfen =
        frage.addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole);
    QPushButton* abbrechen = frage.addButton(QStringLiteral("Abbrechen"), QMessageBox::RejectRole);
    frage.setDefaultButton(speichern);
    frage.setEscapeButton(abbrechen);
    frage.exec();
    if (frage.clickedButton() == verwerfen) {
        return true;
    }
    if (frage.clickedButton() == speichern) {
        return GraphSpeichern();
    }
    return false;
}
