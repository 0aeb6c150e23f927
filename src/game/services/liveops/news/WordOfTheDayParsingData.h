#pragma once
// A JSON-to-UI news page candidate: a title-news item's id and its body, a page document whose
// sections are read on first use and kept. A section read as none is read again when asked
// again; a reading error reaches the caller and nothing half-read is kept.
#include <memory>
#include <optional>
#include <string>

#include "game/data/jsontoui/TrellisanParser.h"
#include "game/services/liveops/news/WordOfDayData.h"

namespace airport {

class WordOfTheDayParsingData {
public:
    WordOfTheDayParsingData(std::string json, std::string id) : _json(std::move(json)), Id(std::move(id)) {}

    jsontoui::ParseResult<jsontoui::HeaderJsonField> Header();
    jsontoui::ParseResult<jsontoui::DisplayRulesJsonField> DisplayRules();
    jsontoui::ParseResult<jsontoui::UIItemJsonField> Root();
    jsontoui::ParseResult<jsontoui::PageFieldJsonField> Page();

    // False for a page that is not persistent (or whose rules cannot be read); else, at the first
    // read, whether its persistent seen key exists, kept afterwards.
    bool PersistentSeen();

    const std::string& Json() const { return _json; }

private:
    template <class T, class F>
    jsontoui::ParseResult<T> Section(std::shared_ptr<T>& kept, F&& read) {
        if (kept) return {kept, {}};
        jsontoui::ParseResult<T> result = read(std::optional<std::string_view>(_json));
        if (!result.Failed()) kept = result.value;
        return result;
    }

    std::string _json;

public:
    const std::string Id;

private:
    std::shared_ptr<jsontoui::HeaderJsonField> header_;
    std::shared_ptr<jsontoui::DisplayRulesJsonField> displayRules_;
    std::shared_ptr<jsontoui::UIItemJsonField> root_;
    std::shared_ptr<jsontoui::PageFieldJsonField> page_;
    std::optional<bool> persistentSeen_;
};

class WordOfTheDayPages : public PageListVariable<WordOfTheDayParsingData> {
public:
    std::string TypeName() const override { return "WordOfTheDayPages"; }
};

}  // namespace airport
