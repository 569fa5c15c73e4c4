// The result list: compact storage and batched announcement to the views.
#include "ergebnisliste.h"

Ergebnisliste::Ergebnisliste(QObject* parent) : QAbstractListModel(parent) {}

int Ergebnisliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : bekannt;
}

QVariant Ergebnisliste::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= bekannt || role != Qt::DisplayRole) {
        return {};
    }
    return Zeile(index.row());
}

QString Ergebnisliste::Zeile(int i) const {
    const std::string_view roh = Rohzeile(i);
    return QString::fromLatin1(roh.data(), static_cast<qsizetype>(roh.size()));
}

void Ergebnisliste::Anhaengen(const QString& zeile) {
    const QByteArray latin1 = zeile.toLatin1();
    Anhaengen(latin1.constData(), static_cast<int>(latin1.size()));
}

void Ergebnisliste::Bekanntgeben() {
    const int neu = Anzahl();
    if (neu == bekannt) {
        return;
    }
    beginInsertRows(QModelIndex(), bekannt, neu - 1);
    bekannt = neu;
    endInsertRows();
}

void Ergebnisliste::Leeren() {
    beginResetModel();
    std::vector<char>().swap(bytes);
    std::vector<std::uint32_t>{0}.swap(anfaenge);
    bekannt = 0;
    endResetModel();
}

std::size_t Ergebnisliste::Speicherbedarf() const {
    return bytes.capacity() * sizeof(char) + anfaenge.capacity() * sizeof(std::uint32_t);
}
