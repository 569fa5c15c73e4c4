// Node and edge lines as a list model.
#include "zeilenliste.h"

#include "sortierung.h"

#include <algorithm>
#include <atomic>

namespace {

std::atomic<quint64> letzterStand{0};

} // namespace

Zeilenliste::Zeilenliste(bool sortiert, QObject* parent)
    : QAbstractListModel(parent), sortiert(sortiert), stand(++letzterStand) {}

void Zeilenliste::Geaendert() {
    stand = ++letzterStand;
}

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
    Geaendert();
    endInsertRows();
    return stelle;
}

void Zeilenliste::Ersetzen(int position, const QString& zeile) {
    zeilen[position] = zeile;
    Geaendert();
    const QModelIndex i = index(position);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void Zeilenliste::Loeschen(int position) {
    beginRemoveRows(QModelIndex(), position, position);
    zeilen.removeAt(position);
    Geaendert();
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
    Geaendert();
    endResetModel();
}

void Zeilenliste::Umschreiben(const std::vector<std::optional<QString>>& neu) {
    // One change of the layout instead of a signal per line: a view handles each removal
    // on its own, which for millions of edge lines takes minutes.
    Q_ASSERT(neu.size() == static_cast<std::size_t>(zeilen.size()));
    // Where every line stays as it is, nothing changes: not even the stand, so that what
    // was worked out from the lines stays valid.
    bool gleich = true;
    for (qsizetype i = 0; gleich && i < zeilen.size(); ++i) {
        const std::optional<QString>& text = neu[static_cast<std::size_t>(i)];
        gleich = text && *text == zeilen.at(i);
    }
    if (gleich) {
        return;
    }
    emit layoutAboutToBeChanged();
    std::vector<int> neueStelle(static_cast<std::size_t>(zeilen.size()), -1);
    QStringList bleibende;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const std::optional<QString>& text = neu[static_cast<std::size_t>(i)];
        if (text) {
            neueStelle[static_cast<std::size_t>(i)] = static_cast<int>(bleibende.size());
            bleibende.append(*text);
        }
    }
    zeilen = std::move(bleibende);
    Geaendert();
    const QModelIndexList vorher = persistentIndexList();
    QModelIndexList nachher;
    nachher.reserve(vorher.size());
    for (const QModelIndex& i : vorher) {
        const int stelle = neueStelle[static_cast<std::size_t>(i.row())];
        nachher.append(stelle < 0 ? QModelIndex() : index(stelle));
    }
    changePersistentIndexList(vorher, nachher);
    emit layoutChanged();
}

int Zeilenliste::IndexVon(const QString& zeile) const {
    for (int i = 0; i < Anzahl(); ++i) {
        if (zeilen.at(i).compare(zeile, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}
