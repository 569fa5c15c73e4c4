// The random user's steps and the watchdog that turns a hang into a report.
#include "zufallsaffe.h"

#include "fensterteile.h"
#include "tfeuler.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// Drives a Tfeuler window with random input while a second thread watches that the event loop
// still turns. Zufallsaffe runs as a chain of single-shot timers on the main thread: a step picks
// the widget in front, draws an action, reports it through Melden and then sends the events; after
// the last step Aufraeumen closes and stops things until the window is idle. Melden hands the step
// to Wachhund, whose own timer renews a sign of life. When that sign grows too old, the thread
// prints the noted steps, has the main thread print its stack through a signal, and aborts.
pthread_t hauptfaden;

// Runs on the main thread when the watchdog asks: where it hangs.
void StapelZeigen(int) {
    void* rahmen[64];
    const int tiefe = backtrace(rahmen, 64);
    static const char kopf[] = "Zufallsaffe: the main thread hangs here:\n";
    // A signal can arrive while the main thread holds a lock of stdio or of the heap, so the
    // handler writes straight to the descriptor. The length leaves out the terminating null.
    static_cast<void>(::write(STDERR_FILENO, kopf, sizeof kopf - 1));
    backtrace_symbols_fd(rahmen, tiefe, STDERR_FILENO);
}

QString Name(const QWidget* w) {
    const QString name = w->objectName();
    return QString::fromLatin1(w->metaObject()->className()) +
           (name.isEmpty() ? QString() : QStringLiteral(" '%1'").arg(name));
}

QString Ort(QPoint p) {
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

struct Taste {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalter;
    const char* name;
};

// What a user presses in this window: its shortcuts, the keys of lists, fields and
// dialogs, and a few letters and digits.
const Taste Tasten[] = {
    {Qt::Key_F11, Qt::NoModifier, "F11"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Umschalt+Tab"},
    {Qt::Key_Space, Qt::NoModifier, "Leertaste"},
    {Qt::Key_Delete, Qt::NoModifier, "Entf"},
    {Qt::Key_Backspace, Qt::NoModifier, "Rücktaste"},
    {Qt::Key_Up, Qt::NoModifier, "Hoch"},
    {Qt::Key_Down, Qt::NoModifier, "Runter"},
    {Qt::Key_Right, Qt::NoModifier, "Rechts"},
    {Qt::Key_PageDown, Qt::NoModifier, "Bild runter"},
    {Qt::Key_End, Qt::NoModifier, "Ende"},
    {Qt::Key_Plus, Qt::NoModifier, "+"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_Z, Qt::ControlModifier, "Strg+Z"},
    {Qt::Key_Y, Qt::ControlModifier, "Strg+Y"},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Strg+Umschalt+Z"},
    {Qt::Key_C, Qt::ControlModifier, "Strg+C"},
    {Qt::Key_P, Qt::ControlModifier, "Strg+P"},
    {Qt::Key_S, Qt::ControlModifier, "Strg+S"},
    {Qt::Key_O, Qt::ControlModifier, "Strg+O"},
    {Qt::Key_A, Qt::NoModifier, "A"},
    {Qt::Key_D, Qt::NoModifier, "D"},
    {Qt::Key_2, Qt::NoModifier, "2"},
};

// A character listed twice, such as the comma and the minus, is drawn twice as often as the
// others.
const QString Tippbares = QStringLiteral("0123456789,,--ABCDEabcxyz KöäÜß|()\t");

} // namespace

// Must be constructed on the main thread, whose id it records for the signal and whose event loop
// drives the timer. The handler is installed and the first sign of life set before the watching
// thread starts, as that thread relies on both.
Wachhund::Wachhund(int frist) : frist(frist), lebenszeichen(Jetzt()) {
    hauptfaden = pthread_self();
    struct sigaction aktion {};
    aktion.sa_handler = StapelZeigen;
    sigaction(SIGUSR2, &aktion, nullptr);
    // The timer fires only while an event loop runs on this thread, a nested one of a dialog
    // included, so a step that blocks stops the sign of life.
    auto* puls = new QTimer(this);
    connect(puls, &QTimer::timeout, this, [this] { lebenszeichen = Jetzt(); });
    puls->start(50);
    waechter = std::thread([this] { Wachen(); });
}

Wachhund::~Wachhund() {
    {
        // The flag changes under the lock that Wachen holds while it looks at it; the block ends
        // before the wake-up, so the woken thread can take the lock at once.
        const std::lock_guard<std::mutex> halten(sperre);
        ende = true;
    }
    wecker.notify_all();
    // A std::thread destroyed while still joinable would terminate the program.
    waechter.join();
}

// Milliseconds of the steady clock, so setting the system time can neither fake a hang nor hide
// one.
qint64 Wachhund::Jetzt() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Wachhund::Notieren(const QString& schritt) {
    const std::lock_guard<std::mutex> halten(sperre);
    letzte.push_back(schritt.toStdString());
    // Keeps the newest twelve steps: the thirteenth pushes out the first.
    if (letzte.size() > 12) {
        letzte.pop_front();
    }
}

void Wachhund::Wachen() {
    std::unique_lock<std::mutex> halten(sperre);
    while (!ende) {
        // Looks about every 200 ms, and gives up the lock while waiting so that Notieren can get
        // in. An early wake-up does no harm, since both conditions are checked again below.
        wecker.wait_for(halten, std::chrono::milliseconds(200));
        const qint64 stille = Jetzt() - lebenszeichen;
        // With a limit of 5000, a silence of 5000 ms still passes and 5001 ms is reported. The
        // flag is tested again because it may have been set during the wait.
        if (ende || stille <= frist) {
            continue;
        }
        std::fprintf(stderr, "Zufallsaffe: the event loop has not answered for %lld ms.\n",
                     static_cast<long long>(stille));
        std::fprintf(stderr, "Zufallsaffe: the last steps:\n");
        for (const std::string& schritt : letzte) {
            std::fprintf(stderr, "  %s\n", schritt.c_str());
        }
        // Flushed before the signal, so that the steps stand above the stack, which bypasses
        // stdio.
        std::fflush(stderr);
        // Aimed at the one thread, because backtrace shows the stack of whichever thread runs the
        // handler.
        pthread_kill(hauptfaden, SIGUSR2);
        halten.unlock();
        // Gives the main thread a second to write its stack before the process ends.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::abort();
    }
}

Zufallsaffe::Zufallsaffe(Tfeuler& fenster, unsigned saat, int schritte, Wachhund& hund)
    : fenster(fenster), zufall(saat), schritte(schritte), hund(hund) {}

int Zufallsaffe::Zahl(int n) {
    // Both bounds of the distribution are inclusive, so Zahl(8) gives 0 to 7. n must be at least
    // 1.
    return std::uniform_int_distribution<int>(0, n - 1)(zufall);
}

void Zufallsaffe::Start() {
    // Returns at once; the first step comes when the caller's event loop turns.
    QTimer::singleShot(0, this, &Zufallsaffe::Schritt);
}

void Zufallsaffe::Melden(const QString& was) {
    // Callers report before they act, so a step that hangs is already among the noted ones. Steps
    // count from 1; the messages of Aufraeumen carry the number of the last step.
    const QString schritt = QStringLiteral("#%1 %2").arg(getan).arg(was);
    hund.Notieren(schritt);
    if (qEnvironmentVariableIsSet("ZYKLOMAT_ZUFALL_LAUT")) {
        std::fprintf(stderr, "%s\n", qPrintable(schritt));
    }
}

QWidget* Zufallsaffe::Vorne() const {
    // A popup comes before a modal dialog, since a menu opened from a dialog lies on top of it.
    if (QWidget* aufgeklappt = QApplication::activePopupWidget()) {
        return aufgeklappt;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return &fenster;
}

QWidget* Zufallsaffe::Unter(QWidget* vorne, QPoint& lokal) {
    // The lower bound of 1 keeps the range valid for a widget without width or height.
    const QPoint p(Zahl(std::max(1, vorne->width())), Zahl(std::max(1, vorne->height())));
    QWidget* w = vorne->childAt(p);
    if (!w) {
        w = vorne;
    }
    // Translates the point, drawn in the coordinates of the front widget, into those of the child
    // that gets the event.
    lokal = w->mapFrom(vorne, p);
    return w;
}

void Zufallsaffe::Schritt() {
    // With three steps, the calls that find 0, 1 and 2 done act, and the fourth goes over to
    // cleaning up.
    if (getan >= schritte) {
        Aufraeumen();
        return;
    }
    ++getan;
    // The next step first: it comes inside whatever event loop this one opens. Now and
    // then a longer pause lets a search or a replay go on a while.
    QTimer::singleShot(Zahl(8) == 0 ? 40 : 2, this, &Zufallsaffe::Schritt);
    QWidget* vorne = Vorne();
    const int wahl = Zahl(100);
    // The ranges are shares of a hundred. Over a dialog or menu 0 to 24 answers it and 25 to 47
    // clicks; in the main window the whole 0 to 47 clicks.
    if (vorne != &fenster && wahl < 25) {
        Antworten(vorne);
    } else if (wahl < 48) {
        Klicken(vorne);
    } else if (wahl < 60) {
        Knopf(vorne);
    } else if (wahl < 67) {
        Rechtsklick(vorne);
    } else if (wahl < 74) {
        Ziehen(vorne);
    } else if (wahl < 80) {
        Drehen(vorne);
    } else if (wahl < 94) {
        Taste();
    } else {
        Tippen();
    }
}

void Zufallsaffe::Klicken(QWidget* vorne) {
    QPoint p;
    QPointer<QWidget> w = Unter(vorne, p);
    // Of eight equally likely draws, 6 is a double click, 7 the middle button and the rest a plain
    // left click.
    const int art = Zahl(8);
    const Qt::MouseButton knopf = art == 7 ? Qt::MiddleButton : Qt::LeftButton;
    const bool doppelt = art == 6;
    Melden(QStringLiteral("%1 %2 %3")
               .arg(doppelt ? QStringLiteral("Doppelklick") : QStringLiteral("Klick"), Name(w),
                    Ort(p)));
    // Each event alone: what the press opens may take the widget away before the release.
    QTest::mousePress(w, knopf, {}, p);
    if (w) {
        QTest::mouseRelease(w, knopf, {}, p);
    }
    if (doppelt && w) {
        QTest::mouseDClick(w, knopf, {}, p);
    }
}

void Zufallsaffe::Knopf(QWidget* vorne) {
    // Buttons, and the arrow of a combo box (the examples), are small targets for a random
    // point: they are aimed at.
    QList<QWidget*> ziele;
    for (QWidget* w : vorne->findChildren<QWidget*>()) {
        const bool knopfartig = qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w);
        // The search also finds children inside other windows that belong to this one, such as
        // dialogs; comparing the window keeps the aim on the one in front.
        if (knopfartig && w->isVisible() && w->isEnabled() && w->window() == vorne) {
            ziele.append(w);
        }
    }
    if (ziele.isEmpty()) {
        Klicken(vorne);
        return;
    }
    QPointer<QWidget> w = ziele[Zahl(static_cast<int>(ziele.size()))];
    const auto* knopf = qobject_cast<QAbstractButton*>(w);
    Melden(QStringLiteral("Knopf %1 „%2“")
               .arg(Name(w),
                    knopf ? knopf->text() : static_cast<QComboBox*>(w.data())->currentText()));
    // A combo box 100 wide and 24 high is pressed at (94, 12), near its right edge.
    const QPoint ziel = knopf ? w->rect().center() : QPoint(w->width() - 6, w->height() / 2);
    QTest::mousePress(w, Qt::LeftButton, {}, ziel);
    if (w) {
        QTest::mouseRelease(w, Qt::LeftButton, {}, ziel);
    }
}

void Zufallsaffe::Rechtsklick(QWidget* vorne) {
    QPoint p;
    QPointer<QWidget> w = Unter(vorne, p);
    Melden(QStringLiteral("Rechtsklick %1 %2").arg(Name(w), Ort(p)));
    QTest::mousePress(w, Qt::RightButton, {}, p);
    if (w) {
        QTest::mouseRelease(w, Qt::RightButton, {}, p);
    }
    if (w) {
        // The window system follows the release with the context menu event.
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, p, w->mapToGlobal(p));
        QApplication::sendEvent(w, &ereignis);
    }
}

void Zufallsaffe::Ziehen(QWidget* vorne) {
    QPoint p;
    QPointer<QWidget> w = Unter(vorne, p);
    const Qt::MouseButton knopf = Zahl(3) == 0 ? Qt::RightButton : Qt::LeftButton;
    const QPoint ziel(Zahl(std::max(1, w->width())), Zahl(std::max(1, w->height())));
    Melden(QStringLiteral("Ziehen %1 %2 nach %3").arg(Name(w), Ort(p), Ort(ziel)));
    QTest::mousePress(w, knopf, {}, p);
    // Moves in quarters of the way: from (10, 10) to (50, 30) by way of (20, 15), (30, 20) and
    // (40, 25). It stops if the widget vanishes on the way.
    for (int i = 1; i <= 4 && w; ++i) {
        QTest::mouseMove(w, p + (ziel - p) * i / 4);
    }
    if (w) {
        QTest::mouseRelease(w, knopf, {}, ziel);
    }
}

void Zufallsaffe::Drehen(QWidget* vorne) {
    QPoint p;
    QWidget* w = Unter(vorne, p);
    // One notch of an ordinary wheel, up or down; Qt counts in eighths of a degree.
    const int stufen = Zahl(2) == 0 ? 120 : -120;
    const Qt::KeyboardModifiers umschalter =
        Zahl(4) == 0 ? Qt::ControlModifier : Qt::KeyboardModifiers();
    Melden(QStringLiteral("Rad %1 %2 %3").arg(Name(w), Ort(p)).arg(stufen));
    QWheelEvent ereignis(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, stufen),
                         Qt::NoButton, umschalter, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ereignis);
}

void Zufallsaffe::Taste() {
    // The method hides the struct of the same name, hence the leading colons.
    const ::Taste& t = Tasten[Zahl(static_cast<int>(std::size(Tasten)))];
    QPointer<QWidget> ziel = QApplication::focusWidget() ? QApplication::focusWidget() : Vorne();
    Melden(QStringLiteral("Taste %1 an %2").arg(QString::fromUtf8(t.name), Name(ziel)));
    QTest::keyPress(ziel, t.taste, t.umschalter);
    if (ziel) {
        QTest::keyRelease(ziel, t.taste, t.umschalter);
    }
}

void Zufallsaffe::Tippen() {
    QString text;
    for (int i = Zahl(6) + 1; i > 0; --i) {
        text += Tippbares[Zahl(static_cast<int>(Tippbares.size()))];
    }
    QPointer<QWidget> ziel = QApplication::focusWidget() ? QApplication::focusWidget() : Vorne();
    Melden(QStringLiteral("Tippen „%1“ an %2").arg(text, Name(ziel)));
    for (const QChar c : text) {
        // The key a keyboard would send with the character: letters and digits their own,
        // the rest none, as for characters typed through a compose key.
        const char16_t u = c.toUpper().unicode();
        // Qt's key codes for letters and digits equal their upper-case characters: 'a' goes out as
        // Key_A with the text "a", 'ö' as Key_unknown with its text.
        const bool eigen = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        const Qt::Key taste = eigen ? static_cast<Qt::Key>(u) : Qt::Key_unknown;
        for (const QTest::KeyAction art : {QTest::Press, QTest::Release}) {
            // Checked before each press and release, since a single character may remove the
            // target; the rest of the text is then dropped.
            if (!ziel) {
                return;
            }
            QTest::sendKeyEvent(art, ziel, taste, QString(c), Qt::NoModifier);
        }
    }
}

void Zufallsaffe::Antworten(QWidget* vorne) {
    // A message box without buttons falls through to Esc below.
    if (auto* frage = qobject_cast<QMessageBox*>(vorne)) {
        const QList<QAbstractButton*> knoepfe = frage->buttons();
        if (!knoepfe.isEmpty()) {
            QPointer<QAbstractButton> b = knoepfe[Zahl(static_cast<int>(knoepfe.size()))];
            Melden(QStringLiteral("Antwort „%1“ auf „%2“").arg(b->text(), frage->text()));
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    }
    if (auto* menue = qobject_cast<QMenu*>(vorne)) {
        QList<QAction*> eintraege;
        for (QAction* a : menue->actions()) {
            if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
                eintraege.append(a);
            }
        }
        // One menu in four is left with Esc although it has entries to choose.
        if (!eintraege.isEmpty() && Zahl(4) != 0) {
            QAction* a = eintraege[Zahl(static_cast<int>(eintraege.size()))];
            Melden(QStringLiteral("Menüeintrag „%1“").arg(a->text()));
            // Clicks where the entry is drawn instead of triggering the action, so the menu
            // handles it as it would a user's click.
            QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(a).center());
            return;
        }
    }
    Melden(QStringLiteral("Esc an %1").arg(Name(vorne)));
    QPointer<QWidget> ziel = vorne->focusWidget() ? vorne->focusWidget() : vorne;
    QTest::keyPress(ziel, Qt::Key_Escape);
    if (ziel) {
        QTest::keyRelease(ziel, Qt::Key_Escape);
    }
}

// Does one thing per call and looks again 10 ms later, as closing one window may uncover another.
// It is done only when nothing lies in front, AusgabenFrei() holds and no run is left.
void Zufallsaffe::Aufraeumen() {
    QWidget* vorne = Vorne();
    if (vorne != &fenster) {
        Melden(QStringLiteral("Schließen %1").arg(Name(vorne)));
        if (auto* dialog = qobject_cast<QDialog*>(vorne)) {
            dialog->reject();
        } else {
            vorne->close();
        }
    } else if (!fenster.AusgabenFrei()) {
        // The button that stops what runs says so.
        Melden(QStringLiteral("Anhalten"));
        // Presses at most one button per call; if another still needs stopping, the next call
        // finds it.
        for (QPushButton* knopf : {Teile(fenster).B_Suchen, Teile(fenster).B_Anzeige}) {
            if (knopf->isEnabled() && knopf->text().endsWith(QStringLiteral("stoppen"))) {
                knopf->click();
                break;
            }
        }
    } else if (fenster.LaufendeLaeufe() > 0) {
        Melden(QStringLiteral("Warten, bis die angehaltenen Läufe enden"));
    } else {
        // No further timer is set here, which ends the chain.
        fertig = true;
        return;
    }
    QTimer::singleShot(10, this, &Zufallsaffe::Aufraeumen);
}
