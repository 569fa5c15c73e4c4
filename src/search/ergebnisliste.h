// The result list behind Liste_E: every line a search finds, stored as Latin-1
// bytes in one buffer, shown through a list model that learns of new lines in
// batches, so that a view only ever touches the rows on screen.
#pragma once

#include "wachsblock.h"

#include <QAbstractListModel>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

class Ergebnisliste : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Ergebnisliste(QObject* parent = nullptr);

    /// Rows the views know of: the lines announced so far.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Lines held, announced or not.
    int Anzahl() const { return zeilen; }
    QString Zeile(int i) const;
    /// The stored bytes of line i (Latin-1), valid until the list next changes.
    std::string_view Rohzeile(int i) const {
        const std::uint32_t* a = Anfaenge();
        return {Zeichen() + a[i], static_cast<std::size_t>(a[i + 1] - a[i]) - 1};
    }

    /// Appends a line of Latin-1 bytes without telling the views.
    void Anhaengen(const char* text, int laenge) {
        const auto l = static_cast<std::size_t>(laenge);
        if (zeichen.Groesse() - belegt <= l) {
            zeichen.Wachsen(belegt + l + 1);
        }
        if (l > 0) {
            std::memcpy(Zeichen() + belegt, text, l);
        }
        // Each line is stored with its newline, so that a list of plain letters is
        // written as it stands.
        Zeichen()[belegt + l] = '\n';
        belegt += l + 1;
        if ((static_cast<std::size_t>(zeilen) + 2) * sizeof(std::uint32_t) > anfaenge.Groesse()) {
            AnfaengeWachsen();
        }
        ++zeilen;
        Anfaenge()[zeilen] = static_cast<std::uint32_t>(belegt);
    }
    /// Appends a message line such as "kein Eulerkreis möglich"; its characters must be Latin-1.
    void Anhaengen(const QString& zeile);

    /// Writes every line in UTF-8, each followed by a newline.
    /// @return false when the file refused a write
    bool AlsUtf8Schreiben(std::FILE* datei) const;

    /// Tells the views of every line appended since the last call, in one batch.
    void Bekanntgeben();
    /// Removes every line, announced or not; keeps the storage for the next lines
    /// unless it is large.
    void Leeren();

    /// Bytes of memory the list has filled with lines and line starts, and keeps.
    std::size_t Speicherbedarf() const;

private:
    char* Zeichen() const { return static_cast<char*>(zeichen.Daten()); }
    std::uint32_t* Anfaenge() const { return static_cast<std::uint32_t*>(anfaenge.Daten()); }
    void AnfaengeWachsen();

    /// The letters of every line, each line followed by a newline.
    Wachsblock zeichen;
    std::size_t belegt = 0;
    /// Anfaenge()[i] is where line i begins; entry zeilen is the end of the last line.
    Wachsblock anfaenge;
    int zeilen = 0;
    /// Bytes the two blocks had filled when they were last emptied, and still keep.
    std::size_t gefuellt = 0;
    int bekannt = 0;
};
