// List boxes with fixed rows and tab stops.
#include "zeilenansicht.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

namespace {

// Draws a line's text with tab stops every 20 dialog units (five average characters),
// so that the coordinates of the node lines stand in a column.
class Zeilendelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Zeilenansicht::Zeilenhoehe};
    }

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, maler, opt.widget);

        QTextOption textoption(Qt::AlignLeft | Qt::AlignVCenter);
        textoption.setWrapMode(QTextOption::NoWrap);
        textoption.setTabStopDistance(5.0 * QFontMetrics(opt.font).averageCharWidth());
        const bool gewaehlt = opt.state & QStyle::State_Selected;
        maler->save();
        maler->setPen(opt.palette.color(gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        maler->setFont(opt.font);
        maler->drawText(QRectF(opt.rect.adjusted(2, 0, 0, 0)), text, textoption);
        maler->restore();
    }
};

} // namespace

Zeilenansicht::Zeilenansicht(QWidget* eltern) : QListView(eltern) {
    setItemDelegate(new Zeilendelegat(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

int Zeilenansicht::GewaehlteZeile() const {
    const QModelIndexList gewaehlt =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.first().row();
}

void Zeilenansicht::ZeileWaehlen(int zeile) {
    if (!model()) {
        return;
    }
    if (zeile < 0) {
        clearSelection();
        return;
    }
    const QModelIndex i = model()->index(zeile, 0);
    setCurrentIndex(i);
    selectionModel()->select(i, QItemSelectionModel::ClearAndSelect);
}

void Zeilenansicht::Platzieren(const QRect& ort) {
    const int rand = 2 * frameWidth();
    const int zeilen = std::max(1, (ort.height() - rand) / Zeilenhoehe);
    setGeometry(ort.x(), ort.y(), ort.width(), zeilen * Zeilenhoehe + rand);
}

void Zeilenansicht::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    QListView::mouseDoubleClickEvent(ereignis);
    // A list box's double-click is the left button's.
    if (ereignis->button() == Qt::LeftButton) {
        emit Doppelklick();
    }
}
