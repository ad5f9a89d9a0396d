#!/usr/bin/env bash
# Builds the Debian package from a built tree into a scratch directory, unpacks it into a
# scratch root and checks its files, its dependencies and that its programs run from there.
# Usage: debian_package_test.sh BUILD_DIR SCRATCH_DIR WITH_WINDOW(ON|OFF) BUILT_CLI
set -euo pipefail
build_dir=$1 scratch=$2 with_window=$3 built_cli=$4

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog file lintian man; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed; skipping"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/root"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    fail "cpack -G DEB"
fi
shopt -s nullglob
debs=("$scratch"/out/*.deb)
((${#debs[@]} == 1)) || fail "expected one package, got: ${debs[*]}"
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

echo "== $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends

expected=(./usr/bin/tavrino-cli ./usr/share/doc/tavrino/README.md ./usr/share/doc/tavrino/docs/CLI.md
    ./usr/share/doc/tavrino/docs/RULES.md ./usr/share/doc/tavrino/docs/SCREEN_READER.md
    ./usr/share/doc/tavrino/copyright ./usr/share/doc/tavrino/changelog.gz
    ./usr/share/man/man1/tavrino-cli.1.gz)
if [ "$with_window" = ON ]; then
    expected+=(
        ./usr/bin/tavrino
        ./usr/share/man/man1/tavrino.1.gz
        ./usr/share/applications/example.tavrino.Tavrino.desktop
        ./usr/share/icons/hicolor/32x32/apps/example.tavrino.Tavrino.png
        ./usr/share/icons/hicolor/scalable/apps/example.tavrino.Tavrino.svg
        ./usr/share/metainfo/example.tavrino.Tavrino.metainfo.xml
    )
fi
actual=$(cd "$root" && find . ! -type d | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
[ "$actual" = "$wanted" ] || fail "package files differ from the expected ones:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libstdc++6)
if [ "$with_window" = ON ]; then
    needed+=(libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic qt6-translations-l10n)
fi
# The package names alone, one per line: versions dropped, alternatives split.
depended=$(sed -e 's/ ([^)]*)//g' -e 's/ *[,|] */\n/g' <<<"$depends")
for package in "${needed[@]}"; do
    grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done

# The licence, in the machine-readable copyright format.
copyright=$root/usr/share/doc/tavrino/copyright
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" &&
    grep -qx 'License: Expat' "$copyright" && grep -qx ' Permission is hereby granted.*' "$copyright" ||
    fail "copyright file without the MIT licence: $(cat "$copyright")"

programs=(tavrino-cli)
[ "$with_window" = ON ] && programs+=(tavrino)

# Lintian, Debian's package checker, finds no error and no warning; its notes are shown.
status=0
lintian --fail-on error,warning --info "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$scratch/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian found errors or warnings"

# The changelog's newest entry, the metainfo's newest release and both manual pages are of
# the package's version.
version=$(dpkg-deb -f "$deb" Version)
doc=$root/usr/share/doc/tavrino
changelog_version=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's newest entry is $changelog_version, the package $version"
if [ "$with_window" = ON ]; then
    metainfo=$root/usr/share/metainfo/example.tavrino.Tavrino.metainfo.xml
    release=$(grep -o -m 1 '<release version="[^"]*"' "$metainfo")
    [ "$release" = "<release version=\"$version\"" ] ||
        fail "the metainfo's newest release is $release, the package $version"
fi

# Each manual page is formatted without a warning (as lintian does it, 80 columns wide),
# names its program in its whatis line, and gives its version; tavrino-cli's shows every
# option its --help names.
for program in "${programs[@]}"; do
    page=$root/usr/share/man/man1/$program.1.gz
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$scratch/man.log") ||
        fail "man $page"
    [ ! -s "$scratch/man.log" ] || fail "$program.1 has formatting warnings: $(cat "$scratch/man.log")"
    lexgrog "$page" | grep -q "\"$program - " || fail "$program.1 has no whatis line: $(lexgrog "$page")"
    grep -qF "$program $version" <<<"$text" || fail "$program.1 is not of version $version"
done
cli_page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$root/usr/share/man/man1/tavrino-cli.1.gz")
for option in $("$built_cli" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$cli_page" || fail "tavrino-cli.1 lacks $option"
done

# Both programs print the package's version.
[ "$("$root/usr/bin/tavrino-cli" --version)" = "tavrino-cli $version" ] ||
    fail "tavrino-cli --version does not print $version"
if [ "$with_window" = ON ]; then
    [ "$("$root/usr/bin/tavrino" --version)" = "tavrino $version" ] ||
        fail "tavrino --version does not print $version"
fi
# A version that cannot be written ends with status 3, as results that cannot be written do.
for program in "${programs[@]}"; do
    status=0
    "$root/usr/bin/$program" --version >/dev/full 2>/dev/null || status=$?
    [ "$status" = 3 ] || fail "$program --version to a full disk ended with status $status"
done

# The command-line tool runs from the unpacked root and answers as the built one does.
line='{"Edit1":"195","ComboBox1":"65","ComboBox3":"15","Edit2":"205","ComboBox2":"55","ComboBox4":"16","Edit8":"100","Edit13":"1000","Edit5":"40"}'
output=$("$root/usr/bin/tavrino-cli" --batch --decimal-separator . <<<"$line") ||
    fail "tavrino-cli --batch ended with status $?"
echo "tavrino-cli --batch: $output"
built_output=$("$built_cli" --batch --decimal-separator . <<<"$line")
[ "$output" = "$built_output" ] || fail "the built tavrino-cli printed $built_output"
grep -q '"Edit7"' <<<"$output" || fail "no fuel economy in the output"

if [ "$with_window" = ON ]; then
    missing=$(ldd "$root/usr/bin/tavrino" | grep 'not found' || true)
    [ -z "$missing" ] || fail "tavrino lacks libraries: $missing"
    # The window starts and stays up until it is stopped.
    status=0
    QT_QPA_PLATFORM=offscreen timeout 2 "$root/usr/bin/tavrino" >"$scratch/tavrino.log" 2>&1 || status=$?
    [ "$status" -eq 124 ] || { cat "$scratch/tavrino.log"; fail "tavrino ended with status $status"; }
    if command -v appstreamcli >/dev/null; then
        appstreamcli validate-tree --no-net --strict --override=cid-maybe-not-rdns=pedantic "$root" ||
            fail "appstreamcli validate-tree"
    fi
fi
echo "package OK"
