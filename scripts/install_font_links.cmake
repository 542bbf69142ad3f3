# Run at install time: links the installed fonts folder's faces to the fonts package's
# files instead of carrying copies. Relative where both lie under one top-level folder
# (/usr), as Debian asks of such links; absolute otherwise (a prefix such as /opt/tarvex).
set(folder "${CMAKE_INSTALL_PREFIX}/${TARVEX_FONT_FOLDER}")
file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
string(REGEX MATCH "^/[^/]*" top "${folder}")
foreach(font ${TARVEX_FONTS})
    set(target "${TARVEX_LIBERATION_DIR}/${font}")
    string(REGEX MATCH "^/[^/]*" targetTop "${target}")
    if(top STREQUAL targetTop)
        file(RELATIVE_PATH target "${folder}" "${target}")
    endif()
    file(CREATE_LINK "${target}" "$ENV{DESTDIR}${folder}/${font}" SYMBOLIC)
endforeach()
