// The examples box: an editable drop-down box with a sorted list that completes
// typed names inline and reports when an entry is picked or another one chosen.
// The wheel turns it only while it has the keyboard focus, so that a notch over it
// on the way across the window loads nothing. While its owner asks it to, a typed
// name is only completed and reported when the typing ends: on Return or when the
// focus goes to another control.
#pragma once

#include <QComboBox>
#include <functional>

class Beispielbox : public QComboBox {
    Q_OBJECT
public:
    explicit Beispielbox(QWidget* eltern);

    /// Replaces the entries by the names, in the box's sorted order; nothing is chosen.
    void Fuellen(const QStringList& namen);
    /// Chooses an entry from the program (-1: none); this is no change of the box. A name
    /// being typed ends here, and a typed choice not yet reported is dropped.
    void Waehlen(int index);
    /// The chosen entry, or -1.
    int Gewaehlt() const { return gewaehlt; }
    /// The chosen entry's name as stored, or an empty text.
    QString GewaehlterName() const;
    /// While a name is being typed, its number (from 1, one for each name typed);
    /// 0 when the last choice came another way (the list, arrow keys, wheel, the
    /// program) or the box has lost the focus since.
    int Tippfolge() const { return tippend ? tippnummer : 0; }

    void hidePopup() override;

    /// Asked when a typed letter names an entry: true while the typed name is only to
    /// be completed, its choice reported when the typing ends. Unset: at once.
    std::function<bool()> Aufschieben;

signals:
    /// The user picked an entry from the list (even the one shown), or chose another
    /// entry by typing (see Aufschieben), with the arrow keys or with the wheel.
    void Geaendert();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    /// Completes a printable key's character (true: the key is used up); Return takes
    /// a typed name held back and goes on to the box, as does any other key.
    bool Tastendruck(const QKeyEvent* taste);
    void Getippt(const QString& zeichen);
    /// The typing ends: a typed choice held back is reported now. @param bestaetigt
    /// Return, which takes any entry named; leaving the box takes only another entry
    /// than the one chosen before the typing.
    void AufgeschobenesMelden(bool bestaetigt);

    int gewaehlt = -1;
    /// The list has just been closed: an entry activated now was picked from it.
    bool ausDerListe = false;
    bool tippend = false;
    int tippnummer = 0;
    /// A typed choice held back by Aufschieben, and the entry chosen before it began.
    bool aufgeschoben = false;
    int vorDemAufschub = -1;
};
