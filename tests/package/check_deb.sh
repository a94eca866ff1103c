#!/usr/bin/env bash
# Builds the Debian package in a Release build directory, unpacks it with
# dpkg-deb into a scratch folder and checks what is in it: the programs,
# which run from there, the compressed manual pages, copyright, changelog and
# README, the dependencies dpkg-shlibdeps found, and what lintian says.
#
# Usage: check_deb.sh RELEASE_BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

(cd "$build" && rm -f aufgabengenerator_*.deb && cpack -G DEB >"$work/cpack.log") || {
    cat "$work/cpack.log" >&2
    exit 1
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/aufgabengenerator_${version}_amd64.deb"
[[ -f $deb ]] || { echo "no package $deb" >&2; ls "$build"/*.deb >&2; exit 1; }
echo "package: $(basename "$deb")"

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/aufgabengenerator usr/bin/aufgabenblatt \
    usr/share/man/man1/aufgabengenerator.1.gz usr/share/man/man1/aufgabenblatt.1.gz \
    usr/share/doc/aufgabengenerator/copyright usr/share/doc/aufgabengenerator/README.md; do
    [[ -f $work/root/$file ]] || fail "not in the package: /$file"
done
for page in aufgabengenerator aufgabenblatt; do
    gzip -t "$work/root/usr/share/man/man1/$page.1.gz" || fail "$page.1.gz is no gzip file"
done

count=$(printf 'j\n-5\n5\n' | "$work/root/usr/bin/aufgabengenerator" | tee "$work/bank.txt" |
    sed -n 's/^Anzahl Aufgaben = //p')
[[ $count == 457 ]] || fail "the packaged generator counted $count exercises, not 457"
"$work/root/usr/bin/aufgabenblatt" -n 3 "$work/bank.txt" >"$work/sheet.html" ||
    fail "the packaged worksheet program failed"
grep -q '<div class="loesung">' "$work/sheet.html" || fail "the packaged worksheet is empty"

# Debian's own checker: no error and no warning.
if command -v lintian >/dev/null; then
    lintian --tag-display-limit 0 --fail-on error,warning "$deb" 2>&1 |
        grep -v 'running with root privileges' || true
    lintian --tag-display-limit 0 --fail-on error,warning "$deb" >/dev/null 2>&1 ||
        fail "lintian finds errors or warnings"
    echo "lintian: no errors or warnings"
elif [[ ${AUFGABEN_REQUIRE_LINTIAN:-0} == 1 ]]; then
    fail "lintian is not installed"
fi
[[ $(dpkg-deb -f "$deb" Maintainer) == *"<"*"@"*">" ]] || fail "the Maintainer has no address"
gzip -t "$work/root/usr/share/doc/aufgabengenerator/changelog.gz" || fail "no changelog.gz"
grep -q '^License: GPL-3+' "$work/root/usr/share/doc/aufgabengenerator/copyright" ||
    fail "the copyright file names no licence"

# The page, where the web build made one before this build.
page=$(sed -n 's/^AUFGABEN_WEB_PAGE:FILEPATH=//p' "$build/CMakeCache.txt")
packaged_page=$work/root/usr/share/aufgabengenerator/aufgabengenerator.html
if [[ -f $page ]]; then
    cmp -s "$page" "$packaged_page" || fail "the page is not in the package as it was made"
    grep -q '^Files: usr/share/aufgabengenerator/aufgabengenerator.html' \
        "$work/root/usr/share/doc/aufgabengenerator/copyright" || fail "the copyright file omits the page"
elif [[ ${AUFGABEN_REQUIRE_BROWSER:-0} == 1 ]]; then
    fail "no page was made before the package (cmake --workflow --preset web)"
fi

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libstdc++6; do
    grep -q "$library" <<<"$depends" || fail "$library missing from Depends"
done
((failures == 0))
