#!/usr/bin/env bash
# Checks the installed program:
#   install_test.sh layout <prefix> <build folder>    installs the build afresh into <prefix>
#                                                      and checks where each file lands
#   install_test.sh <check> <prefix> <driver plugins> <tile set>
#                                                      runs one check on the installed tree
set -euo pipefail
check=$1 prefix=$2

fail() { echo "ÉCHEC : $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The checks read the programs' French: a French terminal, and settings of their own, where no
# language was chosen.
export LANG=fr_FR.UTF-8 XDG_CONFIG_HOME=$work/config
unset LANGUAGE LC_ALL LC_MESSAGES

# Each launcher name in bin/ is a relative symlink to a program beside "tileset.bmp".
check_layout() {
  local build=$1 launcher target
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
  [ -f "$prefix/lib/zoltownmap/tileset.bmp" ] || fail "no tileset.bmp in lib/zoltownmap"
  for launcher in zoltownmap zoltownmap-demo; do
    target=$(readlink "$prefix/bin/$launcher") || fail "bin/$launcher is not a symlink"
    [[ $target == ../lib/zoltownmap/* ]] || fail "bin/$launcher points to $target"
    [ -x "$prefix/bin/$launcher" ] || fail "bin/$launcher does not reach a program"
  done
  for size in 16 48; do
    compgen -G "$prefix/share/icons/hicolor/${size}x$size/apps/*.png" >/dev/null || fail "no ${size}x$size icon"
  done
  echo "installed into $prefix"
}

# Starts the installed editor by the given command, from another folder, with the window
# driver opening a demo image made by the installed demo generator.
start_editor() {
  local plugins=$1 tileset=$2 command=$3
  "$prefix/bin/zoltownmap-demo" "$work/demo.gbc" >/dev/null
  cd /
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=zolwindowdriver:check \
    ZOL_DRIVER_ROM=$work/demo.gbc ZOL_DRIVER_TILESET=$tileset PATH=$prefix/bin:$PATH \
    timeout 60 "$command" | tee "$work/verdict"
  grep -q "^zolwindowdriver: OK" "$work/verdict" || fail "the driver gave no verdict"
}

# Starts the installed editor with the given arguments, the window driver closing the messages
# of its start and saying what the window then shows.
start_with() {
  local plugins=$1 tileset=$2
  shift 2
  "$prefix/bin/zoltownmap-demo" "$work/demo.gbc" >/dev/null
  head -c 1000 /dev/zero > "$work/notes.gbc"
  cd "$work"
  QT_QPA_PLATFORM=offscreen QT_PLUGIN_PATH=$plugins QT_QPA_GENERIC_PLUGINS=zolwindowdriver:started \
    ZOL_DRIVER_TILESET=$tileset timeout 60 "$prefix/bin/zoltownmap" "$@" >"$work/verdict" 2>"$work/errors"
  cat "$work/verdict" "$work/errors"
}
expect_verdict() { grep -q "^zolwindowdriver: OK: $1" "$work/verdict" || fail "the window did not show: $1"; }
expect_error() { grep -qF "$1" "$work/errors" || fail "the terminal was not told: $1"; }

# What a file manager's "Open with" does: the image opens as through "Ouvrir".
opens_the_image_it_is_given() {
  start_with "$@" demo.gbc
  expect_verdict "messages: \[\]; an image is open, the palette shows the 48 tiles"
}

# A file it refuses, one it cannot read and a second file leave the window empty, each said.
refuses_what_it_cannot_open() {
  start_with "$@" notes.gbc
  expect_verdict "messages: \[Rom non valide. La Rom ne peut pas être chargée.$"
  grep -q "^Fichier trop court pour une image Game Boy : 1000 octets, quand son en-tête en annonce 32768.\]; no image open" \
    "$work/verdict" || fail "the window did not say why it refused the file"
  expect_error "zoltownmap : « notes.gbc » n'a pas pu être ouvert"
  start_with "$@" absent.gbc
  expect_verdict "messages: \[\]; no image open"
  expect_error "zoltownmap : Impossible de lire le fichier « absent.gbc »"
  start_with "$@" demo.gbc notes.gbc
  expect_verdict "messages: \[\]; an image is open"
  expect_error "un seul fichier s'ouvre à la fois, « notes.gbc » est laissé de côté"
}

# "man NAME" finds each program's English page in the installed tree, and fr/man1 holds its
# French page, which "man -L fr NAME" shows where the French locale is installed.
manual_pages() {
  local name page
  for name in zoltownmap zoltownmap-cli zoltownmap-demo; do
    page=$(LC_ALL=C.UTF-8 man -M "$prefix/share/man" "$name" 2>&1)
    grep -qx NAME <<<"$page" && grep -Eq "^ *$name +- " <<<"$page" || fail "man $name shows no English page: $page"
    page=$(LC_ALL=C.UTF-8 man -l "$prefix/share/man/fr/man1/$name.1.gz" 2>&1)
    grep -qx NOM <<<"$page" && grep -Eq "^ *$name +- " <<<"$page" || fail "no French page for $name: $page"
  done
  echo "the three manual pages are installed in English and French"
}

# The desktop entry and the metainfo are found by what they name, whatever the program's id.
desktop_entry() { grep -lx "Exec=zoltownmap %f" "$prefix"/share/applications/*.desktop; }
metainfo() { grep -l "<binary>zoltownmap</binary>" "$prefix"/share/metainfo/*.xml; }

case $check in
  layout) check_layout "$3" ;;
  StartsThroughTheLauncherOnThePath) start_editor "$3" "$4" zoltownmap ;;
  StartsThroughASymlinkElsewhere)
    ln -s "$prefix/bin/zoltownmap" "$work/editor"
    start_editor "$3" "$4" "$work/editor" ;;
  OpensTheImageItIsGiven) opens_the_image_it_is_given "$3" "$4" ;;
  RefusesWhatItCannotOpen) refuses_what_it_cannot_open "$3" "$4" ;;
  DesktopEntryValidates)
    entry=$(desktop_entry) || fail "no desktop entry"
    desktop-file-validate "$entry"
    icon=$(sed -n 's/^Icon=//p' "$entry")
    [ -f "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no icon named $icon"
    grep -qx "MimeType=application/x-gameboy-color-rom;application/x-gameboy-rom;" "$entry" || fail "no image types"
    # A dock ties the window to its entry by the window's class, the application's name.
    grep -qx "StartupWMClass=ZOL Town Map Editor" "$entry" || fail "no StartupWMClass matching the window"
    echo "$entry is valid" ;;
  ManualPagesInBothLanguages) manual_pages ;;
  MetainfoValidates)
    file=$(metainfo) || fail "no metainfo"
    appstreamcli validate --no-net "$file" ;;
  *) fail "unknown check $check" ;;
esac
