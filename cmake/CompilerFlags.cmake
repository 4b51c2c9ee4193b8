# Warnings and the distribution's hardening flags for every target of the project.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wnon-virtual-dtor
                    -Wold-style-cast -Woverloaded-virtual)
if(COLOUR_BANDS_WERROR)
  add_compile_options(-Werror)
endif()

# Same hardening as Debian's dpkg-buildflags: format checks, stack protector, fortify, PIE,
# full RELRO.
add_compile_options(-Wformat -Werror=format-security)
add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection)
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
add_link_options(-pie -Wl,-z,relro -Wl,-z,now)

if(COLOUR_BANDS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
