#!/usr/bin/env bash
# Installs the build into a staging folder with `cmake --install`, then builds
# the Debian package and unpacks it into another; in both, checks that every
# file is where a Debian system expects it and that the staged programs run
# from there: --version, a console mode on a configuration, and the update
# check, which the front end hands to its helper in ../lib/quilltray/. The
# package passes Debian's own checks: lintian, and the AppStream and desktop
# file validators.
#   install-test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
# Width x height from a PNG's header: two big-endian numbers at byte 16.
png_size() {
    local b
    read -ra b <<<"$(od -An -tu1 -j16 -N8 "$1")"
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}
expect_file() { [[ -f "$1" ]] || fail "missing ${1#"$work"/}"; }

# A configuration for the console modes: one category with one item.
cat >"$work/QuillTray.cfg" <<'CFG'
[Cats]
Count=1
1=Tools

[CatTools]
Count=1
1=/usr/bin/env||Environment|||||||
CFG
export XDG_CONFIG_HOME="$work/config" # the scan folder is made here, not in the user's home
id=org.example.QuillTray
for tool in desktop-file-validate appstreamcli lintian; do
    command -v "$tool" >/dev/null || { echo "$tool missing (scripts/install-deps installs it)" >&2; exit 1; }
done

check_tree() { # ROOT: the staged /usr
    local usr=$1 version
    for f in bin/quilltray lib/quilltray/quilltray-tray lib/quilltray/quilltray-update; do
        [[ -x "$usr/$f" ]] || fail "$f is missing or not executable"
    done
    # The tray's private modules, in a folder of their own the dynamic loader never reads.
    for m in download sound editor; do
        expect_file "$usr/lib/quilltray/modules/quilltray-$m.so"
    done
    # One id names the desktop entry, the AppStream component and the icons.
    expect_file "$usr/share/applications/$id.desktop"
    expect_file "$usr/share/metainfo/$id.metainfo.xml"
    expect_file "$usr/share/icons/hicolor/scalable/apps/$id.svg"
    expect_file "$usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg"
    grep -qx "Icon=$id" "$usr/share/applications/$id.desktop" || fail "the desktop entry's icon is not $id"
    grep -q "<id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml" || fail "the AppStream id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$usr/share/metainfo/$id.metainfo.xml" ||
        fail "the AppStream file does not launch $id.desktop"
    desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate found faults"
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
        fail "appstreamcli validate found faults: $(cat "$work/appstream.log")"
    expect_file "$usr/share/doc/quilltray/copyright"
    expect_file "$usr/share/doc/quilltray/changelog.gz"
    for size in 16 22 24 32 48 64 128 256; do
        local png="$usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        expect_file "$png"
        [[ -f "$png" && "$(png_size "$png")" == "${size}x${size}" ]] || fail "$png is not ${size}x${size}"
    done
    # The data folder: the help pages and the script-format description,
    # which the staged program reads from there.
    expect_file "$usr/share/quilltray/help/index.html"
    local sections
    sections=$("$usr/bin/quilltray" --ctd "$usr/share/quilltray/QTX Files.ctd") ||
        fail "--ctd on the installed script-format description failed"
    [[ -n "$sections" ]] || fail "the installed script-format description has no sections"

    # The man page lists every option --help lists.
    local man="$usr/share/man/man1/quilltray.1.gz"
    expect_file "$man"
    if [[ -f "$man" ]]; then
        local page options
        page=$(gzip -dc "$man")
        grep -q '^\.TH QUILLTRAY 1' <<<"$page" || fail "the man page has no title line"
        options=$("$usr/bin/quilltray" --help | grep -o -- '--[a-z-]*' | sort -u)
        for option in $options; do
            grep -qF -- "$option" <<<"$page" || fail "the man page does not mention $option"
        done
    fi

    # The translations: the installed program finds them in its data folder.
    expect_file "$usr/share/quilltray/translations/quilltray_de.qm"
    expect_file "$usr/share/quilltray/translations/quilltray_fr.qm"
    local german
    german=$(LANGUAGE=de LC_ALL=de_DE.UTF-8 "$usr/bin/quilltray" --bogus 2>&1) || true # an unknown option fails
    [[ "$german" == *"unbekannte Option"* ]] || fail "the installed program does not speak German: $german"

    version=$("$usr/bin/quilltray" --version) || fail "--version failed"
    [[ "$version" =~ ^quillTray\ [0-9]+\.[0-9]+\.[0-9]+ ]] || fail "--version printed \"$version\""

    local menu
    menu=$("$usr/bin/quilltray" --config "$work/QuillTray.cfg" --print-menu) || fail "--print-menu failed"
    grep -q '"caption": *"Environment"' <<<"$menu" || fail "--print-menu did not show the item: $menu"

    # No update address is set: the helper answers so, which shows it was found.
    local out status=0
    out=$("$usr/bin/quilltray" --config "$work/QuillTray.cfg" --check-update 2>&1) || status=$?
    [[ $status -eq 1 && "$out" == *"no update address is set"* ]] ||
        fail "--check-update from the staged program gave $status: $out"
}

echo "== cmake --install"
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/destdir/usr"

echo "== Debian package"
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
    echo "dpkg-deb or dpkg-shlibdeps missing (install dpkg-dev)" >&2
    exit 1
fi
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6widgets6 libqt6network6 libzip4 libdeflate0 qt6-qpa-plugins qt6-translations-l10n libqscintilla2-qt6-l10n xdg-utils; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
dpkg-deb -x "$deb" "$work/deb"
check_tree "$work/deb/usr"

[[ "$(dpkg-deb -f "$deb" Maintainer)" == "quillTray developers <quilltray@example.org>" ]] ||
    fail "the package's maintainer is \"$(dpkg-deb -f "$deb" Maintainer)\""
version=$(dpkg-deb -f "$deb" Version)
[[ "$(gzip -dc "$work/deb/usr/share/doc/quilltray/changelog.gz" | head -1)" == "quilltray ($version) "* ]] ||
    fail "the changelog's latest entry is not version $version"
# Lintian: no error or warning. Its informational notes that stay are each
# explained in README.md (Packaging).
lintian_out=$(lintian --fail-on error,warning "$deb" 2>&1 | { grep -v 'running with root privileges' || true; }) ||
    fail "lintian: $lintian_out"
echo "$lintian_out"

if ((failures)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all installation checks passed"
