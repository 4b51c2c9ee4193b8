#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Makes the portable zip and the installer from a Windows build (scripts/windows.sh runs it):
#   windows-package.sh QT_PREFIX BUILD_DIR OUT_DIR
# The folder the program runs from is put together in OUT_DIR/stage/colour-bands, with the
# licences of everything it ships, then zipped and wrapped by NSIS. Every path may hold
# spaces; the zip and the installer are the same bytes whatever the caller's umask.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
qt="$1"
build="$2"
out="$3"
source "$top/scripts/source-date-epoch.sh"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
product="$build/product.nsh"
display_name="$(sed -n 's/^!define DISPLAY_NAME "\(.*\)"$/\1/p' "$product")"
stage="$out/stage/colour-bands"
rm -rf "$out/stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles" "$stage/licenses"
cp "$build/app/colour-bands.exe" "$stage/"
cp "$build/app/colour-bands.ico" "$out/stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/plugins/styles/"
# Qt's Russian texts are inside the program file (a Qt resource): no translations folder.
printf '[Paths]\nPrefix=.\nPlugins=plugins\n' >"$stage/qt.conf"

# The DLLs the program and its plugins import, followed to the end: those of Qt and of the
# compiler's runtime are shipped; those Windows has itself (wine has its own copy of each)
# are not; any other is an error, not a program that fails to start on the user's machine.
dll_dirs=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
          /usr/x86_64-w64-mingw32/lib)
declare -A system_dll=()
for dll in /usr/lib/x86_64-linux-gnu/wine/x86_64-windows/*.dll; do
    name="${dll##*/}"
    system_dll[${name,,}]=1
done
queue=("$stage/colour-bands.exe" "$stage"/plugins/*/*.dll)
declare -A seen=()
while ((${#queue[@]})); do
    file="${queue[0]}"
    queue=("${queue[@]:1}")
    while read -r dll; do
        key="${dll,,}"
        [[ -n "${seen[$key]:-}" ]] && continue
        seen[$key]=1
        found=
        for dir in "${dll_dirs[@]}"; do
            if [[ -e "$dir/$dll" ]]; then found="$dir/$dll"; break; fi
        done
        if [[ -n "$found" ]]; then
            cp "$found" "$stage/"
            queue+=("$stage/$dll")
        elif [[ -z "${system_dll[$key]:-}" && "$key" != api-ms-win-* ]]; then
            echo "windows: $file needs $dll, found neither in Qt, the compiler's runtime nor Windows" >&2
            exit 1
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

# Without the symbols (the DLLs of the compiler's runtime carry their debugging data).
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The licences, taken from the machine's own packages of what is shipped: the program's
# beside it, the others in licenses\ with a README.txt that says which file is under which
# and where its source is. Windows' editors want CR LF, and a BOM before UTF-8.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
binary_version() { dpkg-query -W -f='${Version}' "$1"; }
licenses="$stage/licenses"
cp "$top/LICENSE" "$stage/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$licenses/LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$licenses/GPL-3.txt"
cp /usr/share/doc/libqt6core6/copyright "$licenses/Qt-copyright.txt"
cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$licenses/mingw-w64-copyright.txt"
sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/requirements of the license of GCC\.$/p' \
    /usr/share/doc/gcc-mingw-w64-base/copyright >"$licenses/GCC-exception-3.1.txt"
if ! grep -q 'No Weakening of GCC Copyleft' "$licenses/GCC-exception-3.1.txt"; then
    echo "windows: no GCC Runtime Library Exception in gcc-mingw-w64-base's copyright" >&2
    exit 1
fi
python3 "$top/packaging/windows/copyright_notice.py" \
    /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-libraries/winpthreads/ \
    --except mingw-w64-libraries/winpthreads/tests_pthread/ >"$licenses/winpthreads.txt"
sed -e "s|@DISPLAY_NAME@|$display_name|g; s|@VERSION@|$version|g" \
    -e "s|@QT_VERSION@|$(source_version qt6-base-dev)|g" \
    -e "s|@GCC_SOURCE_VERSION@|$(source_version gcc-mingw-w64-x86-64-posix-runtime)|g" \
    -e "s|@GCC_VERSION@|$(binary_version gcc-mingw-w64-x86-64-posix-runtime)|g" \
    -e "s|@MINGW_VERSION@|$(source_version mingw-w64-x86-64-dev)|g" \
    "$top/packaging/windows/licenses-README.txt.in" >"$licenses/README.txt"
find "$stage" -name '*.txt' -exec sed -i 's/\r*$/\r/' {} +
for text in "$stage"/*.txt "$licenses"/*.txt; do
    if LC_ALL=C grep -q '[^[:print:][:space:]]' "$text"; then
        sed -i '1s/^/\xEF\xBB\xBF/' "$text"
    fi
done

# Same bytes from the same commit: every file carries SOURCE_DATE_EPOCH and the same
# permissions (the zip keeps Unix modes, which the umask would change), listed in a fixed
# order.
find "$out/stage" -type d -exec chmod 755 {} +
find "$out/stage" -type f -exec chmod 644 {} +
find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file="$out/colour-bands-$version-windows.zip"
rm -f "$zip_file"
(cd "$out/stage" && find colour-bands -type f | LC_ALL=C sort |
    TZ=UTC zip -q -X -D -9 "$zip_file" -@)

setup="$out/colour-bands-$version-setup.exe"
bash "$top/scripts/windows-installer.sh" "$stage" "$product" "$setup"
chmod 644 "$zip_file" "$setup"

ls -l "$zip_file" "$setup"
