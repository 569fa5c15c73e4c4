// List boxes with fixed rows, tab stops and readable node letters.
#include "zeilenansicht.h"

#include "textformen.h"

#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <algorithm>

namespace {

// Draws a line's text with tab stops every 20 dialog units (five average characters),
// so that the coordinates of the node lines stand in a column. A letter shown by its code
// ("⟨127⟩") is wider than that: then every row's stop lies beyond the widest first field,
// and the column stays one.
class Zeilendelegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static double Tababstand(const QFont& schrift, const QModelIndex& index) {
        const QFontMetricsF masse(schrift);
        const double ueblich = 5.0 * QFontMetrics(schrift).averageCharWidth();
        double breitestes = 0;
        const QAbstractItemModel* modell = index.model();
        // Only the node list has tabs, and it holds at most a hundred lines.
        for (int zeile = 0; zeile < modell->rowCount(); ++zeile) {
            const QString text = modell->data(modell->index(zeile, 0)).toString();
            const qsizetype tab = text.indexOf(QLatin1Char('\t'));
            if (tab > 0) {
                breitestes = std::max(breitestes,
                                      masse.horizontalAdvance(LesbareBuchstaben(text.left(tab))));
            }
        }
        return breitestes < ueblich - masse.averageCharWidth()
                   ? ueblich
                   : breitestes + masse.averageCharWidth();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), Zeilenansicht::Zeilenhoehe};
    }

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString text = LesbareBuchstaben(opt.text);
        opt.text.clear();
        opt.widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, maler, opt.widget);

        QTextOption textoption(Qt::AlignLeft | Qt::AlignVCenter);
        textoption.setWrapMode(QTextOption::NoWrap);
        if (text.contains(QLatin1Char('\t'))) {
            textoption.setTabStopDistance(Tababstand(opt.font, index));
        }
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
