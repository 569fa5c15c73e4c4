// Inline completion of example names.
#include "beispielbox.h"

#include "beispiele.h"
#include "sortierung.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

// The box keeps its choice in gewaehlt, apart from the combo box's own current index. A pick from
// the list arrives through activated, while printable keys are caught in the event filter and go
// to Getippt for completion. Both emit Geaendert only when the chosen entry differs from the one
// before; Waehlen changes the choice without the signal.
Beispielbox::Beispielbox(QWidget* eltern) : QComboBox(eltern) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int index) {
        const bool anderer = index != gewaehlt;
        gewaehlt = index;
        setEditText(itemText(index));
        if (anderer) {
            emit Geaendert();
        }
    });
    // Deleting or typing past every name leaves no entry chosen.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { gewaehlt = -1; });
}

void Beispielbox::Fuellen(const QStringList& namen) {
    QStringList sortiert = namen;
    std::stable_sort(sortiert.begin(), sortiert.end(), SortiertVor);
    clear();
    addItems(sortiert);
    // Qt may make the first added entry current by itself; this empties the field again.
    Waehlen(-1);
}

void Beispielbox::Waehlen(int index) {
    // An index outside the list counts as none: with five entries, 5 becomes -1.
    gewaehlt = index >= 0 && index < count() ? index : -1;
    if (gewaehlt >= 0) {
        setCurrentIndex(gewaehlt);
    }
    setEditText(gewaehlt >= 0 ? itemText(gewaehlt) : QString());
}

QString Beispielbox::GewaehlterName() const {
    return gewaehlt >= 0 ? itemText(gewaehlt) : QString();
}

bool Beispielbox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == lineEdit() && ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        // Keys with Ctrl or Alt are left to the line edit, so its shortcuts keep working.
        const bool druckbar = !text.isEmpty() && text[0].isPrint() &&
                              !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (druckbar) {
            Getippt(text);
            return true;
        }
    }
    return QComboBox::eventFilter(objekt, ereignis);
}

void Beispielbox::Getippt(const QString& zeichen) {
    QLineEdit* feld = lineEdit();
    // A selection is taken as the completed rest and dropped: with "Kreis" shown and "eis"
    // selected, typing "a" looks for "Kra".
    const QString davor =
        feld->hasSelectedText() ? feld->text().left(feld->selectionStart()) : feld->text();
    QStringList eintraege;
    for (int i = 0; i < count(); ++i) {
        eintraege.append(itemText(i));
    }
    const Vervollstaendigung v = BeispielVervollstaendigen(eintraege, davor + zeichen);
    if (v.index < 0) {
        // No name continues the text: the character goes in as typed.
        feld->insert(zeichen);
        gewaehlt = -1;
        return;
    }
    const bool anderer = v.index != gewaehlt;
    gewaehlt = v.index;
    setCurrentIndex(v.index);
    // The order matters: setCurrentIndex writes the entry's text into the field, and setText drops
    // any selection, so the selection is set last.
    feld->setText(v.text);
    feld->setSelection(v.markierungsbeginn, static_cast<int>(v.text.size()) - v.markierungsbeginn);
    if (anderer) {
        emit Geaendert();
    }
}
