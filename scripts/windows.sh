#!/usr/bin/env bash
# Builds the program for 64-bit Windows: Qt for Windows (built once, then found in the
# cache, scripts/windows-qt.sh), the program and its tests, the portable folder as a zip and
# the installer, into build/windows/:
#   colour-bands-<version>-windows.zip   unpack anywhere, run colour-bands.exe
#   colour-bands-<version>-setup.exe     installs for the current user (/S: silently)
# Run the tests afterwards with: ctest --test-dir build/windows/build -L windows
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$top"
source scripts/source-date-epoch.sh

qt="$(bash scripts/windows-qt.sh)"
out="$top/build/windows"
build="$out/build"
# A build made against another Qt keeps that Qt's paths in its cache: start it afresh.
if [[ -e "$build/CMakeCache.txt" ]] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" "$build/CMakeCache.txt"; then
    rm -rf "$build"
fi
mkdir -p "$out"

cmake -S "$top" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCOLOUR_BANDS_BENCH=OFF >/dev/null
cmake --build "$build"

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
stage="$out/stage/colour-bands"
rm -rf "$out/stage"
mkdir -p "$stage/plugins/platforms" "$stage/plugins/styles"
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
find "$stage" -name '*.dll' -o -name '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Same bytes from the same commit: every file carries SOURCE_DATE_EPOCH, listed in a fixed order.
find "$out/stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
zip_file="$out/colour-bands-$version-windows.zip"
rm -f "$zip_file"
(cd "$out/stage" && find colour-bands -type f | LC_ALL=C sort |
    TZ=UTC zip -q -X -D -9 "$zip_file" -@)

# The uninstaller removes exactly the files the installer put down, deepest folders last.
filelist="$out/stage/files.nsh"
(cd "$stage" && {
    find . -type f | LC_ALL=C sort | sed 's|^\./||; s|/|\\|g; s|.*|  Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | LC_ALL=C sort -r | sed 's|^\./||; s|/|\\|g; s|.*|  RMDir "$INSTDIR\\&"|'
}) >"$filelist"
setup="$out/colour-bands-$version-setup.exe"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILELIST="$filelist" \
    -DOUTFILE="$setup" "$top/packaging/windows/installer.nsi"

ls -l "$zip_file" "$setup"
