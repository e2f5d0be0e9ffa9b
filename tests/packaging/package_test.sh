#!/usr/bin/env bash
# The Debian package made from a build: its files and fields, lintian (no error, where lintian is installed),
# and, unpacked into a scratch root, the installed program, manual page and completion at work: --version, the
# page rendered without a warning, the completion checks, and a piped hero session whose screen and sheet
# equal, byte for byte, those of the program in the build. And cmake --install under a prefix puts the same
# files there.
#   usage: package_test.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR
# The package is left in OUTPUT_DIR. With KORVESSAN_REQUIRE_LINTIAN=1 a missing lintian is a failure.
set -euo pipefail

source_dir=$(realpath "$1")
build_dir=$(realpath "$2")
mkdir -p "$3"
output_dir=$(realpath "$3")

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
deb=$output_dir/korvessan_${version}_$(dpkg --print-architecture).deb
rm -f "$deb"
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$output_dir" >"$output_dir/cpack.log" 2>&1 ||
    { cat "$output_dir/cpack.log"; echo "FAIL: cpack could not make the package"; exit 1; }
[[ -f $deb ]] || { echo "FAIL: cpack made no $deb"; exit 1; }

# The program, the compressed manual page and the completion in their places.
contents=$(dpkg-deb --contents "$deb" | awk '{ print $1, $NF }')
for wanted in '-rwxr-xr-x ./usr/games/korvessan' \
              '-rw-r--r-- ./usr/share/man/man1/korvessan.1.gz' \
              '-rw-r--r-- ./usr/share/bash-completion/completions/korvessan' \
              '-rw-r--r-- ./usr/share/doc/korvessan/copyright' \
              '-rw-r--r-- ./usr/share/doc/korvessan/changelog.gz'; do
    grep -qxF -- "$wanted" <<<"$contents" || fail "the package lacks \"$wanted\""
done

# The control fields.
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == korvessan ]] || fail "Package is \"$(field Package)\""
[[ $(field Version) == "$version" ]] || fail "Version is \"$(field Version)\", the project $version"
[[ $(field Section) == games ]] || fail "Section is \"$(field Section)\""
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is \"$(field Maintainer)\""
description=$(field Description)
summary=$(head -n 1 <<<"$description")
[[ -n $summary && ${#summary} -le 80 ]] || fail "the short description is \"$summary\""
(($(wc -l <<<"$description") > 3)) || fail "the long description is missing"
# The dependencies dpkg-shlibdeps worked out: none for a static program, libc among them otherwise.
if file -L "$build_dir/korvessan" | grep -q 'static-pie linked\|statically linked'; then
    [[ -z $(field Depends) ]] || fail "the static program depends on \"$(field Depends)\""
else
    [[ $(field Depends) == *libc6* ]] || fail "the program depends on \"$(field Depends)\", not libc6"
fi

if command -v lintian >/dev/null; then
    report=$(lintian --fail-on error "$deb" 2>&1) || fail "lintian reports an error"
    grep -v 'running with root privileges' <<<"$report" || true
elif [[ ${KORVESSAN_REQUIRE_LINTIAN:-} == 1 ]]; then
    fail "lintian is not installed"
else
    echo "lintian is not installed: not run"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korvessan-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"
installed=$scratch/root/usr
program=$installed/games/korvessan

# The version in the manual page's title and at the head of the changelog is the package's.
zcat "$installed/share/doc/korvessan/changelog.gz" | head -n 1 | grep -q "^korvessan ($version) " ||
    fail "the changelog does not start with version $version"
zcat "$installed/share/man/man1/korvessan.1.gz" | grep -q "^\.TH KORVESSAN 1 [^ ]* \"korvessan $version\" " ||
    fail "the manual page's title does not name version $version"

shown=$("$program" --version)
[[ $shown == "korvessan $version" ]] || fail "the installed program says \"$shown\", the package $version"

zcat "$installed/share/man/man1/korvessan.1.gz" >"$scratch/korvessan.1"
page_report=$(groff -man -ww -z "$scratch/korvessan.1" 2>&1)
[[ -z $page_report ]] || fail "groff on the installed manual page: $page_report"
if command -v man >/dev/null; then
    page_report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$installed/share/man/man1/korvessan.1.gz" 2>&1 >/dev/null)
    [[ -z $page_report ]] || fail "man -l on the installed manual page: $page_report"
fi

bash "$source_dir/tests/packaging/completion_test.sh" "$installed/share/bash-completion/completions/korvessan" \
    "$program" "$scratch/korvessan.1" || fail "the installed completion"

# cmake --install under a prefix of its own: the same files, but the program in bin and no lintian overrides.
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
installed_files=$(cd "$scratch/prefix" && find . -type f | LC_ALL=C sort | paste -sd' ')
packaged_files=$(cd "$scratch/root/usr" && find . -type f ! -path ./share/lintian/\* | sed 's|^./games/|./bin/|' |
                     LC_ALL=C sort | paste -sd' ')
[[ $installed_files == "$packaged_files" ]] ||
    fail "cmake --install puts [$installed_files] under the prefix, the package [$packaged_files]"
[[ $("$scratch/prefix/bin/korvessan" --version) == "korvessan $version" ]] ||
    fail "the program installed by cmake --install does not run"

# One piped hero session, by the installed program and by the one in the build.
hero=$source_dir/tests/data/typical_hero.txt
for who in installed built; do
    mkdir "$scratch/$who"
    exe=$program
    [[ $who == built ]] && exe=$build_dir/korvessan
    (cd "$scratch/$who" && "$exe" --seed 1 <"$hero" >screen.out) || fail "the $who program's session failed"
done
grep -q 'Ash Varga now resides in file AshVarg.txt.' "$scratch/installed/screen.out" ||
    fail "the installed program did not say where the typical hero's sheet is"
grep -q 'HAPPY ADVENTURING!' "$scratch/installed/AshVarg.txt" || fail "the installed program wrote no whole sheet"
diff -r "$scratch/built" "$scratch/installed" >/dev/null ||
    fail "the installed program's session differs from the build's: $(diff -rq "$scratch/built" "$scratch/installed")"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "$deb: all checks passed"
