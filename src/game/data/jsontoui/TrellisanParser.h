#pragma once
// Reads page documents, whole or one section at a time, and writes them whole. The text comes
// from outside: over 1 MiB, nested too deep or with an item tree deeper than 64 items, it is
// refused as "Invalid Json"; no read throws. The four sections are found by their exact names,
// the members inside them in any letter case; enumerations read from their number or name.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/jsontoui/TrellisanJson.h"

namespace jsontoui {

// A read's outcome: the value (null for an absent section or a blank text) or why it failed.
template <class T>
struct ParseResult {
    std::shared_ptr<T> value;
    std::string error;
    bool Failed() const { return !error.empty(); }
};

class TrellisanParser {
public:
    static constexpr const char* kHeaderSection = "generalInformation";
    static constexpr const char* kHeaderAlias = "header";
    static constexpr const char* kDisplayRulesSection = "displayRules";
    static constexpr const char* kPageSection = "page";
    static constexpr const char* kRootSection = "root";
    static constexpr const char* kTextBoxMember = "text_box";
    static constexpr const char* kInvalidJson = "Invalid Json";
    static constexpr int kMaxItemDepth = 64;

    static ParseResult<HeaderJsonField> ParseHeader(std::optional<std::string_view> json);
    static ParseResult<DisplayRulesJsonField> ParseDisplayRules(std::optional<std::string_view> json);
    static ParseResult<PageFieldJsonField> ParsePage(std::optional<std::string_view> json);
    // With the items' post-processing (ids, parents).
    static ParseResult<UIItemJsonField> ParseRoot(std::optional<std::string_view> json);
    // The header from "generalInformation", else from "header"; none there gives an empty one.
    static ParseResult<TrellisanJson> ParseAll(std::optional<std::string_view> json);
    // As ParseAll; a failure writes "Invalid Json" as an error on the instantiation channel and
    // gives null.
    static std::shared_ptr<TrellisanJson> TryParseAll(std::optional<std::string_view> json);
};

class TrellisanWriter {
public:
    // The whole document, its header's version first set to what its features need. Items'
    // parents are not written; a none member is written as null.
    static std::string Write(TrellisanJson& document);
};

}  // namespace jsontoui
