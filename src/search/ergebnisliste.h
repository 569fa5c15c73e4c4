// The result list behind Liste_E: every line a search finds, stored as Latin-1
// bytes in one buffer, shown through a list model that learns of new lines in
// batches, so that a view only ever touches the rows on screen.
#pragma once

#include "wachsfeld.h"

#include <QAbstractListModel>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

class Ergebnisliste : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Ergebnisliste(QObject* parent = nullptr);

    /// Rows the views know of: the lines announced so far.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    /// Lines held, announced or not.
    int Anzahl() const { return static_cast<int>(anfaenge.Anzahl()) - 1; }
    QString Zeile(int i) const;
    /// The stored bytes of line i (Latin-1), valid until the list next changes.
    std::string_view Rohzeile(int i) const {
        const auto k = static_cast<std::size_t>(i);
        return {zeichen.Daten() + anfaenge[k],
                static_cast<std::size_t>(anfaenge[k + 1] - anfaenge[k]) - 1};
    }

    /// Appends a line of Latin-1 bytes without telling the views.
    void Anhaengen(const char* text, int laenge) {
        zeichen.Anhaengen(text, static_cast<std::size_t>(laenge));
        // Each line is stored with its newline, so that a list of plain letters is
        // written as it stands.
        zeichen.Anhaengen('\n');
        anfaenge.Anhaengen(static_cast<std::uint32_t>(zeichen.Anzahl()));
    }
    /// Appends a message line such as "kein Eulerkreis möglich"; its characters must be Latin-1.
    void Anhaengen(const QString& zeile);

    /// Hands lines von to bis - 1 in UTF-8, each followed by a newline, to schreiben in
    /// pieces of the stored bytes or of at most 64 KB; stops when schreiben returns false.
    /// @return false when schreiben refused a piece
    bool AlsUtf8Schreiben(const std::function<bool(const char*, std::size_t)>& schreiben, int von,
                          int bis) const;
    /// The characters of every line together, their newlines counted.
    std::size_t Textlaenge() const { return zeichen.Anzahl(); }

    /// Tells the views of every line appended since the last call, in one batch.
    void Bekanntgeben();
    /// Removes every line, announced or not; keeps the storage for the next lines
    /// unless it is large.
    void Leeren();

    /// Bytes of memory the list has filled with lines and line starts, and keeps.
    std::size_t Speicherbedarf() const;

private:
    /// The letters of every line, each line followed by a newline.
    Wachsfeld<char> zeichen;
    /// anfaenge[i] is where line i begins; the last entry is the end of the last line.
    Wachsfeld<std::uint32_t> anfaenge;
    /// Bytes the two arrays had filled when they were last emptied, and still keep.
    std::size_t gefuellt = 0;
    int bekannt = 0;
};
