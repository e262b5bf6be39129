# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_mingw}-windres)
set(CMAKE_AR /usr/bin/${_mingw}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB /usr/bin/${_mingw}-ranlib CACHE FILEPATH "")

# Libraries and Qt cross-built into the cache (tools/windows/build-qt and
# build-deps, given as a list in HORALIS_WINDOWS_PREFIXES) are searched beside
# the toolchain's own root; host programs (moc, rcc, rsvg-convert) stay host
# ones, and pkg-config sees only the cross-built libraries.
if(NOT HORALIS_WINDOWS_PREFIXES AND DEFINED ENV{HORALIS_WINDOWS_PREFIXES})
  set(HORALIS_WINDOWS_PREFIXES "$ENV{HORALIS_WINDOWS_PREFIXES}")
endif()
set(HORALIS_WINDOWS_PREFIXES "${HORALIS_WINDOWS_PREFIXES}" CACHE STRING "Cross-built Qt and libraries")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HORALIS_WINDOWS_PREFIXES)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_mingw} ${HORALIS_WINDOWS_PREFIXES})
list(APPEND CMAKE_PREFIX_PATH ${HORALIS_WINDOWS_PREFIXES})
set(_pc "")
foreach(_p ${HORALIS_WINDOWS_PREFIXES})
  string(APPEND _pc "${_p}/lib/pkgconfig:")
endforeach()
set(ENV{PKG_CONFIG_LIBDIR} "${_pc}")
unset(ENV{PKG_CONFIG_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
