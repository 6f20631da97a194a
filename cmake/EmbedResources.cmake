# Writes a C++ file holding the given files as byte arrays behind Resources::Get.
# Called in script mode: -DOUTPUT=<file.cpp> -DINPUTS=<name=path;...>
set(arrays "")
set(lookups "")
set(index 0)
foreach(entry IN LISTS INPUTS)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND arrays "const std::uint8_t r${index}[] = {${bytes}};\n")
  string(APPEND lookups "    if (name == \"${name}\") return {r${index}, sizeof r${index}};\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// Generated from resources/ at build time.
#include \"core/Resources.h\"

namespace {
${arrays}}

namespace Resources {
std::span<const std::uint8_t> Get(std::string_view name) {
${lookups}    return {};
}
}
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
