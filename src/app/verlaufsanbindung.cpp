// The window's side of undo and redo: the shortcuts, showing an earlier or later
// graph, and the question before closing a graph with unsaved edits.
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

// A text field claims Ctrl+Z and Ctrl+Y for its own typing. While it has typing to
// take back or bring again, the keys are the field's; once it has none, they belong
// to the graph: after a click on a speed button, which takes no focus, the focus
// often still stands in a field, and Ctrl+Z there should not do nothing. The examples
// box's text is no typing of its own: the loads it made are the graph's steps.
class Tastenvorrang : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::ShortcutOverride) {
            const auto* taste = static_cast<QKeyEvent*>(ereignis);
            const QKeySequence folge(taste->keyCombination());
            const auto* feld = qobject_cast<QLineEdit*>(ziel);
            const bool eigenes = feld && !qobject_cast<QComboBox*>(feld->parentWidget());
            if ((Rueckgaengigtasten().contains(folge) && !(eigenes && feld->isUndoAvailable())) ||
                (Wiederholtasten().contains(folge) && !(eigenes && feld->isRedoAvailable()))) {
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

void Tfeuler::Rueckgaengig() {
    if (tor.Rueckgaengig()) {
        NachDemRuecksprung();
    }
}

void Tfeuler::Wiederholen() {
    if (tor.Wiederholen()) {
        NachDemRuecksprung();
    }
}

void Tfeuler::NachDemRuecksprung() {
    // The results belong to the graph they were found in; like a load, an undo or
    // redo shows another graph, so the list is emptied.
    ErgebnisseZuruecksetzen();
    LKnoten->ZeileWaehlen(-1);
    LKanten->ZeileWaehlen(-1);
}

bool Tfeuler::SchliessenBestaetigt() {
    return !tor.Historie().Geaendert() ||
           SpeichernFragen(QStringLiteral("Der Graph wurde geändert. Vor dem Beenden speichern?"));
}

bool Tfeuler::SpeichernFragen(const QString& text) {
    QMessageBox frage(QMessageBox::Question, QStringLiteral("Zyklomat"), text,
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
