#!/usr/bin/env bash
# Writes both manual pages gzip-compressed into OUT_DIR: the window's from its page, and
# tavrino-cli's from its Japanese --help by help2man, with Japanese headings and the date of
# the newest changelog entry. help2man's headings need a ja_JP.UTF-8 locale; it is compiled
# into OUT_DIR, so none need be installed.
# Usage: manual_pages.sh OUT_DIR WINDOW_PAGE CLI CLI_INCLUDE CHANGELOG_DATE
set -euo pipefail
out=$1 window_page=$2 cli=$3 cli_include=$4 date=$5

locales=$out/locales
[ -d "$locales/ja_JP.UTF-8" ] || {
    mkdir -p "$locales"
    localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8"
}
# The page breaks its Japanese lines as the window's does (tavrino.1.in). help2man takes an
# option whose description begins with another option ("--json  --details の内容") for a
# continued line; sed splits it into the option and its description again. The help's usage
# line is left out of the description: the page's 書式 (tavrino-cli.h2m) shows each use.
SOURCE_DATE_EPOCH=$(date -d "$date" +%s) LOCPATH=$locales \
    help2man --locale=ja_JP.UTF-8 --no-info --include="$cli_include" "$cli" |
    sed -e '/^\.TH /a .mso ja.tmac\n.ad l\n.nh' -e '/^使い方: /d' -e '/^\.HP$/{N;s/^\.HP\n\([^ ]*\)  */.TP\n\1\n/}' |
    gzip -9n >"$out/tavrino-cli.1.gz"
gzip -9n <"$window_page" >"$out/tavrino.1.gz"
