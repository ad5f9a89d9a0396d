#!/usr/bin/env bash
# Builds the Debian package from a built tree into a scratch directory, unpacks it into a
# scratch root and checks its files, its dependencies and that its programs run from there.
# Usage: debian_package_test.sh BUILD_DIR SCRATCH_DIR WITH_WINDOW(ON|OFF) BUILT_CLI
set -euo pipefail
build_dir=$1 scratch=$2 with_window=$3 built_cli=$4

for tool in cpack dpkg-deb dpkg-shlibdeps file; do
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
    ./usr/share/doc/tavrino/copyright)
if [ "$with_window" = ON ]; then
    expected+=(
        ./usr/bin/tavrino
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
    needed+=(libqt6widgets6 libqt6gui6 libqt6core6 fonts-ipafont-gothic)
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

# Both programs print the package's version.
version=$(dpkg-deb -f "$deb" Version)
[ "$("$root/usr/bin/tavrino-cli" --version)" = "tavrino-cli $version" ] ||
    fail "tavrino-cli --version does not print $version"
if [ "$with_window" = ON ]; then
    [ "$("$root/usr/bin/tavrino" --version)" = "tavrino $version" ] ||
        fail "tavrino --version does not print $version"
fi
# A version that cannot be written ends with status 3, as results that cannot be written do.
programs=(tavrino-cli)
[ "$with_window" = ON ] && programs+=(tavrino)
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
