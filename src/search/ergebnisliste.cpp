// The result list: compact storage and batched announcement to the views.
#include "ergebnisliste.h"

#include <algorithm>
#include <string>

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

void Ergebnisliste::AnfaengeWachsen() {
    const bool neu = anfaenge.Groesse() == 0;
    anfaenge.Wachsen((static_cast<std::size_t>(zeilen) + 2) * sizeof(std::uint32_t));
    if (neu) {
        Anfaenge()[0] = 0;
    }
}

bool Ergebnisliste::AlsUtf8Schreiben(std::FILE* datei) const {
    if (belegt == 0) {
        return true;
    }
    // Eight bytes at a time: is any of them beyond ASCII?
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= belegt; i += 8) {
        std::uint64_t wort = 0;
        std::memcpy(&wort, Zeichen() + i, 8);
        oder |= wort;
    }
    for (; i < belegt; ++i) {
        oder |= static_cast<unsigned char>(Zeichen()[i]);
    }
    constexpr std::uint64_t Hochbits = 0x8080808080808080U; // the top bit of each byte
    if ((oder & Hochbits) == 0) {
        return std::fwrite(Zeichen(), 1, belegt, datei) == belegt;
    }

    std::string block;
    block.reserve(1 << 16);
    for (std::size_t k = 0; k < belegt; ++k) {
        const char c = Zeichen()[k];
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            block += c;
        } else {
            // Latin-1 above 0x7f is two UTF-8 bytes: 110000xx 10xxxxxx.
            constexpr unsigned Zweibyteanfang = 0xC0;
            constexpr unsigned Folgebits = 6;
            constexpr unsigned Folgemaske = (1U << Folgebits) - 1;
            block += static_cast<char>(Zweibyteanfang | (b >> Folgebits));
            block += static_cast<char>(0x80 | (b & Folgemaske));
        }
        if (block.size() >= (1 << 16) - 2) {
            if (std::fwrite(block.data(), 1, block.size(), datei) != block.size()) {
                return false;
            }
            block.clear();
        }
    }
    return std::fwrite(block.data(), 1, block.size(), datei) == block.size();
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
    // A list's pages stay for the next search unless they are many: filling fresh
    // pages can cost more than the search that writes into them.
    constexpr std::size_t Behaltgrenze = std::size_t{16} << 20;
    gefuellt = Speicherbedarf();
    if (gefuellt > Behaltgrenze) {
        zeichen.Freigeben();
        anfaenge.Freigeben();
        gefuellt = 0;
    }
    belegt = 0;
    zeilen = 0;
    bekannt = 0;
    endResetModel();
}

std::size_t Ergebnisliste::Speicherbedarf() const {
    const std::size_t jetzt =
        belegt + (anfaenge.Groesse() == 0 ? 0 : (static_cast<std::size_t>(zeilen) + 1) * 4);
    return std::max(gefuellt, jetzt);
}
