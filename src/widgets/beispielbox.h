// The examples box: an editable drop-down box with a sorted list that completes
// typed names inline and reports when an entry is picked or another one chosen.
// The wheel turns it only while it has the keyboard focus, so that a notch over it
// on the way across the window loads nothing.
#pragma once

#include <QComboBox>

class Beispielbox : public QComboBox {
    Q_OBJECT
public:
    explicit Beispielbox(QWidget* eltern);

    /// Replaces the entries by the names, in the box's sorted order; nothing is chosen.
    void Fuellen(const QStringList& namen);
    /// Chooses an entry from the program (-1: none); this is no change of the box.
    void Waehlen(int index);
    /// The chosen entry, or -1.
    int Gewaehlt() const { return gewaehlt; }
    /// The chosen entry's name as stored, or an empty text.
    QString GewaehlterName() const;
    /// While a name is being typed, its number (from 1, one for each name typed);
    /// 0 when the last choice came another way (the list, arrow keys, wheel) or the
    /// box has lost the focus since.
    int Tippfolge() const { return tippend ? tippnummer : 0; }

    void hidePopup() override;

signals:
    /// The user picked an entry from the list (even the one shown), or chose another
    /// entry by typing, with the arrow keys or with the wheel.
    void Geaendert();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    /// Completes a printable key's character; false for any other key.
    bool Tastendruck(const QKeyEvent* taste);
    void Getippt(const QString& zeichen);

    int gewaehlt = -1;
    /// The list has just been closed: an entry activated now was picked from it.
    bool ausDerListe = false;
    bool tippend = false;
    int tippnummer = 0;
};
