#include "game/data/config/IconTable.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/render/SpriteLooks.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/Livery.h"

namespace airport {
namespace {

engine::DrawColor ToDraw(const engine::Color& c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The badge's letters: the airline's short id, else the initials of its name's words.
std::string Letters(const Airline& airline) {
    if (!airline.ShortId().empty()) return airline.ShortId().substr(0, 3);
    std::string letters;
    bool wordStart = true;
    for (const char c : airline.BaseName()) {
        if (std::isalpha(static_cast<unsigned char>(c)) && wordStart && letters.size() < 3)
            letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ' || c == '-';
    }
    return letters.empty() ? std::string("?") : letters;
}

// Dark letters on a light colour, white on the others.
engine::DrawColor InkFor(engine::DrawColor fill) {
    const int luma = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    return luma > 150 ? engine::DrawColor{20, 24, 32, 255} : engine::DrawColor{255, 255, 255, 255};
}

constexpr uint32_t kAircraftGlyph = 0xe539;  // "flight"

bool IsIconField(const std::string& key) {
    std::string lower;
    for (const char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"icon", "sprite", "logo", "miniature", "frame", "thumbnail", "badge"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// False when no name can come out of the document: it holds no "<sprite" tag and no key with an
// icon field's word, in any case, nor an escape (\u) that could spell one. Most of the pack's
// files are such, and parsing them only to find nothing was most of the check's time.
bool MayNameSprites(const std::string& text) {
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(), [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    for (const char* word : {"\\u", "icon", "sprite", "logo", "miniature", "frame", "thumbnail", "badge"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

void CollectTags(const std::string& text, std::vector<std::string>& out) {
    // Every match starts with the tag's name: most of the pack's texts have none, and the regex
    // is slow to find nothing in them (and to compile, when no text has one).
    if (text.find("<sprite") == std::string::npos) return;
    static const std::regex tag(R"(<sprite(?:=|\s+name=)\"?([A-Za-z0-9_/\-]+)\"?[^>]*>)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) out.push_back((*it)[1].str());
}

// Bounded walk: the pack's documents are already checked for depth when loaded.
void Collect(const nlohmann::json& value, const std::string& key, std::vector<std::string>& out, int depth) {
    if (depth > 64) return;
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) Collect(it.value(), it.key(), out, depth + 1);
    } else if (value.is_array()) {
        for (const auto& item : value) Collect(item, key, out, depth + 1);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        CollectTags(text, out);
        // Picture files (a texture's path) and ids of other assets are not sprite names.
        if (!text.empty() && IsIconField(key) && text.find('.') == std::string::npos && text.find(' ') == std::string::npos)
            out.push_back(text);
    }
}

}  // namespace

void IconTable::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::unordered_set<std::string> seen;
    const auto once = [&](ConfigReader& at, const std::string& field, const std::string& name) {
        if (name.empty()) at.Fail(field, "an empty sprite name");
        if (!seen.insert(name).second) at.Fail(field, "the sprite \"" + name + "\" is in the table twice");
    };
    if (reader.Has("icons"))
        for (ConfigReader& entry : reader.Children("icons")) {
            IconTableEntry icon;
            icon.glyph = entry.String("glyph");
            const std::string hex = entry.String("codepoint");
            if (hex.empty() || hex.size() > 6 || !std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
                entry.Fail("codepoint", "expected a code point in hex (\"e539\"), got \"" + hex + "\"");
            icon.codepoint = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
            if (icon.codepoint == 0 || icon.codepoint > 0x10FFFF) entry.Fail("codepoint", "not a Unicode code point: " + hex);
            if (entry.Has("color")) icon.color = entry.Color("color");
            icon.imageColor = entry.Bool("imageColor", false);
            icon.sprites = entry.StringList("sprites", Entries::AtLeastOne);
            for (const std::string& name : icon.sprites) once(entry, "sprites", name);
            entry.CheckNoUnknownFields();
            _icons.push_back(std::move(icon));
        }
    if (reader.Has("fills")) {
        _fills = reader.StringList("fills");
        for (const std::string& name : _fills) once(reader, "fills", name);
    }
}

void IconTable::InstallLooks(const ContentPack& pack) {
    std::vector<std::pair<std::string, engine::SpriteLook>> looks;
    if (const IconTable* table = pack.Get<IconTable>()) {
        for (const IconTableEntry& icon : table->Icons()) {
            engine::SpriteLook look;
            look.kind = engine::SpriteLookKind::Glyph;
            look.glyph = icon.codepoint;
            look.color = ToDraw(icon.color);
            look.useImageColor = icon.imageColor;
            for (const std::string& name : icon.sprites) looks.emplace_back(name, look);
        }
        for (const std::string& name : table->Fills()) looks.emplace_back(name, engine::SpriteLook{engine::SpriteLookKind::Fill});
    }
    // The airlines' logos from their own data: their colour's badge with their letters.
    for (const Airline* airline : pack.All<Airline>()) {
        engine::SpriteLook badge;
        badge.kind = engine::SpriteLookKind::Badge;
        badge.background = ToDraw(airline->GetAirlineColor());
        if (badge.background.a == 0) badge.background = {90, 100, 120, 255};
        badge.background.a = 255;
        badge.color = InkFor(badge.background);
        badge.letters = Letters(*airline);
        for (const std::string& id : {airline->SpriteId(), airline->SpriteLargeId()})
            if (!id.empty()) looks.emplace_back(id, badge);
    }
    // A livery's pictures: the aircraft in its airline's colour (the default livery in white).
    for (const Livery* livery : pack.All<Livery>()) {
        engine::SpriteLook look;
        look.glyph = kAircraftGlyph;
        if (const Airline* airline = livery->GetAirline()) {
            look.color = ToDraw(airline->GetAirlineColor());
            look.color.a = 255;
        }
        for (const std::string& name : {livery->Sprite2D(), livery->Sprite3D()})
            if (!name.empty()) looks.emplace_back(name, look);
    }
    engine::SpriteLooks::Install(std::move(looks));
}

std::vector<std::pair<std::string, std::string>> IconTable::MissingPackSprites(const ContentPack& pack, const std::string& contentRoot) {
    std::vector<std::pair<std::string, std::string>> missing;
    std::set<std::string> reported;
    const std::filesystem::path root(contentRoot);
    std::vector<std::string> files = pack.Files();
    // The texts' inline sprites too.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "localization", ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
            files.push_back((std::filesystem::path("localization") / entry.path().filename()).string());
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        if (!MayNameSprites(text.str())) continue;
        const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
        if (document.is_discarded()) continue;
        std::vector<std::string> names;
        Collect(document, std::string(), names, 0);
        for (const std::string& name : names)
            if (!engine::SpriteLooks::Find(name) && reported.insert(name).second) missing.emplace_back(name, file);
    }
    return missing;
}

std::size_t IconTable::InstallAndReport(const ContentPack& pack, const std::string& contentRoot) {
    InstallLooks(pack);
    if (!pack.Get<IconTable>()) engine::Debug::LogWarning("[Icons] The content pack has no icon table (config/ui/icon_table.json): icons draw as placeholders");
    const auto missing = MissingPackSprites(pack, contentRoot);
    for (const auto& [name, file] : missing)
        engine::Debug::LogWarning("[Icons] No icon for the sprite \"" + name + "\" (" + file + "): drawn as a placeholder");
    return missing.size();
}

}  // namespace airport
