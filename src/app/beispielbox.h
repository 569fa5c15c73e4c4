// The examples box: an editable drop-down box with a sorted list that completes
// typed names inline and reports when another entry is chosen.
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

signals:
    /// The user chose another entry, by picking it or by typing.
    void Geaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Getippt(const QString& zeichen);

    int gewaehlt = -1;
};
