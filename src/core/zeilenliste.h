// A list of text lines shown by a list view: the node list (kept in the order
// lines are added) and the edge list (kept sorted, see sortierung.h).
#pragma once

#include <QAbstractListModel>
#include <QStringList>

class Zeilenliste : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Zeilenliste(bool sortiert, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int Anzahl() const { return static_cast<int>(zeilen.size()); }
    const QString& Zeile(int position) const { return zeilen.at(position); }
    const QStringList& Zeilen() const { return zeilen; }

    /// Appends the line, or files it at its sorted place; returns its position.
    int Hinzufuegen(const QString& zeile);
    /// Puts the text at the same position; a sorted list is not re-sorted.
    void Ersetzen(int position, const QString& zeile);
    void Loeschen(int position);
    void Leeren();
    /// Replaces every line at once (sorted lists file each line at its place).
    void Setzen(const QStringList& neueZeilen);
    /// Position of a line equal to the text without regard to case, or -1.
    int IndexVon(const QString& zeile) const;

private:
    int Einfuegestelle(const QString& zeile) const;

    bool sortiert;
    QStringList zeilen;
};
