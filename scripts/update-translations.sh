#!/usr/bin/env bash
# Brings the translation files (translations/veltrin_*.ts) up to date with the texts in the
# sources of the two window programs: new texts come in unfinished, texts no longer in the
# sources go. Then translate the unfinished entries with Qt Linguist (linguist) or an editor.
#   scripts/update-translations.sh            update every language
#   scripts/update-translations.sh de fr      update only these
# With --into DIR the files are written to DIR instead (the completeness test uses this).
set -euo pipefail
cd "$(dirname "$0")/.."

LUPDATE=${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
into=translations
if [ "${1:-}" = "--into" ]; then into=$2; shift 2; fi
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(tr it de fr es ru ar fa)

ts=()
for language in "${languages[@]}"; do
  if [ "$into" != translations ] && [ -f "translations/veltrin_$language.ts" ] && [ ! -f "$into/veltrin_$language.ts" ]; then
    cp "translations/veltrin_$language.ts" "$into/"
  fi
  ts+=("$into/veltrin_$language.ts")
done

# The window programs and what they share; the command-line programs stay English.
"$LUPDATE" -silent -locations none -no-obsolete -no-ui-lines \
  -tr-function-alias QT_TRANSLATE_NOOP+=UI_TEXT_NOOP,translate+=Tr \
  -I . -extensions cpp,h common editor upgrade -ts "${ts[@]}"
