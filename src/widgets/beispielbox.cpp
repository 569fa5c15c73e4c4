// Inline completion of example names.
#include "beispielbox.h"

#include "beispiele.h"
#include "sortierung.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

Beispielbox::Beispielbox(QWidget* eltern) : QComboBox(eltern) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(8);
    // Not Qt's WheelFocus: the wheel neither takes the focus nor turns the box without it.
    setFocusPolicy(Qt::StrongFocus);
    // The box hands most keys straight to its line edit, past any filter there; the
    // filter serves keys sent to the line edit itself.
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // A pick from the list loads even the entry already shown (the graph may have
        // been edited, cleared or replaced by a file since). Other activations (arrow
        // keys, wheel, the line edit losing the focus) load only another entry, so that
        // leaving the box does not throw away the user's edits.
        const bool laden = index != gewaehlt || ausDerListe;
        ausDerListe = false;
        tippend = false;
        aufgeschoben = false;
        gewaehlt = index;
        setEditText(itemText(index));
        if (laden) {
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
    Waehlen(-1);
}

void Beispielbox::Waehlen(int index) {
    tippend = false;
    aufgeschoben = false;
    gewaehlt = index >= 0 && index < count() ? index : -1;
    if (gewaehlt >= 0) {
        setCurrentIndex(gewaehlt);
    }
    setEditText(gewaehlt >= 0 ? itemText(gewaehlt) : QString());
}

QString Beispielbox::GewaehlterName() const {
    return gewaehlt >= 0 ? itemText(gewaehlt) : QString();
}

void Beispielbox::hidePopup() {
    // The list closes before it reports the picked entry; the flag lives until the
    // events of this pick are handled, and a close without a pick reports nothing.
    ausDerListe = true;
    QTimer::singleShot(0, this, [this] { ausDerListe = false; });
    QComboBox::hidePopup();
}

bool Beispielbox::Tastendruck(const QKeyEvent* taste) {
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        // Return takes the typed name; the key goes on to the box as it always did.
        AufgeschobenesMelden(true);
        return false;
    }
    const QString text = taste->text();
    const bool druckbar = !text.isEmpty() && text[0].isPrint() &&
                          !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (druckbar) {
        Getippt(text);
    }
    return druckbar;
}

void Beispielbox::keyPressEvent(QKeyEvent* ereignis) {
    if (!Tastendruck(ereignis)) {
        QComboBox::keyPressEvent(ereignis);
    }
}

void Beispielbox::wheelEvent(QWheelEvent* ereignis) {
    if (!hasFocus()) {
        ereignis->ignore();
        return;
    }
    QComboBox::wheelEvent(ereignis);
}

bool Beispielbox::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == lineEdit() && ereignis->type() == QEvent::KeyPress &&
        Tastendruck(static_cast<QKeyEvent*>(ereignis))) {
        return true;
    }
    return QComboBox::eventFilter(objekt, ereignis);
}

void Beispielbox::focusOutEvent(QFocusEvent* ereignis) {
    // A box that a typed letter opened takes the window's focus for a moment, and this
    // box's own list takes it while it is open (as the list opens, its view takes the
    // focus from the box a second time, with no popup reason); the typing goes on when
    // they close. Leaving the box for another control ends it.
    if (ereignis->reason() != Qt::ActiveWindowFocusReason &&
        ereignis->reason() != Qt::PopupFocusReason && !view()->isVisible()) {
        AufgeschobenesMelden(false);
        tippend = false;
    }
    QComboBox::focusOutEvent(ereignis);
}

void Beispielbox::Getippt(const QString& zeichen) {
    if (!tippend) {
        tippend = true;
        ++tippnummer;
    }
    QLineEdit* feld = lineEdit();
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
    const int vorher = gewaehlt;
    gewaehlt = v.index;
    setCurrentIndex(v.index);
    feld->setText(v.text);
    feld->setSelection(v.markierungsbeginn, static_cast<int>(v.text.size()) - v.markierungsbeginn);
    // A question about the choice must not open under typing fingers: the next keys
    // would answer it. Once held back, the rest of the name waits with it.
    if (!aufgeschoben && Aufschieben && Aufschieben()) {
        aufgeschoben = true;
        vorDemAufschub = vorher;
    }
    if (!aufgeschoben && v.index != vorher) {
        emit Geaendert();
    }
}

void Beispielbox::AufgeschobenesMelden(bool bestaetigt) {
    if (!aufgeschoben) {
        return;
    }
    aufgeschoben = false;
    // Return takes the name typed even when it is the entry shown before, as a pick
    // from the list does. Leaving the box takes only another entry, so that it keeps
    // the user's edits, as it does after the arrow keys.
    if (gewaehlt >= 0 && (bestaetigt || gewaehlt != vorDemAufschub)) {
        emit Geaendert();
    }
}
