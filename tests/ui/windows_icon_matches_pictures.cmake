# The Windows program's icon (ui/pictures/velmora.ico) must hold exactly the
# pictures the Linux desktop shows, one entry per size, so that neither is
# changed without the other (ui/pictures/make_windows_icon.py packs them).
# Variables: PICTURES (the folder of the pictures).
file(READ "${PICTURES}/velmora.ico" icon HEX)
string(SUBSTRING "${icon}" 8 4 count) # little-endian 16-bit count after 4 bytes
if(NOT count STREQUAL "0600")
    message(FATAL_ERROR "velmora.ico holds ${count} (hex, little-endian) entries, not 6")
endif()
foreach(size 16 32 48 64 128 256)
    file(READ "${PICTURES}/velmora-${size}.png" picture HEX)
    string(FIND "${icon}" "${picture}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "velmora.ico lacks velmora-${size}.png as it is now: "
                            "run ui/pictures/make_windows_icon.py")
    endif()
endforeach()
