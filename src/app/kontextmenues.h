// The context menus of the graph view kp1, the replay view kp2 and the result
// list Liste_E, and the shortcuts Ctrl+C (in Liste_E) and Ctrl+P. The main menu
// stays empty: these are the only ways to the commands that hand out pictures,
// prints and text.
#pragma once

class QMenu;
class Tfeuler;

/// The entries of Liste_E's menu, in the order shown. New entries go here.
void ErgebnismenueFuellen(QMenu& menue, Tfeuler& fenster);

/// The entries of the menus of kp1 and kp2.
void GraphmenueFuellen(QMenu& menue, Tfeuler& fenster);
void WiedergabemenueFuellen(QMenu& menue, Tfeuler& fenster);

/// Sets up the three menus and the two shortcuts on the window's controls.
void KontextmenuesEinrichten(Tfeuler& fenster);
