// The result list: compact storage and batched announcement to the views.
#include "ergebnisliste.h"

#include "latin1.h"

#include <algorithm>
#include <cstring>
#include <string>

Ergebnisliste::Ergebnisliste(QObject* parent) : QAbstractListModel(parent) {
    anfaenge.Anhaengen(0);
}

int Ergebnisliste::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : bekannt;
}

QVariant Ergebnisliste::data(const QModelIndex& index, int role) const {
    // Lines appended but not yet announced are refused too, so a view sees nothing beyond
    // rowCount().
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

bool Ergebnisliste::AlsUtf8Schreiben(const std::function<bool(const char*, std::size_t)>& schreiben,
                                     int von, int bis) const {
    // bis is exclusive and may equal Anzahl(), because anfaenge has that extra end entry. With the
    // lines "AB" and "ABC" it holds 0, 3, 7; von = 1 and bis = 2 give erstes = 3 and laenge = 4,
    // newline included.
    const std::size_t erstes = anfaenge[static_cast<std::size_t>(von)];
    const std::size_t laenge = anfaenge[static_cast<std::size_t>(bis)] - erstes;
    const char* anfang = zeichen.Daten() + erstes;
    if (laenge == 0) {
        return true;
    }
    // Eight bytes at a time: is any of them beyond ASCII?
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= laenge; i += 8) {
        std::uint64_t wort = 0;
        // Copied by memcpy because anfang + i need not be aligned for a 64-bit read.
        std::memcpy(&wort, anfang + i, 8);
        oder |= wort;
    }
    for (; i < laenge; ++i) {
        oder |= static_cast<unsigned char>(anfang[i]);
    }
    constexpr std::uint64_t Hochbits = 0x8080808080808080U; // the top bit of each byte
    // ASCII bytes are the same in Latin-1 and UTF-8, so the stored bytes can go out in one piece
    // without a copy.
    if ((oder & Hochbits) == 0) {
        return schreiben(anfang, laenge);
    }

    constexpr std::size_t Stueck = std::size_t{1} << 16;
    std::string block;
    block.reserve(Stueck);
    for (std::size_t k = 0; k < laenge; ++k) {
        Latin1AlsUtf8(block, anfang[k]);
        // A Latin-1 character takes at most two bytes in UTF-8. The block holds at most 65533
        // bytes before an append and so at most 65535 after it, within the reserved 65536.
        if (block.size() >= Stueck - 2) {
            if (!schreiben(block.data(), block.size())) {
                return false;
            }
            block.clear();
        }
    }
    return schreiben(block.data(), block.size());
}

void Ergebnisliste::Bekanntgeben() {
    const int neu = Anzahl();
    if (neu == bekannt) {
        return;
    }
    // The last row is inclusive: with 3 rows known and 5 held, rows 3 to 4 are announced. bekannt
    // changes between the begin and end calls, so rowCount() matches what the views are told.
    beginInsertRows(QModelIndex(), bekannt, neu - 1);
    bekannt = neu;
    endInsertRows();
}

void Ergebnisliste::Leeren() {
    beginResetModel();
    // A list's pages stay for the next search unless they are many: filling fresh
    // pages can cost more than the search that writes into them.
    constexpr std::size_t Behaltgrenze = std::size_t{16} << 20;
    // Measured before the arrays are emptied, since their counts no longer show the filled bytes
    // afterwards.
    gefuellt = Speicherbedarf();
    if (gefuellt > Behaltgrenze) {
        zeichen.Freigeben();
        anfaenge.Freigeben();
        gefuellt = 0;
    }
    zeichen.Leeren();
    anfaenge.Leeren();
    anfaenge.Anhaengen(0);
    bekannt = 0;
    endResetModel();
}

std::size_t Ergebnisliste::Speicherbedarf() const {
    const std::size_t jetzt = zeichen.Anzahl() + anfaenge.Anzahl() * sizeof(std::uint32_t);
    // A shorter list after a longer one still occupies the longer one's storage, so the larger
    // figure counts.
    return std::max(gefuellt, jetzt);
}
