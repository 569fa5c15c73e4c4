// The result list: compact storage and batched announcement to the views.
#include "ergebnisliste.h"

#include <algorithm>
#include <new>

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

void Ergebnisliste::Wachsen(std::size_t mindestens) {
    const std::size_t neu = std::max({kapazitaet * 2, belegt + mindestens, std::size_t{4096}});
    void* block = std::realloc(puffer.get(), neu);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    // realloc has taken the old block over: let go of it without freeing it.
    static_cast<void>(puffer.release());
    puffer.reset(static_cast<char*>(block));
    kapazitaet = neu;
}

bool Ergebnisliste::AlsUtf8Schreiben(std::FILE* datei) const {
    // Eight bytes at a time: is any of them beyond ASCII?
    std::uint64_t oder = 0;
    std::size_t i = 0;
    for (; i + 8 <= belegt; i += 8) {
        std::uint64_t wort = 0;
        std::memcpy(&wort, puffer.get() + i, 8);
        oder |= wort;
    }
    for (; i < belegt; ++i) {
        oder |= static_cast<unsigned char>(puffer.get()[i]);
    }
    const bool ascii = (oder & 0x8080808080808080U) == 0;

    std::string block;
    block.reserve(1 << 16);
    for (int z = 0; z < Anzahl(); ++z) {
        const std::string_view zeile = Rohzeile(z);
        if (ascii) {
            block.append(zeile);
        } else {
            for (const char c : zeile) {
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
            }
        }
        block += '\n';
        if (block.size() >= (1 << 16) - 256) {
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
    puffer.reset();
    belegt = 0;
    kapazitaet = 0;
    std::vector<std::uint32_t>{0}.swap(anfaenge);
    bekannt = 0;
    endResetModel();
}

std::size_t Ergebnisliste::Speicherbedarf() const {
    return kapazitaet + anfaenge.capacity() * sizeof(std::uint32_t);
}
