#include "game/data/config/ConfigDocument.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/config/ConfigReader.h"

namespace airport {
namespace {

using nlohmann::json;

// nlohmann's out_of_range error for a number that does not fit a double.
constexpr int kNumberOverflowError = 406;
constexpr size_t kTokenShown = 40;

// Builds the document as the parser reports it, one level at a time (the parser itself keeps no
// native stack per level), and remembers where it stands so that a refusal can name the field.
class DocumentBuilder final : public nlohmann::json_sax<json> {
public:
    explicit DocumentBuilder(json& root) : root_(root) {}

    bool null() override { return Place(json(nullptr)); }
    bool boolean(bool value) override { return Place(json(value)); }
    bool number_integer(number_integer_t value) override { return Place(json(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Place(json(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Place(json(value)); }
    bool string(string_t& value) override { return Place(json(std::move(value))); }
    bool binary(binary_t& value) override { return Place(json::binary(std::move(value))); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool key(string_t& name) override {
        open_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t, const std::string& lastToken, const nlohmann::detail::exception& error) override {
        if (error.id == kNumberOverflowError) {
            field_ = Path();
            reason_ = "out of range for a number: " + Shorten(lastToken);
        } else {
            reason_ = std::string("not valid JSON: ") + error.what();
        }
        return false;
    }

    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    struct Level {
        json* value;
        std::string key;  // objects: the key of the member being read
    };

    static std::string Shorten(const std::string& text) {
        return text.size() <= kTokenShown ? text : text.substr(0, kTokenShown - 3) + "...";
    }

    json* Insert(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Level& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        json& slot = (*parent.value)[parent.key];
        slot = std::move(value);
        return &slot;
    }
    bool Place(json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(json container) {
        if (open_.size() >= static_cast<size_t>(ConfigDocument::kMaxNesting)) {
            field_ = Path();
            reason_ = "nested deeper than " + std::to_string(ConfigDocument::kMaxNesting) + " levels";
            return false;
        }
        json* placed = Insert(std::move(container));
        open_.push_back({placed, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    // The field of the value being read, as ConfigReader names fields: "a.b[2].c". At most
    // kMaxNesting levels long.
    std::string Path() const {
        std::string path;
        for (size_t i = 0; i < open_.size(); ++i) {
            const json& level = *open_[i].value;
            if (level.is_array()) {
                // Outer lists already hold the open entry; the innermost one is about to get it.
                const size_t index = i + 1 < open_.size() ? level.size() - 1 : level.size();
                path += "[" + std::to_string(index) + "]";
            } else {
                if (!path.empty()) path += ".";
                path += open_[i].key;
            }
        }
        return path;
    }

    json& root_;
    std::vector<Level> open_;
    std::string field_;
    std::string reason_;
};

}  // namespace

json ConfigDocument::Parse(std::string_view text, const std::string& file) {
    json document;
    DocumentBuilder builder(document);
    bool parsed = false;
    try {
        parsed = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const json::exception& e) {
        throw ContentPackError(file, "", std::string("not valid JSON: ") + e.what());
    }
    if (!parsed) throw ContentPackError(file, builder.Field(), builder.Reason().empty() ? "not valid JSON" : builder.Reason());
    return document;
}

}  // namespace airport
