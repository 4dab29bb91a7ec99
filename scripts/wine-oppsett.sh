# Sourced by the Windows scripts after `out` is set: Wine with its own Windows folder inside the
# build, quiet, and without offering to install the .NET and HTML engines that no program here
# uses, and with Wine's own Windows fonts; sets `wine` and `wineserver`.
# Debian's wine64 package keeps its programs out of PATH.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[ -x "$wine" ] || wine="$(command -v wine64 || command -v wine)"
[ -x "$wineserver" ] || wineserver="$(command -v wineserver)"
export WINEPREFIX="$out/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$out"
if [ ! -d "$WINEPREFIX" ]; then
  "$wine" wineboot --init > /dev/null 2>&1
  "$wineserver" -w
fi

# Windows' own fonts, as far as Wine has them. Without them Qt falls back to whatever Linux font
# Wine offers first (here a mathematical font, in which its line edits show no text).
# Debian's Wine does not find the fonts of its fonts-wine package by itself, so they go into the
# prefix's font folder; and the dialogs' "MS Sans Serif", which Windows draws with Microsoft Sans
# Serif and Wine has only as a bitmap font that Qt passes over, is drawn with Tahoma.
fonter="$WINEPREFIX/drive_c/windows/Fonts"
if [ ! -f "$fonter/tahoma.ttf" ]; then
  mkdir -p "$fonter"
  cp /usr/share/wine/fonts/*.ttf "$fonter/"
  "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS Sans Serif' /d Tahoma /f \
    > /dev/null 2>&1
  "$wineserver" -w
fi
