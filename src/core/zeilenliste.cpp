// Node and edge lines as a list model.
#include "zeilenliste.h"

#include "sortierung.h"

#include <algorithm>

Zeilenliste::Zeilenliste(bool sortiert, QObject* parent)
    : QAbstractListModel(parent), sortiert(sortiert) {}

int Zeilenliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Anzahl();
}

QVariant Zeilenliste::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Anzahl() || role != Qt::DisplayRole) {
        return {};
    }
    return zeilen.at(index.row());
}

int Zeilenliste::Einfuegestelle(const QString& zeile) const {
    if (!sortiert) {
        return Anzahl();
    }
    const auto stelle = std::lower_bound(zeilen.cbegin(), zeilen.cend(), zeile, SortiertVor);
    return static_cast<int>(stelle - zeilen.cbegin());
}

int Zeilenliste::Hinzufuegen(const QString& zeile) {
    const int stelle = Einfuegestelle(zeile);
    beginInsertRows(QModelIndex(), stelle, stelle);
    zeilen.insert(stelle, zeile);
    endInsertRows();
    return stelle;
}

void Zeilenliste::Ersetzen(int position, const QString& zeile) {
    zeilen[position] = zeile;
    const QModelIndex i = index(position);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void Zeilenliste::Loeschen(int position) {
    beginRemoveRows(QModelIndex(), position, position);
    zeilen.removeAt(position);
    endRemoveRows();
}

void Zeilenliste::Leeren() {
    Setzen({});
}

void Zeilenliste::Setzen(const QStringList& neueZeilen) {
    beginResetModel();
    zeilen = neueZeilen;
    // Sorted once: a whole file's edge lines filed one by one would take quadratic time.
    // Lines that compare equal are the same text, so the order among them does not matter.
    if (sortiert) {
        Sortieren(zeilen);
    }
    endResetModel();
}

int Zeilenliste::IndexVon(const QString& zeile) const {
    for (int i = 0; i < Anzahl(); ++i) {
        if (zeilen.at(i).compare(zeile, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}
