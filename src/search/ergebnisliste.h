// The result list behind Liste_E: every line a search finds, stored as Latin-1
// bytes in one buffer, shown through a list model that learns of new lines in
// batches, so that a view only ever touches the rows on screen.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

class Ergebnisliste : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Ergebnisliste(QObject* parent = nullptr);

    /// Rows the views know of: the lines announced so far.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Lines held, announced or not.
    int Anzahl() const { return static_cast<int>(anfaenge.size()) - 1; }
    QString Zeile(int i) const;
    /// The stored bytes of line i (Latin-1), valid until the list next changes.
    std::string_view Rohzeile(int i) const {
        return {puffer.get() + anfaenge[i],
                static_cast<std::size_t>(anfaenge[i + 1] - anfaenge[i])};
    }

    /// Appends a line of Latin-1 bytes without telling the views.
    void Anhaengen(const char* zeichen, int laenge) {
        const auto l = static_cast<std::size_t>(laenge);
        if (kapazitaet - belegt < l) {
            Wachsen(l);
        }
        if (l > 0) {
            std::memcpy(puffer.get() + belegt, zeichen, l);
        }
        belegt += l;
        anfaenge.push_back(static_cast<std::uint32_t>(belegt));
    }
    /// Appends a message line such as "kein Eulerkreis möglich"; its characters must be Latin-1.
    void Anhaengen(const QString& zeile);

    /// Writes every line in UTF-8, each followed by a newline.
    /// @return false when the file refused a write
    bool AlsUtf8Schreiben(std::FILE* datei) const;

    /// Tells the views of every line appended since the last call, in one batch.
    void Bekanntgeben();
    /// Removes every line, announced or not, and frees the storage.
    void Leeren();

    /// Bytes the list holds on the heap.
    std::size_t Speicherbedarf() const;

private:
    struct Freigeben {
        void operator()(char* p) const { std::free(p); }
    };
    void Wachsen(std::size_t mindestens);

    // A plain block that grows by realloc: large blocks then move without a copy.
    std::unique_ptr<char, Freigeben> puffer;
    std::size_t belegt = 0;
    std::size_t kapazitaet = 0;
    /// anfaenge[i] is where line i begins; the last entry is the end of the last line.
    std::vector<std::uint32_t> anfaenge{0};
    int bekannt = 0;
};
