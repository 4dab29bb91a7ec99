# Sourced by the Windows scripts after `out` is set: Wine with its own Windows folder inside the
# build, quiet, and without offering to install the .NET and HTML engines that no program here
# uses; sets `wine` and `wineserver`.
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

