#!/usr/bin/env bash
# Runs a command on a screen of its own with a window manager, as on a user's desktop:
#
#   scripts/fensterverwaltet.sh BREITExHOEHE [--leiste N] [--dpi D] -- BEFEHL [ARGUMENT …]
#
# Xvfb on a free display of that size (24 bit), Xft.dpi set to D when given (Qt on X11 then
# scales by D/96: 192 is a screen at 200 %), and openbox with a configuration of its own that
# keeps N pixels at the bottom free for a panel. The command runs with DISPLAY set and Qt on
# X11; the script ends with the command's status and leaves nothing running behind it.
# Offscreen tests cannot see what a window manager does with dialogs, menus, focus and
# closing; this screen can, and each call has its own, so tests may run side by side.
set -euo pipefail

aufruf() {
  echo "Aufruf: $0 BREITExHOEHE [--leiste N] [--dpi D] -- BEFEHL [ARGUMENT …]" >&2
  exit 2
}

[ $# -ge 1 ] || aufruf
groesse="$1"
shift
[[ "$groesse" =~ ^[0-9]+x[0-9]+$ ]] || aufruf
leiste=0
dpi=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    --leiste) [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || aufruf; leiste="$2"; shift 2 ;;
    --dpi) [ $# -ge 2 ] && [[ "$2" =~ ^[0-9]+$ ]] || aufruf; dpi="$2"; shift 2 ;;
    *) aufruf ;;
  esac
done
[ $# -ge 2 ] || aufruf
shift

for werkzeug in Xvfb openbox xprop xrdb; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "Fehler: $werkzeug fehlt (bash scripts/abhaengigkeiten.sh testen)." >&2
    exit 2
  fi
done

ordner="$(mktemp -d)"
xvfb=""
fensterverwalter=""
aufraeumen() {
  for pid in $fensterverwalter $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$ordner"
}
trap aufraeumen EXIT
# A signal ends the script through its EXIT trap, so the screen goes with it.
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits until the check succeeds, for at most ten seconds; fails when the process named
# second has ended meanwhile.
warten_auf() {
  local pruefung="$1" prozess="$2" was="$3"
  for _ in $(seq 200); do
    if eval "$pruefung"; then
      return 0
    fi
    if ! kill -0 "$prozess" 2>/dev/null; then
      echo "Fehler: $was ist vorzeitig beendet." >&2
      return 1
    fi
    sleep 0.05
  done
  echo "Fehler: $was kam nicht in zehn Sekunden." >&2
  return 1
}

# The server picks a free display itself and writes its number once it accepts clients.
# Without -noreset it would forget xrdb's resources as soon as xrdb disconnects.
Xvfb -displayfd 3 -screen 0 "${groesse}x24" -nolisten tcp -noreset 3>"$ordner/anzeige" \
  2>"$ordner/xvfb.log" &
xvfb=$!
if ! warten_auf 'grep -q "^[0-9]" "$ordner/anzeige"' "$xvfb" Xvfb; then
  cat "$ordner/xvfb.log" >&2
  exit 2
fi
DISPLAY=":$(head -n 1 "$ordner/anzeige")"
export DISPLAY

if [ -n "$dpi" ]; then
  echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
fi

# Only what the tests rely on: new windows get the focus, a click focuses and raises,
# Alt+F4 closes as on most desktops, and the margin is the panel's room.
cat >"$ordner/rc.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>$leiste</bottom><left>0</left><right>0</right></margins>
  <keyboard>
    <keybind key="A-F4"><action name="Close"/></keybind>
  </keyboard>
  <mouse>
    <context name="Frame">
      <mousebind button="A-Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
EOF
XDG_CONFIG_HOME="$ordner" XDG_CACHE_HOME="$ordner" \
  openbox --config-file "$ordner/rc.xml" >"$ordner/openbox.log" 2>&1 &
fensterverwalter=$!
# A window manager is up once it names its check window on the root, and has published
# the work area that a panel's margin takes from the screen.
if ! warten_auf 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" &&
                 xprop -root _NET_WORKAREA 2>/dev/null | grep -q "="' "$fensterverwalter" openbox; then
  cat "$ordner/openbox.log" >&2
  exit 2
fi

# Settings, caches and the runtime folder of the command's own, as on a fresh desktop: what
# a dialog kept from an earlier run (a file dialog's size) does not come back, and nothing
# is left in the user's home.
mkdir -m 700 "$ordner/laufzeit"
export XDG_CONFIG_HOME="$ordner/einstellungen" XDG_CACHE_HOME="$ordner/zwischenspeicher" \
  XDG_RUNTIME_DIR="$ordner/laufzeit"
# The command may check that it got the screen it was meant for.
export FENSTERVERWALTET_GROESSE="$groesse" FENSTERVERWALTET_LEISTE="$leiste" \
  FENSTERVERWALTET_DPI="$dpi"
status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
