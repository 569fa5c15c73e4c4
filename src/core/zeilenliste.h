// A list of text lines shown by a list view: the node list (kept in the order
// lines are added) and the edge list (kept sorted, see sortierung.h).
#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <optional>
#include <vector>

class Zeilenliste : public QAbstractListModel {
    Q_OBJECT
public:
    explicit Zeilenliste(bool sortiert, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int Anzahl() const { return static_cast<int>(zeilen.size()); }
    const QString& Zeile(int position) const { return zeilen.at(position); }
    const QStringList& Zeilen() const { return zeilen; }

    /// Appends the line, or files it at its sorted place; returns its position.
    int Hinzufuegen(const QString& zeile);
    /// Puts the text at the same position; a sorted list is not re-sorted.
    void Ersetzen(int position, const QString& zeile);
    void Loeschen(int position);
    void Leeren();
    /// Replaces every line at once (sorted lists file each line at its place).
    void Setzen(const QStringList& neueZeilen);
    /// Rewrites every line at once: line i takes the text neu[i], or goes where neu[i] is
    /// empty; the lines that stay keep their order (a sorted list is not re-sorted), and a
    /// view keeps its selection of them. One change, however many lines it touches, and
    /// none at all where every line keeps its text.
    void Umschreiben(const std::vector<std::optional<QString>>& neu);
    /// Position of a line equal to the text without regard to case, or -1.
    int IndexVon(const QString& zeile) const;

    /// Differs after every change of the lines, and between any two lists: what is derived
    /// from the lines may be kept for as long as this stays the same.
    quint64 Stand() const { return stand; }

private:
    int Einfuegestelle(const QString& zeile) const;
    void Geaendert();

    bool sortiert;
    QStringList zeilen;
    quint64 stand = 0;
};
