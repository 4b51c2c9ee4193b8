# Warnings and the distribution's hardening flags for every target of the project. Warnings
# become errors through CMAKE_COMPILE_WARNING_AS_ERROR, which the presets set.

# Position-independent code for every target, and executables linked as PIE where the
# toolchain can (CMake adds -pie itself once this is checked).
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(OUTPUT_VARIABLE pie_output LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot make position-independent executables: ${pie_output}")
endif()

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
                    -Wold-style-cast -Woverloaded-virtual)

# Same hardening as Debian's dpkg-buildflags: format checks, stack protector, fortify,
# full RELRO (PIE above).
add_compile_options(-Wformat -Werror=format-security)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
add_link_options(-Wl,-z,relro -Wl,-z,now)

if(COLOUR_BANDS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
