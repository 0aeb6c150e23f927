#pragma once
// A JSON-to-UI page document: a header, display rules, page settings and a tree of items (text
// boxes, images, buttons, empty containers) with their layout, translated texts, pictures and
// actions. Optional members are none when the document gave null (or, for texts, a blank text);
// where an absent member keeps a default, the default is already in place, so a null and a
// missing member differ. The authoring setters store blank texts as none too.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "engine/Vector4.h"
#include "game/data/lingwell/LocalizedString.h"

namespace jsontoui {

enum class UIItemTypeJsonField : int32_t { TextBox = 0, Image = 1, Button = 2, Empty = 3 };
enum class ImageDrawType : int32_t { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class ActionType : int32_t { None = 0, Url = 1, DeepLinking = 2 };

// "TextBox", ...; the number for a value outside the enumeration.
std::string ToString(UIItemTypeJsonField type);

class SerializationUtils {
public:
    // None for a blank text (empty or white space only), else the text.
    static std::optional<std::string> NullIfEmpty(std::optional<std::string_view> text);
    static bool IsBlank(const std::optional<std::string>& text);
};

struct FloatPair {
    float first = 0, second = 0;
    bool operator==(const FloatPair&) const = default;
};

// Two floats edited by axis (0 the first, 1 the second; another axis changes nothing).
struct Position {
    float x = 0, y = 0;
    void Edit(int axis, float value);
    FloatPair ToPair() const { return {x, y}; }
};
struct Anchors {
    float horizontal = 0, vertical = 0;
    void Edit(int axis, float value);
    FloatPair ToPair() const { return {horizontal, vertical}; }
};
struct Size {
    float width = 0, height = 0;
    void Edit(int axis, float value);
    FloatPair ToPair() const { return {width, height}; }
};

struct TransformJsonField {
    std::optional<Position> localPosition;
    std::optional<Anchors> anchors;
    std::optional<Position> pivot;
    std::optional<Size> size;

    std::optional<FloatPair> LocalPosition() const;
    std::optional<FloatPair> LocalAnchors() const;
    std::optional<FloatPair> Pivot() const;
    std::optional<FloatPair> SizeDelta() const;
};

struct Translation {
    std::optional<std::string> language;      // the language's name, lower case
    std::optional<std::string> languageCode;  // the localization package's code
    std::optional<std::string> text;
    void EditText(std::optional<std::string_view> value) { text = SerializationUtils::NullIfEmpty(value); }
};

struct TextJsonField {
    std::optional<std::string> color;  // kept, applied by no view
    std::optional<std::vector<Translation>> translations = std::vector<Translation>{};

    // The first translation of that code (letter case ignored); with `createIfMissing`, a new one
    // is appended when there is none (also when the list was none).
    Translation* GetTranslationFromLanguageCode(std::string_view code, bool createIfMissing);
    // Older form by language name: the first of that name, else a new one, always.
    Translation& GetTranslation(std::string_view languageName);
    // The text to show: the current language's when not blank, else the package's first listed
    // language's (even blank), else the first translation, else none. Creates nothing.
    Lingwell::LocalizedString ToLocalizedString() const;
    const Translation* ChooseTranslation() const;
};

struct Border {
    float w = 0, x = 0, y = 0, z = 0;
    // Axis 0 "w", 1 "x", 2 "y", 3 "z"; another axis changes nothing.
    void Edit(int axis, float value);
    airport::engine::Vector4 ToVector() const { return {w, x, y, z}; }
};

struct ImageJsonField {
    std::optional<std::string> color;  // an HTML colour text
    std::optional<std::string> url;
    bool preserveAspect = false;
    ImageDrawType type = ImageDrawType::Simple;
    std::optional<Border> border = Border{};

    // The border as (w, x, y, z); none converts to the zero vector.
    airport::engine::Vector4 BorderVector() const { return border ? border->ToVector() : airport::engine::Vector4{0, 0, 0, 0}; }
    void EditColor(std::optional<std::string_view> value) { color = SerializationUtils::NullIfEmpty(value); }
    void EditUrl(std::optional<std::string_view> value) { url = SerializationUtils::NullIfEmpty(value); }
    void EditType(ImageDrawType value) { type = value; }
};

struct ActionJsonField {
    ActionType type = ActionType::None;
    std::optional<std::string> url;
    std::optional<std::string> deeplink;
    bool close = false;

    // Each keeps an action from holding both an address and a deep link.
    void EditUrl(std::optional<std::string_view> value);
    void EditDeeplink(std::optional<std::string_view> value);
    void EditType(ActionType value) { type = value; }
    void EditClose(bool value) { close = value; }
};

class UIItemJsonField {
public:
    std::optional<std::string> id;
    std::optional<std::string> name;
    UIItemTypeJsonField type = UIItemTypeJsonField::TextBox;
    std::optional<TransformJsonField> transform;
    std::optional<TextJsonField> text;
    std::optional<ImageJsonField> image;
    std::optional<ActionJsonField> action;
    std::optional<std::vector<std::shared_ptr<UIItemJsonField>>> children = std::vector<std::shared_ptr<UIItemJsonField>>{};

    // The item whose children hold this one; null for the root. Never written.
    UIItemJsonField* Parent() const { return parent_; }
    void SetParent(UIItemJsonField* parent) { parent_ = parent; }
    void EditName(std::optional<std::string_view> value) { name = SerializationUtils::NullIfEmpty(value); }

    // After reading: a blank id becomes a new random lower-case UUID, and every child's parent
    // becomes this item.
    void PostProcess();

    // The distinct non-blank picture addresses of this item and its descendants, depth first, an
    // item before its children; a repeated address is listed once, at its first place.
    std::vector<std::string> GetImagePathsInChildren() const;
    void GetImagePathsInChildren(std::set<std::string>& paths) const;
    // This item and every descendant.
    int CountItems() const;

private:
    UIItemJsonField* parent_ = nullptr;
};

struct Period {
    std::optional<std::string> startingDate;
    std::optional<std::string> expirationDate;

    // Read with the invariant culture; no zone is UTC, a zone is converted to UTC; an absent,
    // blank or unreadable text gives none (no bound).
    std::optional<airport::DateTime> GetStartingDateTime() const;
    std::optional<airport::DateTime> GetExpirationDateTime() const;
    void EditStart(std::optional<std::string_view> value) { startingDate = SerializationUtils::NullIfEmpty(value); }
    void EditExpiration(std::optional<std::string_view> value) { expirationDate = SerializationUtils::NullIfEmpty(value); }
};

template <class T>
struct MinMax {
    std::optional<T> min;
    std::optional<T> max;
    void EditMin(std::optional<T> value) { min = std::move(value); }
    void EditMax(std::optional<T> value) { max = std::move(value); }
};

struct Segments {
    std::optional<std::vector<std::string>> included = std::vector<std::string>{};
    std::optional<std::vector<std::string>> excluded = std::vector<std::string>{};

    // A non-blank id is appended (again when already present); Remove drops the first equal one.
    void AddIncluded(std::string_view id);
    void AddExcluded(std::string_view id);
    void RemoveIncluded(std::string_view id);
    void RemoveExcluded(std::string_view id);
};

struct DisplayRulesJsonField {
    std::optional<Period> period = Period{};
    std::optional<MinMax<std::string>> appVersion = MinMax<std::string>{};
    std::optional<MinMax<int32_t>> playerLevel = MinMax<int32_t>{};
    std::optional<Segments> segments = Segments{};
    bool persistent = false;
    int32_t priority = 0;

    void SetPersistent(bool value) { persistent = value; }
    void SetPriority(int32_t value) { priority = value; }
};

struct PageFieldJsonField {
    float duration = 0;  // seconds; 0 or less: the page never moves on by itself
    std::optional<std::string> groupId;

    void SetDuration(float seconds) { duration = seconds; }
    void SetGroupId(std::optional<std::string_view> value) { groupId = SerializationUtils::NullIfEmpty(value); }
};

struct HeaderJsonField {
    std::optional<std::string> id;
    std::optional<std::string> type;
    int32_t jsonVersion = 0;

    void SetType(std::optional<std::string_view> value) { type = SerializationUtils::NullIfEmpty(value); }
    void SetJsonVersion(int32_t value) { jsonVersion = value; }
};

class TrellisanJson {
public:
    static constexpr const char* kRetroCompatibilityText = "This prevents retro compatibility!";

    // A missing header becomes an empty one.
    TrellisanJson(std::shared_ptr<HeaderJsonField> header, std::shared_ptr<DisplayRulesJsonField> displayRules,
                  std::shared_ptr<PageFieldJsonField> page, std::shared_ptr<UIItemJsonField> root);

    std::shared_ptr<HeaderJsonField> header;
    std::shared_ptr<DisplayRulesJsonField> displayRules;
    std::shared_ptr<PageFieldJsonField> page;
    std::shared_ptr<UIItemJsonField> root;
    std::string textBox = kRetroCompatibilityText;
};

}  // namespace jsontoui
