# The programs look for the game's content and fonts in ../share, relative to themselves.
set(share ${CMAKE_BINARY_DIR}/share)
file(MAKE_DIRECTORY ${share}/fonts)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content ${share}/content SYMBOLIC)

foreach(font Inter-Bold.otf Inter-ExtraBold.otf Vollkorn-Bold.ttf)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts PATH_SUFFIXES opentype/inter truetype/vollkorn REQUIRED)
    configure_file(${FONT_${font}} ${share}/fonts/${font} COPYONLY)
endforeach()
