#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Builds Qt for 64-bit Windows from Debian's own qt6-base source (the version the Linux build
# uses), with MinGW-w64 and the host's Qt tools, and prints the install prefix. Only what the
# program and its tests use is built: Core, Gui, Widgets, Test, the windows, offscreen and
# minimal platform plugins and the vista style. The result is kept outside the tree, keyed by
# Qt's version and this script's (and the toolchain file's) contents, so a second run is free.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
key="$(cat "${BASH_SOURCE[0]}" "$toolchain" | sha256sum | cut -c1-16)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/colour-bands/qt-windows"
prefix="$cache/${qt_version//[^A-Za-z0-9.+-]/_}-$key"
if [[ -e "$prefix/.complete" ]]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-$key"
rm -rf "$work"
mkdir -p "$work"/apt/{lists/partial,cache/archives/partial,sources.list.d} "$work/src"
# A failed step names itself and shows the end of its log; the work folder stays for a look.
step=""
trap 'echo "windows-qt: $step failed; the end of $work/$step.log:" >&2; tail -n 40 "$work/$step.log" >&2' ERR

# deb-src lines for the machine's own Debian archives: the URIs, suites and components of its
# deb entries, in either of apt's two formats. The machine's apt configuration is read, never
# changed; everything apt writes goes under $work.
{
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -r "$f" ]] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -r "$f" ]] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && uris != "")
                    for (i = split(uris, u, " "); i > 0; i--)
                        for (j = split(suites, s, " "); j > 0; j--)
                            printf "deb-src %s%s %s %s\n", opts, u[i], s[j], comps
                types = uris = suites = comps = opts = ""
            }
            /^[[:space:]]*#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ +/, "") }
            key == "types" { types = $0 }
            key == "uris" { uris = $0 }
            key == "suites" { suites = $0 }
            key == "components" { comps = $0 }
            key == "signed-by" { opts = "[signed-by=" $0 "] " }
            END { flush() }' "$f"
    done
} >"$work/apt/sources.list"
if ! [[ -s "$work/apt/sources.list" ]]; then
    echo "windows-qt: no deb entries in the machine's apt sources" >&2
    exit 1
fi

apt_opts=(
    -o Dir::Etc::sourcelist="$work/apt/sources.list"
    -o Dir::Etc::sourceparts="$work/apt/sources.list.d"
    -o Dir::State::Lists="$work/apt/lists"
    -o Dir::Cache="$work/apt/cache"
    -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
    -o APT::Sandbox::User="$(id -un)"
)
# An archive without sources (a third-party repository) makes update fail for its lines only;
# the source download below says whether Debian's was found.
step=fetch
apt-get "${apt_opts[@]}" -qq update >"$work/$step.log" 2>&1 || true
cd "$work/src"
apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$qt_version" >>"$work/$step.log" 2>&1 ||
    apt-get "${apt_opts[@]}" -qq source --download-only qt6-base >>"$work/$step.log" 2>&1
# Debian's patches are applied as the package builds them (a warning about one that patches
# an SQL driver, which is not built here, goes to the log).
dpkg-source --no-check -x qt6-base_*.dsc qtbase >>"$work/$step.log" 2>&1

step=configure

cmake -S "$work/src/qtbase" -B "$work/build" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_BY_DEFAULT=OFF -DQT_WILL_BUILD_TOOLS=OFF \
    -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_opengl=OFF -DFEATURE_direct2d=OFF \
    -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF -DFEATURE_testlib=ON \
    -DFEATURE_vulkan=OFF -DFEATURE_imageformatplugin=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    -DFEATURE_icu=OFF \
    -DFEATURE_qmake=OFF -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF \
    >"$work/$step.log" 2>&1
step=build
cmake --build "$work/build" ${QT_WINDOWS_JOBS:+-j "$QT_WINDOWS_JOBS"} >"$work/$step.log" 2>&1
step=install
cmake --install "$work/build" >"$work/$step.log" 2>&1
trap - ERR
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
