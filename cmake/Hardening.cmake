# Hardening that Debian expects of the programs it ships, on by default:
# fortified libc calls, stack protector, a position-independent executable
# and a read-only relocation table resolved at start (full RELRO).

option(ZORVANE_HARDEN "Build with fortified libc calls, stack protector, PIE and full RELRO" ON)

if(ZORVANE_HARDEN)
    include(CheckPIESupported)
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)

    # _FORTIFY_SOURCE needs the optimiser; without it glibc only warns.
    # A toolchain may predefine another level, so it is reset first.
    add_compile_options(
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
        -fstack-protector-strong -fstack-clash-protection)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
