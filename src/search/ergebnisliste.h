// The result list behind Liste_E: every line a search finds, stored as Latin-1
// bytes in one buffer, shown through a list model that learns of new lines in
// batches, so that a view only ever touches the rows on screen.
#pragma once

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <string>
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
        return {bytes.data() + anfaenge[i],
                static_cast<std::size_t>(anfaenge[i + 1] - anfaenge[i])};
    }

    /// Appends a line of Latin-1 bytes without telling the views.
    void Anhaengen(const char* zeichen, int laenge) {
        bytes.insert(bytes.end(), zeichen, zeichen + laenge);
        anfaenge.push_back(static_cast<std::uint32_t>(bytes.size()));
    }
    /// Appends a message line such as "kein Eulerkreis möglich"; its characters must be Latin-1.
    void Anhaengen(const QString& zeile);

    /// Appends every line in UTF-8, each followed by a newline.
    void AlsUtf8Anhaengen(std::string& aus) const;

    /// Tells the views of every line appended since the last call, in one batch.
    void Bekanntgeben();
    /// Removes every line, announced or not, and frees the storage.
    void Leeren();

    /// Bytes the list holds on the heap.
    std::size_t Speicherbedarf() const;

private:
    std::vector<char> bytes;
    /// anfaenge[i] is where line i begins; the last entry is the end of the last line.
    std::vector<std::uint32_t> anfaenge{0};
    int bekannt = 0;
};
