// Inline completion of example names.
#include "beispielbox.h"

#include "beispiele.h"
#include "sortierung.h"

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
    // A box that a typed letter opened takes the window's focus for a moment; the
    // typing goes on when it closes. Leaving the box for another control ends it.
    if (ereignis->reason() != Qt::ActiveWindowFocusReason &&
        ereignis->reason() != Qt::PopupFocusReason) {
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
    const bool anderer = v.index != gewaehlt;
    gewaehlt = v.index;
    setCurrentIndex(v.index);
    feld->setText(v.text);
    feld->setSelection(v.markierungsbeginn, static_cast<int>(v.text.size()) - v.markierungsbeginn);
    if (anderer) {
        emit Geaendert();
    }
}
