# Windows programs and libraries with Qt, built on Debian with MinGW-w64. Qt's DLLs use the
# compiler's runtime DLLs (libstdc++, libgcc_s, libwinpthread), so the program does too rather
# than link a second copy of the C++ runtime in statically. The folder Qt for Windows is
# installed in comes through the environment variable LUMO_QT_PREFIX, which also reaches the
# compiler checks CMake runs in projects of their own.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
set(CMAKE_EXE_LINKER_FLAGS_INIT "")

if(DEFINED ENV{LUMO_QT_PREFIX})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{LUMO_QT_PREFIX})
endif()
