#!/bin/sh
# The installer program without a display: it reports its one message on the
# standard output and touches only the operator's folders it is given.
set -eu
installer=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home/Desktop" "$root/start"
cd "$root/start"
printf 'shipped' > F31R0.DA2
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$root/home" XDG_DATA_DIRS="$root/none" \
      XDG_DATA_HOME= XDG_CONFIG_HOME= "$installer" "$@"
}
expect() {
  if [ "$1" != "$2" ]; then
    printf 'expected: %s\n     got: %s\n' "$1" "$2" >&2
    exit 1
  fi
}
expect '[Atualizador] Instalação do Tirvano4 concluída. -> ok' "$(run 3)"
expect '[Instalador] Instalação do Tirvano4 concluída.\nNão foi possível criar os atalhos. -> ok' "$(run -1)"
expect 'shipped' "$(cat F31R0.DA2)"
# Mode 0 from elsewhere makes the product folder and finds no program there.
expect '[Instalador] Instalação do Tirvano4 concluída.\nNão foi possível criar os atalhos. -> ok' "$(run)"
test -d "$root/home/Tavu/Tirvano"
# Mode 1 with the program in the folder: the operator's menu and desktop.
: > tv0
user=$(id -un)
expect "[Instalador] Instalação do Tirvano4 concluída para $user. -> ok" "$(run 1)"
expect 'shipped' "$(cat F31R0.DAT)"
test ! -e F31R0.DA2
test -x "$root/home/Desktop/Tirvano4.desktop"
test -f "$root/home/.local/share/applications/Quelba/Tirvano4.desktop"
