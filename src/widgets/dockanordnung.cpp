// Docking layout of the window's panels.
#include "dockanordnung.h"

#include <QWidget>

#include <algorithm>

// Shares the parent's rectangle out among docked widgets. Andocken and addItem append entries to
// one vector, and setGeometry walks it in three passes, cutting strips off a shrinking free
// rectangle, so among widgets of the same pass the one added first lies further out. MassSetzen
// changes a stored strip size and runs the layout again. The layout owns the items in its vector,
// while the widgets belong to their parent.
Dockanordnung::Dockanordnung(QWidget* eltern) : QLayout(eltern) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deleting a QWidgetItem leaves its widget alone. Items handed out by takeAt have left the vector
// and are not deleted here.
Dockanordnung::~Dockanordnung() {
    for (Eintrag& e : eintraege) {
        delete e.item;
    }
}

void Dockanordnung::Andocken(QWidget* widget, Seite seite, int mass) {
    // Has to come before the entry is stored: if another layout manages the widget, Qt removes it
    // there first.
    addChildWidget(widget);
    eintraege.push_back({new QWidgetItem(widget), seite, mass});
    invalidate();
}

void Dockanordnung::MassSetzen(QWidget* widget, int mass) {
    for (Eintrag& e : eintraege) {
        if (e.item->widget() == widget) {
            e.mass = mass;
        }
    }
    invalidate();
    activate();
    setGeometry(geometry());
}

void Dockanordnung::addItem(QLayoutItem* item) {
    // Items added through QLayout's general interface fill the rest; their mass of 0 is not read.
    eintraege.push_back({item, Seite::Fuellen, 0});
}

QLayoutItem* Dockanordnung::itemAt(int index) const {
    return index >= 0 && index < count() ? eintraege[static_cast<std::size_t>(index)].item
                                         : nullptr;
}

QLayoutItem* Dockanordnung::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    // The caller owns the item from here on, and the entries behind it move down one index.
    QLayoutItem* item = eintraege[static_cast<std::size_t>(index)].item;
    eintraege.erase(eintraege.begin() + index);
    return item;
}

int Dockanordnung::count() const {
    return static_cast<int>(eintraege.size());
}

QSize Dockanordnung::sizeHint() const {
    return parentWidget() ? parentWidget()->size() : QSize();
}

void Dockanordnung::setGeometry(const QRect& rechteck) {
    // The base class stores the rectangle that geometry() returns.
    QLayout::setGeometry(rechteck);
    QRect frei = rechteck;
    // Top and bottom first, then left and right, then the filling widget.
    for (const Eintrag& e : eintraege) {
        if (e.seite == Seite::Oben) {
            e.item->setGeometry(QRect(frei.left(), frei.top(), frei.width(), e.mass));
            frei.setTop(frei.top() + e.mass);
        } else if (e.seite == Seite::Unten) {
            // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 99 free and a
            // mass of 20, the strip starts at 80 and the free part then ends at 79.
            e.item->setGeometry(
                QRect(frei.left(), frei.bottom() + 1 - e.mass, frei.width(), e.mass));
            frei.setBottom(frei.bottom() - e.mass);
        }
    }
    for (const Eintrag& e : eintraege) {
        if (e.seite == Seite::Links) {
            e.item->setGeometry(QRect(frei.left(), frei.top(), e.mass, frei.height()));
            frei.setLeft(frei.left() + e.mass);
        } else if (e.seite == Seite::Rechts) {
            e.item->setGeometry(
                QRect(frei.right() + 1 - e.mass, frei.top(), e.mass, frei.height()));
            frei.setRight(frei.right() - e.mass);
        }
    }
    for (const Eintrag& e : eintraege) {
        if (e.seite == Seite::Fuellen) {
            e.item->setGeometry(GanzeSchritte(e.item->widget(), frei));
        }
    }
}

QRect Dockanordnung::GanzeSchritte(const QWidget* widget, const QRect& frei) {
    // A list box whose rows have a fixed height sets it as its height increment and
    // so shows no clipped row at its bottom; what it leaves shows its parent.
    const int schritt = widget ? widget->sizeIncrement().height() : 0;
    if (schritt <= 0) {
        return frei;
    }
    const int sockel = widget->baseSize().height();
    // With 100 pixels free, no base height and steps of 14, 7 steps fit and the widget gets 98.
    // The max keeps the count from going negative when less than the base height is free.
    const int schritte = std::max(0, (frei.height() - sockel) / schritt);
    return {frei.topLeft(), QSize(frei.width(), sockel + schritte * schritt)};
}
