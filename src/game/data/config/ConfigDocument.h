#pragma once
// The text of one content-pack file turned into a JSON document, refusing what the readers could
// not handle safely: a value nested deeper than kMaxNesting levels (it would make later walks of
// the document recurse that deep) and a number beyond the range of a double. Both are refused with
// the field where they sit ("limits[2]"); any other malformed text is refused for the whole file.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace airport {

class ConfigDocument {
public:
    // Objects and lists open at once; the deepest asset of the default pack uses 5.
    static constexpr int kMaxNesting = 64;

    // Throws ContentPackError naming `file`.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
};

}  // namespace airport
