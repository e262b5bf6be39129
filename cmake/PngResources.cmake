# Where Qt has no SVG support (the Windows build), each resource file is
# rebuilt with PNGs rendered from its SVGs by rsvg-convert. The PNGs keep the
# SVG names as their aliases, so the code asks for the same resource paths and
# Qt's image reader recognises them as PNG by their contents.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(horalis_png_resources out_var)
  set(generated)
  foreach(qrc ${ARGN})
    get_filename_component(qrc_dir ${qrc} DIRECTORY)
    get_filename_component(qrc_name ${qrc} NAME)
    get_filename_component(qrc_base ${qrc} NAME_WE)
    set(png_dir ${CMAKE_CURRENT_BINARY_DIR}/png-resources)
    file(READ ${qrc} text)
    # About pictures are shown large; toolbar and list icons small.
    if(qrc_base STREQUAL "about")
      set(width 256)
    else()
      set(width 64)
    endif()
    string(REGEX MATCHALL "<file[^>]*>[^<]+</file>" entries "${text}")
    foreach(entry ${entries})
      string(REGEX REPLACE "<file[^>]*>([^<]+)</file>" "\\1" file "${entry}")
      if(file MATCHES "\\.svg$")
        string(REGEX REPLACE "\\.svg$" ".png" png "${file}")
        get_filename_component(png_sub ${png_dir}/${png} DIRECTORY)
        add_custom_command(OUTPUT ${png_dir}/${png}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${png_sub}
          COMMAND ${RSVG_CONVERT} --width ${width} --keep-aspect-ratio --output ${png_dir}/${png} ${qrc_dir}/${file}
          DEPENDS ${qrc_dir}/${file} VERBATIM)
        # An entry without an alias gets one, its SVG name.
        if(NOT entry MATCHES "alias=")
          string(REPLACE "<file>" "<file alias=\"${file}\">" entry "${entry}")
        endif()
        string(REPLACE ">${file}<" ">${png}<" new_entry "${entry}")
        string(REPLACE "${entry}" "${new_entry}" text "${text}")
      endif()
    endforeach()
    file(WRITE ${png_dir}/${qrc_name}.in "${text}")
    configure_file(${png_dir}/${qrc_name}.in ${png_dir}/${qrc_name} COPYONLY)
    list(APPEND generated ${png_dir}/${qrc_name})
  endforeach()
  qt6_add_resources(sources ${generated})
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
