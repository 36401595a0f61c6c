# Writes a C++ source that holds the file INPUT byte for byte, returned by the TextAsset function
# FUNCTION (declared in HEADER) under the name NAME. Run at build time, so an edit of the file rebuilds.
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE "${OUTPUT}.new"
  "// Made by the build from ${NAME}; edit that file, not this one.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace gf {\n\n"
  "namespace {\nconstexpr char bytes[] = {${bytes}};\n}\n\n"
  "TextAsset ${FUNCTION}() {\n    return {\"${NAME}\", std::string(bytes, sizeof bytes)};\n}\n\n"
  "}  // namespace gf\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
