// The result list: compact storage and batched announcement to the views.
#include "ergebnisliste.h"

#include <cstring>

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

void Ergebnisliste::AlsUtf8Anhaengen(std::string& aus) const {
    unsigned char oder = 0;
    for (const char c : bytes) {
        oder |= static_cast<unsigned char>(c);
    }
    const std::size_t anfang = aus.size();
    if (oder < 0x80) {
        // Only ASCII (the letters of the first 63 nodes): the bytes go over as they are.
        aus.resize(anfang + bytes.size() + anfaenge.size() - 1);
        char* ziel = aus.data() + anfang;
        for (std::size_t i = 0; i + 1 < anfaenge.size(); ++i) {
            const std::size_t laenge = anfaenge[i + 1] - anfaenge[i];
            std::memcpy(ziel, bytes.data() + anfaenge[i], laenge);
            ziel += laenge;
            *ziel++ = '\n';
        }
        return;
    }
    for (std::size_t i = 0; i + 1 < anfaenge.size(); ++i) {
        for (std::uint32_t j = anfaenge[i]; j < anfaenge[i + 1]; ++j) {
            const auto b = static_cast<unsigned char>(bytes[j]);
            if (b < 0x80) {
                aus += static_cast<char>(b);
            } else {
                aus += static_cast<char>(0xC0 | (b >> 6));
                aus += static_cast<char>(0x80 | (b & 0x3F));
            }
        }
        aus += '\n';
    }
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
