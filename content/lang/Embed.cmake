# Writes the language files into a C++ source, so the game carries its texts without
# reading its install folder. Run by the content build with OUT and FILES set.
set(body "")
foreach(f ${FILES})
  get_filename_component(name ${f} NAME_WE)
  file(READ ${f} hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND body "      {\"${name}\", std::string_view(\"${escaped}\", ${size})},\n")
endforeach()
file(WRITE ${OUT} "// Generated from content/lang/*.xml by content/lang/Embed.cmake.\n"
  "#include \"content/lang/LanguageFiles.h\"\n\n"
  "namespace content {\n\n"
  "const std::vector<LanguageFileSource>& BuiltInLanguageFiles() {\n"
  "  static const std::vector<LanguageFileSource> files = {\n${body}  };\n"
  "  return files;\n}\n\n}  // namespace content\n")
