# The browser build's page: the program as index.html/.js/.wasm plus index.data, which holds the
# content folder and the fonts cut down to the twelve languages, in ${CMAKE_BINARY_DIR}/site.
# Every file there also gets a .gz twin for servers that send it compressed (scripts/serve-web).
set(site_dir "${CMAKE_BINARY_DIR}/site")
set(web_dir "${CMAKE_SOURCE_DIR}/src/engine/app/web")
set(texts "${CMAKE_SOURCE_DIR}/content/localization/texts.csv")
set(fonts_dir "${CMAKE_BINARY_DIR}/fonts")

add_custom_command(
  OUTPUT "${fonts_dir}/stamp"
  COMMAND "${CMAKE_SOURCE_DIR}/scripts/subset-web-fonts" "${texts}" "${fonts_dir}"
  COMMAND ${CMAKE_COMMAND} -E touch "${fonts_dir}/stamp"
  DEPENDS "${texts}" "${CMAKE_SOURCE_DIR}/scripts/subset-web-fonts"
  COMMENT "Cutting the fonts down to the twelve languages"
  VERBATIM)
add_custom_target(web_fonts DEPENDS "${fonts_dir}/stamp")
add_dependencies(duskveil web_fonts)

file(GLOB_RECURSE content_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/content/*")
set_target_properties(duskveil PROPERTIES
  OUTPUT_NAME index
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY "${site_dir}"
  LINK_DEPENDS "${web_dir}/shell.html;${web_dir}/pre.js;${fonts_dir}/stamp;${content_files}")
target_link_options(duskveil PRIVATE
  "--shell-file=${web_dir}/shell.html"
  "--pre-js=${web_dir}/pre.js"
  # The game finds content/ in the working folder (/) and the fonts where Debian puts them.
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${fonts_dir}/truetype@/usr/share/fonts/truetype"
  "SHELL:--preload-file ${fonts_dir}/opentype@/usr/share/fonts/opentype"
  "SHELL:--exclude-file *.md"
  -lidbfs.js
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  # Debian's emscripten comes without the HTML minifier; the page is small anyway.
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=ccall)

add_custom_command(TARGET duskveil POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy "${web_dir}/manifest.webmanifest" "${site_dir}/manifest.webmanifest"
  COMMAND gzip -9 -k -f index.html index.js index.wasm index.data manifest.webmanifest
  WORKING_DIRECTORY "${site_dir}"
  VERBATIM)
