# Included by the cross toolchain files. Qt's build tools (moc, uic, rcc) run
# on the build machine: they come from the build machine's Qt (Debian's), of
# the same version as the target's.
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt, whose tools run in the build")
endif()
if(NOT DEFINED QT_HOST_PATH_CMAKE_DIR AND EXISTS /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake
        CACHE PATH "CMake packages of the build machine's Qt")
endif()
