#!/usr/bin/env bash
# Renders every manual page in packaging/man (English) and packaging/man/fr (French) with
# man -l, as lintian does: any warning of man, preconv or groff fails, and each page must show
# its sections, in its own language, under the program's name.
set -euo pipefail
pages=$1
export LC_ALL=C.UTF-8 MANWIDTH=80
failed=0
check() {
  local page=$1 language=$2 name; shift 2
  name=$(basename "$page" .1)
  local warnings text
  warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "ÉCHEC : $page ($language) renders with warnings:" >&2
    echo "$warnings" >&2
    failed=1
  fi
  text=$(man -l "$page" 2>&1)
  for heading in "$@"; do
    grep -q "^$heading\$" <<<"$text" || { echo "ÉCHEC : $page ($language) has no section $heading" >&2; failed=1; }
  done
  grep -q "^       $name " <<<"$text" || { echo "ÉCHEC : $page ($language) does not name $name" >&2; failed=1; }
}
count=0
for page in "$pages"/*.1; do
  check "$page" en NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "EXIT STATUS" EXAMPLES
  french=$pages/fr/$(basename "$page")
  [ -f "$french" ] || { echo "ÉCHEC : no French page for $page" >&2; failed=1; continue; }
  check "$french" fr NOM SYNOPSIS DESCRIPTION OPTIONS ENVIRONNEMENT "CODE DE RETOUR" EXEMPLES
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "ÉCHEC : no manual page in $pages" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "$count manual pages render in English and French without a warning"
exit "$failed"
