// The main window's controls, placed, named and ordered as designed.
#include "tfeuler.h"

#include "animationsansicht.h"
#include "beispielbox.h"
#include "beispiele.h"
#include "dockanordnung.h"
#include "ergebnisansicht.h"
#include "graphansicht.h"
#include "knopfbilder.h"
#include "zeichenmittel.h"
#include "zeilenansicht.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor Hellgrau(240, 240, 240);
const QColor Marine(0, 0, 128);
using Seite = Dockanordnung::Seite;

// The size is set in pixels, not points: the controls stand at fixed pixel positions, and a point
// size would let the text grow with the screen's font resolution while its boxes stayed as they
// are.
QFont Fensterschrift() {
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(12);
    return schrift;
}

QFont Ueberschrift() {
    QFont schrift = Fensterschrift();
    schrift.setBold(true);
    return schrift;
}

// The Window colour alone paints nothing on a plain child widget, which lets its parent show
// through; autoFillBackground makes Qt fill it with that colour. The palette is copied, changed
// and set back, so the other roles keep their values.
void Faerben(QWidget* w, const QColor& hintergrund) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, hintergrund);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

// WindowText is the role a QLabel draws its text with. Child widgets inherit it unless they set
// their own.
void Textfarbe(QWidget* w, const QColor& farbe) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::WindowText, farbe);
    w->setPalette(palette);
}

QWidget* Tafel(QWidget* eltern, const QColor& farbe) {
    auto* tafel = new QWidget(eltern);
    Faerben(tafel, farbe);
    return tafel;
}

// A panel with a raised bevel of one pixel.
QFrame* Rahmentafel(QWidget* eltern, const QColor& farbe) {
    auto* tafel = new QFrame(eltern);
    tafel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    tafel->setLineWidth(1);
    Faerben(tafel, farbe);
    return tafel;
}

// No layout manages these labels, so adjustSize has to give each one the room its text needs; x
// and y are the top left corner within the parent.
QLabel* Beschriftung(QWidget* eltern, const QString& text, int x, int y) {
    auto* label = new QLabel(text, eltern);
    label->move(x, y);
    label->adjustSize();
    return label;
}

// The second adjustSize is needed because Beschriftung measured the text in the normal font, and
// the bold one set here runs wider.
QLabel* Fettbeschriftung(QWidget* eltern, const QString& text, int x, int y) {
    QLabel* label = Beschriftung(eltern, text, x, y);
    label->setFont(Ueberschrift());
    Textfarbe(label, Marine);
    label->adjustSize();
    return label;
}

QPushButton* Knopf(QWidget* eltern, const QString& text, const QRect& ort) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setGeometry(ort);
    return knopf;
}

QLineEdit* Feld(QWidget* eltern, const QRect& ort) {
    auto* feld = new QLineEdit(eltern);
    feld->setGeometry(ort);
    return feld;
}

// Only x varies: at y = 3 and 24 pixels high a button ends at 27, the height of the bar it is
// placed on. Without focus a click leaves the keyboard in the field being edited. The button
// carries just a picture, so the tooltip is where its purpose is put into words.
QToolButton* Schnellknopf(QWidget* eltern, int x, Knopfbild bild, const QString& hinweis) {
    auto* knopf = new QToolButton(eltern);
    knopf->setGeometry(x, 3, 23, 24);
    knopf->setAutoRaise(true);
    knopf->setFocusPolicy(Qt::NoFocus);
    knopf->setIcon(KnopfbildZeichnen(bild));
    knopf->setToolTip(hinweis);
    return knopf;
}

} // namespace

// The order of the calls matters. Aufbauen creates the controls; naming, tab order and connections
// then dereference those pointers. Initial check states are set while building, before Verbinden,
// so they trigger none of the handlers connected there.
Tfeuler::Tfeuler(QWidget* eltern) : QWidget(eltern) {
    SchriftersatzEinrichten();
    setWindowTitle(QStringLiteral("Zyklomat"));
    // The flags name each title bar element wanted; the maximise button is left out, in keeping
    // with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fensterschrift());
    Faerben(this, Hellgrau);
    setFixedSize(Baugroesse);
    DateiWaehlen = [this](Dateidialog art) { return DateidialogZeigen(art); };
    Aufbauen();
    Benennen();
    TabfolgeSetzen();
    Verbinden();
    VerlaufAnbinden();
    // The hooks set here redraw kp1, clear kp2 and switch Liste, S2 and S4, so they may be
    // installed only once those controls exist.
    GraphaenderungAnbinden();
    AusgabenEinrichten();
}

// The controls are children of this window, directly or through its panels. QWidget's destructor
// deletes them, which happens after the members of this class have been destroyed.
Tfeuler::~Tfeuler() = default;

// Panel2, Panel4 and eulergraph lie inside one another, each filling its parent; the three columns
// are docked in the innermost. The side columns come first with fixed widths, the middle last with
// the space they leave. Einteilen runs at the end, when all the columns' controls exist.
void Tfeuler::Aufbauen() {
    Panel2 = new QWidget(this);
    auto* dock = new Dockanordnung(this);
    dock->Andocken(Panel2, Seite::Fuellen);
    Panel4 = Tafel(Panel2, Qt::white);
    (new Dockanordnung(Panel2))->Andocken(Panel4, Seite::Fuellen);
    eulergraph = Tafel(Panel4, Qt::white);
    (new Dockanordnung(Panel4))->Andocken(eulergraph, Seite::Fuellen);

    // Kept in a member because all three column builders dock into it; the other arrangements are
    // each used in one method and belong to their panel.
    eulergraphDock = new Dockanordnung(eulergraph);
    LinkeSpalteAufbauen();
    RechteSpalteAufbauen();
    MitteAufbauen();
    Einteilen();
}

// Apart from the docked button bar, everything in this column stands at fixed coordinates inside
// Panel12. A control placed below the node list must be created before the loop at the end, which
// notes its distance from the list.
void Tfeuler::LinkeSpalteAufbauen() {
    // The column stands in a scroll area that shows nothing of itself while the column
    // fits: it scrolls only on a screen too low for the column even with a shorter
    // node list (1920 x 1080 at 200 %).
    linkeSpalte = new QScrollArea(eulergraph);
    // A frame would take its width from the viewport, and the column, exactly Spaltenbreite wide,
    // would no longer fit.
    linkeSpalte->setFrameShape(QFrame::NoFrame);
    // When the vertical bar appears it narrows the viewport, which would otherwise bring up a
    // horizontal bar as well.
    linkeSpalte->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A scroll area accepts focus by default and would be an extra stop for the Tab key.
    linkeSpalte->setFocusPolicy(Qt::NoFocus);
    linkeSpalte->setObjectName(QStringLiteral("LinkeSpalte"));
    eulergraphDock->Andocken(linkeSpalte, Seite::Links, Spaltenbreite);
    // Created without a parent because setWidget below reparents it and makes the scroll area its
    // owner.
    Panel12 = Tafel(nullptr, Hellgrau);
    // The scroll area does not resize its widget unless told to, so the column needs an explicit
    // size: the full built height, even where less of it is visible.
    Panel12->resize(Spaltenbreite, Baugroesse.height());
    linkeSpalte->setWidget(Panel12);

    Panel1 = Tafel(Panel12, Hellgrau);
    QFont werkzeugschrift(QStringLiteral("Verdana"));
    werkzeugschrift.setPixelSize(16);
    werkzeugschrift.setBold(true);
    werkzeugschrift.setItalic(true);
    Panel1->setFont(werkzeugschrift);
    Textfarbe(Panel1, Marine);
    (new Dockanordnung(Panel12))->Andocken(Panel1, Seite::Oben, 27);
    // Buttons are 23 wide, so x = 18 and 41 touch and 65 follows after one pixel. The third ends
    // at 88, and the 16 pixels up to 104 set the zoom buttons apart from the file buttons.
    S5 = Schnellknopf(Panel1, 18, Knopfbild::Vergroessern, QStringLiteral("Vergrößern"));
    S6 = Schnellknopf(Panel1, 41, Knopfbild::Verkleinern, QStringLiteral("Verkleinern"));
    S3 = Schnellknopf(Panel1, 65, Knopfbild::Normalgroesse, QStringLiteral("Normale Größe"));
    S4 = Schnellknopf(Panel1, 104, Knopfbild::Laden, QStringLiteral("Graph laden (Strg+O)"));
    S1 =
        Schnellknopf(Panel1, 127, Knopfbild::Speichern, QStringLiteral("Graph speichern (Strg+S)"));
    S2 = Schnellknopf(Panel1, 150, Knopfbild::Loeschen, QStringLiteral("Graph löschen"));

    auto* gruppe = new QGroupBox(Panel12);
    gruppe->setGeometry(16, 40, 177, 57);
    auto* gruppenlayout = new QVBoxLayout(gruppe);
    gruppenlayout->setContentsMargins(8, 4, 8, 4);
    gruppenlayout->setSpacing(2);
    R1 = gruppe;
    R1Euler = new QRadioButton(QStringLiteral("Eulerkreis"), gruppe);
    R1Hamilton = new QRadioButton(QStringLiteral("Hamiltonkreis"), gruppe);
    gruppenlayout->addWidget(R1Euler);
    gruppenlayout->addWidget(R1Hamilton);
    // The two buttons share a parent, so Qt keeps them exclusive; checking this one makes Euler
    // mode the starting choice.
    R1Euler->setChecked(true);

    Label3 = Fettbeschriftung(Panel12, QStringLiteral("Knotenliste"), 16, 106);
    LKnoten = new Zeilenansicht(Panel12);
    // The views only read the lists (they allow no editing); Qt's views just take any model.
    LKnoten->setModel(const_cast<Zeilenliste*>(&Zustand().LKnoten));
    LKnoten->Platzieren(QRect(16, 128, 177, 102));
    Label4 = Beschriftung(Panel12, QStringLiteral("X = "), 24, 242);
    EditX = Feld(Panel12, QRect(56, 240, 121, 22));
    Label5 = Beschriftung(Panel12, QStringLiteral("Y = "), 24, 266);
    EditY = Feld(Panel12, QRect(56, 264, 121, 22));
    B_Knoten = Knopf(Panel12, QStringLiteral("Knoten hinzufügen"), QRect(24, 296, 153, 25));
    B_Loeschen = Knopf(Panel12, QStringLiteral("Löschen"), QRect(24, 328, 73, 25));
    B_Aendern = Knopf(Panel12, QStringLiteral("Ändern"), QRect(104, 328, 73, 25));

    Label6 = Fettbeschriftung(Panel12, QStringLiteral("Kantenliste"), 16, 368);
    LKanten = new Zeilenansicht(Panel12);
    LKanten->setModel(const_cast<Zeilenliste*>(&Zustand().LKanten));
    LKanten->Platzieren(QRect(16, 392, 89, 88));
    // One label carries both captions, the blank lines leaving room for the first field. It covers
    // y = 394 to 450 and so overlaps Edit1 at 412; the fields must be created after it, since
    // later siblings are stacked on top.
    Label7 = new QLabel(QStringLiteral("Kante von\n\n\nbis"), Panel12);
    Label7->setGeometry(120, 394, 64, 56);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Edit1 = Feld(Panel12, QRect(136, 412, 40, 22));
    Edit2 = Feld(Panel12, QRect(136, 452, 40, 22));
    B_Kante = Knopf(Panel12, QStringLiteral("Kante hinzufügen"), QRect(16, 488, 169, 25));
    B_KanteLoeschen = Knopf(Panel12, QStringLiteral("Kante löschen"), QRect(16, 520, 169, 25));

    C_Punkte = new QCheckBox(QStringLiteral("Punkte beschriften"), Panel12);
    C_Punkte->setGeometry(24, 558, 153, 17);
    C_Punkte->setChecked(true);
    CB_Pfad = new QCheckBox(QStringLiteral("nur Hamilton-Pfad"), Panel12);
    CB_Pfad->setGeometry(24, 576, 169, 17);
    // Hidden at the start, when Euler mode is chosen. Its row stays reserved between the check box
    // above and the button at 601, so nothing moves when it is shown.
    CB_Pfad->hide();
    B_Suchen = Knopf(Panel12, QStringLiteral("Eulerkreis suchen"), QRect(16, 601, 169, 25));
    B_Anzeige = Knopf(Panel12, QStringLiteral("Eulerkreis anzeigen"), QRect(16, 633, 169, 25));

    // Notes how far each control starts below the node list, so that these distances can be kept
    // when the list gets shorter. The list's actual geometry is read: at y = 128 and 102 high, its
    // bottom() is 229, and Label4 at 242 is stored with 13. Direct children suffice, as nested
    // widgets move with their parent.
    const int knotenlisteUnten = LKnoten->geometry().bottom();
    for (QWidget* w : Panel12->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->y() > knotenlisteUnten) {
            unterDerKnotenliste.emplace_back(w, w->y() - knotenlisteUnten);
        }
    }
}

// The column is 80 pixels wide: the result block takes the lowest 130 pixels, and the animation
// view gets the height that remains.
void Tfeuler::RechteSpalteAufbauen() {
    Panel10 = Rahmentafel(eulergraph, Qt::white);
    eulergraphDock->Andocken(Panel10, Seite::Rechts, 80);
    auto* dock = new Dockanordnung(Panel10);

    Panel6 = Tafel(Panel10, Hellgrau);
    dock->Andocken(Panel6, Seite::Unten, 130);
    kp2 = new Animationsansicht(Panel10);
    dock->Andocken(kp2, Seite::Fuellen);

    auto* ergebnisdock = new Dockanordnung(Panel6);
    Panel8 = new QLabel(QStringLiteral("Eulerkreise"), Panel6);
    Panel8->setAlignment(Qt::AlignCenter);
    Panel8->setFont(Ueberschrift());
    Textfarbe(Panel8, Marine);
    ergebnisdock->Andocken(Panel8, Seite::Oben, 20);
    // An empty widget that serves as a left margin of 8 pixels for the result list; Panel6's grey
    // shows through it.
    Panel11 = new QWidget(Panel6);
    ergebnisdock->Andocken(Panel11, Seite::Links, 8);
    Liste_E = new Ergebnisansicht(Panel6);
    Liste_E->setModel(&ergebnisse);
    QPalette ergebnisfarben = Liste_E->palette();
    // Item views paint their background with Base, not Window, so Faerben would not colour the
    // list.
    ergebnisfarben.setColor(QPalette::Base, Hellgrau);
    Liste_E->setPalette(ergebnisfarben);
    ergebnisdock->Andocken(Liste_E, Seite::Fuellen);
}

void Tfeuler::MitteAufbauen() {
    Panel9 = Rahmentafel(eulergraph, Qt::white);
    eulergraphDock->Andocken(Panel9, Seite::Fuellen);
    auto* dock = new Dockanordnung(Panel9);

    Panel5 = Tafel(Panel9, Qt::white);
    dock->Andocken(Panel5, Seite::Unten, 84);
    // The view gets a function instead of a fixed value, so each call reads the check box as it is
    // then. C_Punkte comes from LinkeSpalteAufbauen, which has to run before the first call.
    kp1 = new Graphansicht(
        Zustand(), [this] { return C_Punkte->isChecked(); }, Panel9);
    dock->Andocken(kp1, Seite::Fuellen);

    Label1 = Beschriftung(Panel5, QStringLiteral("0 Eulerkreise gefunden"), 24, 16);
    Label2 = Beschriftung(Panel5, QStringLiteral("Beispiele"), 24, 46);
    Liste = new Beispielbox(Panel5);
    Liste->setGeometry(92, 43, 269, 22);
}

// Object names let findChild and style sheets address a control. Each pointer in the table is
// dereferenced, so an entry may only name a control that Aufbauen has created.
void Tfeuler::Benennen() {
    setObjectName(QStringLiteral("feuler"));
    const std::pair<QWidget*, const char*> namen[] = {
        {Panel2, "Panel2"},
        {Panel4, "Panel4"},
        {eulergraph, "eulergraph"},
        {Panel12, "Panel12"},
        {Panel1, "Panel1"},
        {Panel10, "Panel10"},
        {Panel6, "Panel6"},
        {Panel8, "Panel8"},
        {Panel11, "Panel11"},
        {Panel9, "Panel9"},
        {Panel5, "Panel5"},
        {S5, "S5"},
        {S6, "S6"},
        {S3, "S3"},
        {S4, "S4"},
        {S1, "S1"},
        {S2, "S2"},
        {R1, "R1"},
        {Label3, "Label3"},
        {LKnoten, "LKnoten"},
        {Label4, "Label4"},
        {EditX, "EditX"},
        {Label5, "Label5"},
        {EditY, "EditY"},
        {B_Knoten, "B_Knoten"},
        {B_Loeschen, "B_Loeschen"},
        {B_Aendern, "B_Aendern"},
        {Label6, "Label6"},
        {LKanten, "LKanten"},
        {Label7, "Label7"},
        {Edit1, "Edit1"},
        {Edit2, "Edit2"},
        {B_Kante, "B_Kante"},
        {B_KanteLoeschen, "B_KanteLoeschen"},
        {C_Punkte, "C_Punkte"},
        {CB_Pfad, "CB_Pfad"},
        {B_Suchen, "B_Suchen"},
        {B_Anzeige, "B_Anzeige"},
        {kp2, "kp2"},
        {Liste_E, "Liste_E"},
        {kp1, "kp1"},
        {Label1, "Label1"},
        {Label2, "Label2"},
        {Liste, "Liste"},
        {R1Euler, "R1Euler"},
        {R1Hamilton, "R1Hamilton"},
    };
    for (const auto& [widget, name] : namen) {
        widget->setObjectName(QLatin1String(name));
    }
}

void Tfeuler::TabfolgeSetzen() {
    // The keyboard order of the design: the left column, then the result list, then
    // the examples box. Labels, panels and speed buttons take no focus.
    const QList<QWidget*> folge = {
        LKnoten,   EditX,    EditY,      LKanten,  Edit1,      Edit2,   C_Punkte,
        CB_Pfad,   R1Euler,  R1Hamilton, B_Knoten, B_Loeschen, B_Kante, B_KanteLoeschen,
        B_Aendern, B_Suchen, B_Anzeige,  Liste_E,  Liste};
    // setTabOrder places the second widget right after the first, so the pairs must be linked from
    // front to back: 19 widgets take 18 calls. CB_Pfad keeps its place while hidden, as Qt skips
    // hidden widgets when tabbing.
    for (int i = 0; i + 1 < folge.size(); ++i) {
        setTabOrder(folge[i], folge[i + 1]);
    }
}

void Tfeuler::Verbinden() {
    // The mode switch's handler runs when the mode changes, not on a click on the
    // mode already chosen; the two buttons exclude each other, so one signal suffices.
    connect(R1Hamilton, &QRadioButton::toggled, this, &Tfeuler::R1C);
    // Unlike toggled, clicked is not emitted when code calls setChecked, so the handler answers
    // the user's own action only.
    connect(CB_Pfad, &QCheckBox::clicked, this, &Tfeuler::CB6C);
    connect(Liste, &Beispielbox::Geaendert, this, &Tfeuler::Beispielrufen);
    connect(C_Punkte, &QCheckBox::clicked, this, &Tfeuler::kp1Paint);
    connect(S5, &QToolButton::clicked, this, [this] { SGroesse(Zoomknopf::Vergroessern); });
    connect(S6, &QToolButton::clicked, this, [this] { SGroesse(Zoomknopf::Verkleinern); });
    connect(S3, &QToolButton::clicked, this, [this] { SGroesse(Zoomknopf::Normalgroesse); });
    connect(S4, &QToolButton::clicked, this, &Tfeuler::SLaden);
    connect(S1, &QToolButton::clicked, this, &Tfeuler::SSpeichern);
    connect(S2, &QToolButton::clicked, this, &Tfeuler::SLoeschen);

    // This click and the double-click on Liste_E can also arrive during a count, delivered by
    // processEvents inside GenauZaehlen; their handlers must expect to be entered while that call
    // is still on the stack.
    connect(B_Suchen, &QPushButton::clicked, this, &Tfeuler::B_SuchenC);
    connect(B_Anzeige, &QPushButton::clicked, this, &Tfeuler::B_AnzeigeC);
    connect(Liste_E, &Ergebnisansicht::Doppelklick, this, &Tfeuler::Liste_EDoppelklick);

    connect(B_Knoten, &QPushButton::clicked, this, &Tfeuler::B_KnotenC);
    connect(B_Aendern, &QPushButton::clicked, this, &Tfeuler::B_AendernC);
    connect(B_Loeschen, &QPushButton::clicked, this, &Tfeuler::B_LoeschenC);
    connect(B_Kante, &QPushButton::clicked, this, &Tfeuler::B_KanteC);
    connect(B_KanteLoeschen, &QPushButton::clicked, this, &Tfeuler::B_KanteLoeschenC);
    connect(LKnoten, &Zeilenansicht::Doppelklick, this, &Tfeuler::LB7C);

    connect(kp1, &Graphansicht::MausGedrueckt, this, &Tfeuler::kp1MD);
    connect(kp1, &Graphansicht::MausBewegt, this, &Tfeuler::kp1MM);
    connect(kp1, &Graphansicht::MausLosgelassen, this, &Tfeuler::kp1MU);
    TafelAnbinden();
    PraesentationAnbinden();
    // Comes after R1C has been connected: Qt calls slots in the order of connection, so on a mode
    // change the total's tooltip is cleared once R1C has run.
    GenauZaehlenEinrichten();
}
