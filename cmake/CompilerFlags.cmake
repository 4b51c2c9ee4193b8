# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Colour Bands developers
# Warnings and the distribution's hardening flags, as one interface target that every target
# of the project links (link_libraries below: the targets made after this file is included).
# Warnings become errors through CMAKE_COMPILE_WARNING_AS_ERROR, which the presets set.

# Position-independent code for every target, and executables linked as PIE where the
# toolchain can (CMake adds -pie itself once this is checked).
# Windows programs are relocatable (ASLR) without it: MinGW's linker marks them so itself.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
if(NOT MINGW)
  include(CheckPIESupported)
  check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
  if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
    message(WARNING "The linker cannot make position-independent executables: ${pie_output}")
  endif()
endif()

add_library(colour_bands_flags INTERFACE)
target_compile_options(colour_bands_flags INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor -Wold-style-cast
    -Woverloaded-virtual)

# Same hardening as Debian's dpkg-buildflags: format checks, stack protector, fortify,
# control-flow protection where the target has it, full RELRO (PIE above). Only where the
# caller brings no hardening of its own: a distribution's build flags (a Debian package
# build passes dpkg-buildflags' in CXXFLAGS and LDFLAGS) would otherwise be given twice, and
# fight once the distribution moves on (a higher _FORTIFY_SOURCE level).
if("${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-fstack-protector|-D_FORTIFY_SOURCE")
  set(colour_bands_hardening_default OFF)
else()
  set(colour_bands_hardening_default ON)
endif()
option(COLOUR_BANDS_HARDENING "Add the project's hardening flags (off by default when the \
caller's CMAKE_CXX_FLAGS carry their own)" ${colour_bands_hardening_default})
target_compile_options(colour_bands_flags INTERFACE -Wformat -Werror=format-security)
if(COLOUR_BANDS_HARDENING)
  include(CheckCXXCompilerFlag)
  check_cxx_compiler_flag(-fcf-protection COLOUR_BANDS_HAVE_CF_PROTECTION)
  target_compile_options(colour_bands_flags INTERFACE
      -fstack-protector-strong
      $<$<BOOL:${COLOUR_BANDS_HAVE_CF_PROTECTION}>:-fcf-protection>
      $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
  # Not for Windows: MinGW's GCC 12 crashes on -fstack-clash-protection (Windows probes the
  # stack itself), and RELRO is a property of ELF files, not of PE ones.
  # There the checks of the stack protector and of fortify come from libssp, which MinGW's
  # GCC links only when the flag is given to the link as well.
  if(MINGW)
    target_link_options(colour_bands_flags INTERFACE -fstack-protector-strong)
  else()
    target_compile_options(colour_bands_flags INTERFACE -fstack-clash-protection)
    target_link_options(colour_bands_flags INTERFACE -Wl,-z,relro -Wl,-z,now)
  endif()
else()
  message(STATUS "Hardening flags: the caller's (${CMAKE_CXX_FLAGS} ${CMAKE_EXE_LINKER_FLAGS})")
endif()

# Relative relocations packed into a bitmap (DT_RELR, glibc 2.36 and binutils 2.38 on): the
# program's image is mapped in whole, and its 532 pointers into itself otherwise take 12 KiB
# of relocation records. ELF only; left out where the linker lacks it.
if(NOT MINGW)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs COLOUR_BANDS_HAVE_PACKED_RELOCS)
  if(COLOUR_BANDS_HAVE_PACKED_RELOCS)
    target_link_options(colour_bands_flags INTERFACE -Wl,-z,pack-relative-relocs)
  endif()
endif()

if(COLOUR_BANDS_SANITIZE)
  target_compile_options(colour_bands_flags INTERFACE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(colour_bands_flags INTERFACE -fsanitize=address,undefined)
endif()

# Coverage for libFuzzer in every target; only the fuzzer itself links libFuzzer's main.
if(COLOUR_BANDS_FUZZ)
  target_compile_options(colour_bands_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

link_libraries(colour_bands_flags)
