#!/bin/sh
# Builds the Debian package of a build folder with cpack and checks its
# contents and control fields with dpkg-deb.
set -eu
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cd "$build"
cpack -G DEB -B "$out" > "$out/cpack.log" 2>&1 || { cat "$out/cpack.log" >&2; exit 1; }
deb=$(ls "$out"/tirvano_*.deb)
fail() {
  echo "$*" >&2
  exit 1
}

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
for path in /usr/bin/tv0 /usr/bin/installer \
            /usr/share/tirvano/F31R0.DA2 /usr/share/tirvano/D01.DEN /usr/share/tirvano/D02.DEN \
            /usr/share/tirvano/D03.DEN /usr/share/tirvano/Tv0.html \
            /usr/share/tirvano/imagens/main_window.png /usr/share/tirvano/imagens/dialogs/BOX303.png \
            /usr/share/applications/Quelba/Tirvano4.desktop \
            /usr/share/icons/hicolor/scalable/apps/tirvano.svg \
            /usr/share/doc/tirvano/copyright; do
  echo "$contents" | grep -qx "$path" || fail "missing from the package: $path"
done
# Every shared library the build makes is in the package's own folder.
for library in "$build"/app/libJ*.so; do
  [ -e "$library" ] || continue
  name=$(basename "$library")
  echo "$contents" | grep -qx "/usr/lib/[^/]*/*tirvano/$name" || fail "missing from the package: $name"
done
# Nothing of the build or of the tests is packed.
if echo "$contents" | grep -E 'test|bench|/include/|\.a$'; then fail "build files in the package"; fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tirvano ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Version)" ] || fail "no Version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# Found by dpkg-shlibdeps from the programs, plus what is used without linking.
for package in libc6 libstdc++6 libqt6widgets6 fonts-liberation qt6-translations-l10n; do
  echo "$depends" | grep -q "\b$package\b" || fail "Depends lacks $package: $depends"
done

# The installed menu entry is valid.
mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
desktop-file-validate "$out/root/usr/share/applications/Quelba/Tirvano4.desktop"
