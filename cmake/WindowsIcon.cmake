# The program's icon in Explorer, the taskbar and the installer: an .ico made
# from the SVG at the sizes Windows asks for, linked in as a resource.
function(horalis_windows_icon target svg)
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(MAGICK_CONVERT convert)
  if(NOT MAGICK_CONVERT)
    message(WARNING "ImageMagick's convert not found: ${target}.exe has no icon")
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}-icon)
  set(pngs)
  foreach(size 16 24 32 48 64 256)
    list(APPEND pngs ${dir}/${size}.png)
    add_custom_command(OUTPUT ${dir}/${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${dir}/${size}.png ${svg}
      DEPENDS ${svg} VERBATIM)
  endforeach()
  add_custom_command(OUTPUT ${dir}/${target}.ico
    COMMAND ${MAGICK_CONVERT} ${pngs} ${dir}/${target}.ico
    DEPENDS ${pngs} VERBATIM)
  file(WRITE ${dir}/${target}.rc "1 ICON \"${dir}/${target}.ico\"\n")
  set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS ${dir}/${target}.ico)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
endfunction()
