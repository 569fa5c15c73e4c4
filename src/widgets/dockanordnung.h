// A layout that docks its widgets to the sides of their parent, in the order
// they were added: top and bottom first over the full width, then left and
// right over the height that remains, and one widget fills the rest. A filling
// widget with a height increment (sizeIncrement) takes whole steps of it, over
// its base height (baseSize), from the top.
#pragma once

#include <QLayout>
#include <vector>

class Dockanordnung : public QLayout {
public:
    enum class Seite { Oben, Unten, Links, Rechts, Fuellen };

    explicit Dockanordnung(QWidget* eltern);
    ~Dockanordnung() override;

    /// Docks the widget; mass is its height (top, bottom) or width (left, right).
    void Andocken(QWidget* widget, Seite seite, int mass = 0);
    /// Changes a docked widget's height or width and lays the parent out again.
    void MassSetzen(QWidget* widget, int mass);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rechteck) override;

private:
    /// The part of the free rectangle that the filling widget takes.
    static QRect GanzeSchritte(const QWidget* widget, const QRect& frei);

    struct Eintrag {
        QLayoutItem* item;
        Seite seite;
        int mass;
    };
    std::vector<Eintrag> eintraege;
};
