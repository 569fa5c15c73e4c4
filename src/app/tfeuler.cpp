// The main window: construction of its controls and the handlers of start-up,
// the mode switch, the examples box and closing.
#include "tfeuler.h"

#include "beispielbox.h"
#include "beispiele.h"
#include "dockanordnung.h"
#include "knopfbilder.h"
#include "zeilenansicht.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor Hellgrau(240, 240, 240);
const QColor Marine(0, 0, 128);
using Seite = Dockanordnung::Seite;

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

void Faerben(QWidget* w, const QColor& hintergrund) {
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, hintergrund);
    w->setPalette(palette);
    w->setAutoFillBackground(true);
}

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

QLabel* Beschriftung(QWidget* eltern, const QString& text, int x, int y) {
    auto* label = new QLabel(text, eltern);
    label->move(x, y);
    label->adjustSize();
    return label;
}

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

Tfeuler::Tfeuler(QWidget* eltern) : QWidget(eltern) {
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    setWindowTitle(QStringLiteral("Zyklomat"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fensterschrift());
    Faerben(this, Hellgrau);
    setFixedSize(1120, 749);
    Aufbauen();
    Benennen();
    TabfolgeSetzen();
    Verbinden();
}

Tfeuler::~Tfeuler() = default;

void Tfeuler::Aufbauen() {
    Panel2 = new QWidget(this);
    auto* dock = new Dockanordnung(this);
    dock->Andocken(Panel2, Seite::Fuellen);
    Panel4 = Tafel(Panel2, Qt::white);
    (new Dockanordnung(Panel2))->Andocken(Panel4, Seite::Fuellen);
    eulergraph = Tafel(Panel4, Qt::white);
    (new Dockanordnung(Panel4))->Andocken(eulergraph, Seite::Fuellen);

    eulergraphDock = new Dockanordnung(eulergraph);
    LinkeSpalteAufbauen();
    RechteSpalteAufbauen();
    MitteAufbauen();
}

void Tfeuler::LinkeSpalteAufbauen() {
    Panel12 = Tafel(eulergraph, Hellgrau);
    eulergraphDock->Andocken(Panel12, Seite::Links, 201);

    Panel1 = Tafel(Panel12, Hellgrau);
    QFont werkzeugschrift(QStringLiteral("Verdana"));
    werkzeugschrift.setPixelSize(16);
    werkzeugschrift.setBold(true);
    werkzeugschrift.setItalic(true);
    Panel1->setFont(werkzeugschrift);
    (new Dockanordnung(Panel12))->Andocken(Panel1, Seite::Oben, 27);
    S5 = Schnellknopf(Panel1, 18, Knopfbild::Vergroessern, QStringLiteral("Vergrößern"));
    S6 = Schnellknopf(Panel1, 41, Knopfbild::Verkleinern, QStringLiteral("Verkleinern"));
    S3 = Schnellknopf(Panel1, 65, Knopfbild::Normalgroesse, QStringLiteral("Normale Größe"));
    S4 = Schnellknopf(Panel1, 104, Knopfbild::Laden, QStringLiteral("Graph laden"));
    S1 = Schnellknopf(Panel1, 127, Knopfbild::Speichern, QStringLiteral("Graph speichern"));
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
    R1Euler->setChecked(true);

    Label3 = Fettbeschriftung(Panel12, QStringLiteral("Knotenliste"), 16, 106);
    LKnoten = new Zeilenansicht(Panel12);
    LKnoten->setModel(&zustand.LKnoten);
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
    LKanten->setModel(&zustand.LKanten);
    LKanten->Platzieren(QRect(16, 392, 89, 88));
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
    CB_Pfad->hide();
    B_Suchen = Knopf(Panel12, QStringLiteral("Eulerkreis suchen"), QRect(16, 601, 169, 25));
    B_Anzeige = Knopf(Panel12, QStringLiteral("Eulerkreis anzeigen"), QRect(16, 633, 169, 25));
}

void Tfeuler::RechteSpalteAufbauen() {
    Panel10 = Rahmentafel(eulergraph, Qt::white);
    eulergraphDock->Andocken(Panel10, Seite::Rechts, 80);
    auto* dock = new Dockanordnung(Panel10);

    Panel6 = Tafel(Panel10, Hellgrau);
    dock->Andocken(Panel6, Seite::Unten, 130);
    kp2 = Tafel(Panel10, Qt::white);
    dock->Andocken(kp2, Seite::Fuellen);

    auto* ergebnisdock = new Dockanordnung(Panel6);
    Panel8 = new QLabel(QStringLiteral("Eulerkreise"), Panel6);
    Panel8->setAlignment(Qt::AlignCenter);
    Panel8->setFont(Ueberschrift());
    Textfarbe(Panel8, Marine);
    ergebnisdock->Andocken(Panel8, Seite::Oben, 20);
    Panel11 = new QWidget(Panel6);
    ergebnisdock->Andocken(Panel11, Seite::Links, 8);
    Liste_E = new Zeilenansicht(Panel6, false);
    QPalette ergebnisfarben = Liste_E->palette();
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
    kp1 = Tafel(Panel9, Qt::white);
    dock->Andocken(kp1, Seite::Fuellen);

    Label1 = Beschriftung(Panel5, QStringLiteral("0 Eulerkreise gefunden"), 24, 16);
    Label1->setFixedWidth(420);
    Label2 = Beschriftung(Panel5, QStringLiteral("Beispiele"), 24, 46);
    Liste = new Beispielbox(Panel5);
    Liste->setGeometry(92, 43, 269, 22);
}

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
    for (int i = 0; i + 1 < folge.size(); ++i) {
        setTabOrder(folge[i], folge[i + 1]);
    }
}

void Tfeuler::Verbinden() {
    connect(R1Euler, &QRadioButton::clicked, this, &Tfeuler::R1C);
    connect(R1Hamilton, &QRadioButton::clicked, this, &Tfeuler::R1C);
    connect(CB_Pfad, &QCheckBox::clicked, this, &Tfeuler::CB6C);
    connect(Liste, &Beispielbox::Geaendert, this, &Tfeuler::Beispielrufen);
}

void Tfeuler::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    if (!gezeigt) {
        gezeigt = true;
        FormShow();
        if (const QScreen* bildschirm = screen()) {
            move(bildschirm->availableGeometry().center() - rect().center());
        }
    }
}

void Tfeuler::FormShow() {
    zustand.Zuruecksetzen();
    Liste->Fuellen(Beispielnamen());
    Liste->Waehlen(13);
    eulergraphDock->MassSetzen(Panel10, (eulergraph->width() - Panel12->width()) / 2);
    Beispielrufen();
}

void Tfeuler::closeEvent(QCloseEvent* ereignis) {
    // A running search or replay sees the flag at its next pause and unwinds;
    // the program ends once control is back in the event loop.
    zustand.Fertig = true;
    ereignis->accept();
}

QString Tfeuler::Moduswort() const {
    return zustand.Hamiltonmodus ? QStringLiteral("Hamilton") : QStringLiteral("Euler");
}

void Tfeuler::ErgebnisseZuruecksetzen() {
    Label1->setText(QStringLiteral("0 ") + Moduswort() + QStringLiteral("kreise gefunden"));
}

void Tfeuler::R1C() {
    zustand.Hamiltonmodus = R1Hamilton->isChecked();
    CB_Pfad->setVisible(zustand.Hamiltonmodus);
    const QString wort = Moduswort();
    B_Suchen->setText(wort + QStringLiteral("kreis suchen"));
    B_Anzeige->setText(wort + QStringLiteral("kreis anzeigen"));
    Panel8->setText(wort + QStringLiteral("kreise"));
    Label1->setText(QStringLiteral("0 ") + wort + QStringLiteral("kreise gefunden"));
}

void Tfeuler::CB6C() {
    Panel8->setText(CB_Pfad->isChecked() ? QStringLiteral("Hamilton-Pfade")
                                         : QStringLiteral("Hamiltonkreise"));
}

void Tfeuler::Beispielrufen() {
    if (Liste->Gewaehlt() < 0) {
        return;
    }
    ErgebnisseZuruecksetzen();
    // The chosen entry's own name, whatever the case of the typed text.
    BeispielLaden(zustand, Liste->GewaehlterName());
    kp1Paint();
}

void Tfeuler::kp1Paint() {
    kp1->repaint();
}
