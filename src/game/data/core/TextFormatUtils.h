#pragma once
// Analytics names are made from class names: "BuildableConstructed" gives "buildable_constructed".
#include <string>
#include <string_view>

namespace airport {

class TextFormatUtils {
public:
    // A text of under two characters is given back as it is.
    static std::string ToSnakeCase(std::string_view text);
};

}  // namespace airport
