#!/bin/bash
# The program's command line, without a display: what it prints, where, and
# its exit status; Qt's own options reach Qt.
# command_line.sh PROGRAM VERSION
set -u
program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# The cases below in the C locale's English, whatever the caller's language.
unset LANGUAGE LC_MESSAGES LANG
export LC_ALL=C.UTF-8
ulimit -c 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run ARGS...: status, standard output and standard error in $work.
run() {
    "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
    status=$?
}

long=$(printf 'x%.0s' $(seq 500))
esc=$(printf '\033')
# args (|-separated) | status | a line standard output has (grep -x) | what standard error is
cases=(
    "--help|0|Usage: selenarium \[options\]|"
    "-h|0|Usage: selenarium \[options\]|"
    "--help-all|0|  -v, --version        Displays version information.|"
    "--version|0|Selenarium $version|"
    "-v|0|Selenarium $version|"
    "-platform|offscreen|--version|0|Selenarium $version|"
    "--style=fusion|-reverse|--version|0|Selenarium $version|"
    "--bogus|2||selenarium: Unknown option 'bogus'. Try selenarium --help."
    "-x|2||selenarium: Unknown option 'x'. Try selenarium --help."
    "extra|2||selenarium: Unexpected argument 'extra'. Try selenarium --help."
    "-style|2||selenarium: Missing value after '-style'. Try selenarium --help."
    "--a${esc}[31mb|2||selenarium: Unknown option 'a\\\\x1b\[31mb'. Try selenarium --help."
)
for c in "${cases[@]}"; do
    IFS='|' read -ra f <<<"$c"
    n=${#f[@]}
    # The last three fields, or two when standard error is expected empty.
    if [ "${c: -1}" = "|" ]; then
        expect_err="" expect_out=${f[n - 1]} expect_status=${f[n - 2]} args=("${f[@]:0:n-2}")
    else
        expect_err=${f[n - 1]} expect_out=${f[n - 2]} expect_status=${f[n - 3]}
        args=("${f[@]:0:n-3}")
    fi
    run "${args[@]}"
    [ "$status" = "$expect_status" ] || fail "${args[*]}: status $status, not $expect_status"
    if [ -n "$expect_out" ]; then
        grep -qx -- "$expect_out" "$work/out" || fail "${args[*]}: no line '$expect_out' in: $(cat "$work/out")"
    else
        [ ! -s "$work/out" ] || fail "${args[*]}: printed on standard output: $(cat "$work/out")"
    fi
    if [ -n "$expect_err" ]; then
        [ "$(wc -l <"$work/err")" = 1 ] || fail "${args[*]}: not one line on standard error: $(cat "$work/err")"
        grep -qx -- "$expect_err" "$work/err" || fail "${args[*]}: standard error reads: $(cat "$work/err")"
    else
        [ ! -s "$work/err" ] || fail "${args[*]}: said on standard error: $(cat "$work/err")"
    fi
done

# Help and version that cannot be written: the error named, status 1.
# option | where standard output goes | what standard error is
for c in "--help|/dev/full|No space left on device" "--version|/dev/full|No space left on device" \
         "--help|closed|Bad file descriptor" "-v|closed|Bad file descriptor"; do
    IFS='|' read -r arg to reason <<<"$c"
    if [ "$to" = closed ]; then
        "$program" "$arg" >&- 2>"$work/err" </dev/null
    else
        "$program" "$arg" >"$to" 2>"$work/err" </dev/null
    fi
    status=$?
    [ "$status" = 1 ] || fail "$arg to $to: status $status, not 1"
    [ "$(cat "$work/err")" = "selenarium: write error: $reason" ] ||
        fail "$arg to $to: standard error reads: $(cat "$work/err")"
done

# A long argument is cut short, and the line stays printable.
run "--$long"
[ "$status" = 2 ] || fail "a long option: status $status"
[ "$(wc -c <"$work/err")" -lt 250 ] || fail "a long option: $(wc -c <"$work/err") bytes on standard error"
# Qt's own option is Qt's: a platform that does not exist is Qt's failure
# (its message, its status), not one of ours.
run -platform no-such-platform
[ "$status" != 0 ] && [ "$status" != 2 ] || fail "-platform no-such-platform: status $status"
grep -q 'no-such-platform' "$work/err" || fail "-platform no-such-platform: Qt said: $(cat "$work/err")"

# The user's language: LANGUAGE, LC_ALL, LC_MESSAGES and LANG choose it, Qt's
# own texts included; a C or POSIX locale keeps the English byte for byte,
# whatever LANGUAGE says. No locale need be installed for it.
run --help
cp "$work/out" "$work/english"
# environment (|-separated) | args | status | a line of standard output or error
languages=(
    "LANG=de_DE.UTF-8|--help|0|Aufruf: selenarium [Optionen]"
    "LANG=de_DE.UTF-8|--help|0|Ein Desktop-Kalender mit den Mondphasen."
    "LANG=de_DE.UTF-8|--help|0|  -h, --help           Zeigt Hilfe zu den Kommandozeilenoptionen an."
    "LANG=hi_IN.UTF-8|--help|0|उपयोग: selenarium [विकल्प]"
    "LANG=hi_IN.UTF-8|--help|0|  -h, --help           कमांड-लाइन विकल्पों की सहायता दिखाता है।"
    "LANG=fr_FR.UTF-8|--help|0|  -h, --help            Afficher l’aide sur les options de la ligne de"
    "LANG=hi_IN.UTF-8|--bogus|2|selenarium: अज्ञात विकल्प 'bogus'। selenarium --help देखें।"
    "LANGUAGE=ja|LANG=de_DE.UTF-8|--help|0|月相を表示するデスクトップカレンダー。"
    "LC_ALL=fr_FR.UTF-8|LANG=de_DE.UTF-8|extra|2|selenarium : Argument inattendu « extra ». Essayez selenarium --help."
    "LC_MESSAGES=ru_RU.UTF-8|extra|2|selenarium: Неожиданный аргумент «extra». См. selenarium --help."
)
for c in "${languages[@]}"; do
    IFS='|' read -ra f <<<"$c"
    n=${#f[@]}
    expect=${f[n - 1]} expect_status=${f[n - 2]} arg=${f[n - 3]}
    env -u LC_ALL "${f[@]:0:n-3}" "$program" "$arg" >"$work/out" 2>"$work/err" </dev/null
    status=$?
    [ "$status" = "$expect_status" ] || fail "$c: status $status"
    grep -qxF -- "$expect" "$work/out" "$work/err" ||
        fail "$c: no line '$expect' in: $(cat "$work/out" "$work/err")"
done
# Qt's parser texts, which Qt's catalogues of these languages lack, in the
# language too: none of the help's words nor the error is English.
for language in fr_FR es_ES it_IT pl_PL uk_UA ja_JP ar_EG fa_IR hi_IN; do
    env -u LC_ALL LANG=$language.UTF-8 "$program" --help >"$work/out" 2>&1 </dev/null
    if grep -E '^Usage: |^Options:$|Displays' "$work/out"; then
        fail "$language: English in the help: $(cat "$work/out")"
    fi
    env -u LC_ALL LANG=$language.UTF-8 "$program" --bogus >"$work/out" 2>&1 </dev/null
    grep -q 'Unknown' "$work/out" && fail "$language: English in the error: $(cat "$work/out")"
done
# --help-all is not offered, since the help cannot list Qt's options; it
# still prints the help.
run --help
grep -q -- '--help-all' "$work/out" && fail "--help offers --help-all: $(cat "$work/out")"
run --help-all
cmp -s "$work/out" "$work/english" || fail "--help-all is not the help: $(cat "$work/out")"

for c in "LC_ALL=C|LANGUAGE=de" "LC_ALL=POSIX|LANGUAGE=fr" "LC_MESSAGES=C|LANG=de_DE.UTF-8|LANGUAGE=de" \
         "LANG=en_GB.UTF-8" "LANG=C.UTF-8|LANGUAGE=ar"; do
    IFS='|' read -ra f <<<"$c"
    env -u LC_ALL "${f[@]}" "$program" --help >"$work/out" 2>"$work/err" </dev/null
    cmp -s "$work/out" "$work/english" || fail "$c: the help is not the English one: $(cat "$work/out")"
done

[ "$failures" = 0 ] && echo "command line: all cases as expected"
exit $((failures > 0))
