/*
 * Turns a parsed page item into the model its views read. The item's type picks the model kind,
 * and each kind copies the item's values into its parts, so it does not refer back to the
 * document.
 */
#include "game/screens/news/JsonToUiModels.h"

#include "engine/ColorUtility.h"

namespace jsontoui {

// A missing section leaves its optionals empty, which the views take as "keep what the template
// has".
ModelParts::ModelParts(const UIItemJsonField& item) : id(item.id.value_or("")) {
    if (item.transform) {
        localPosition = item.transform->LocalPosition();
        sizeDelta = item.transform->SizeDelta();
        localAnchors = item.transform->LocalAnchors();
        pivot = item.transform->Pivot();
    }
    if (item.image) {
        color = ModelUtils::ToColor(item.image->color);
        imageUrl = item.image->url;
        preserveAspect = item.image->preserveAspect;
        imageType = item.image->type;
        border = item.image->BorderVector();
    }
    text = item.text ? item.text->ToLocalizedString() : Lingwell::LocalizedString::FromText("");
    if (item.action) {
        actionUrl = item.action->url;
        deeplink = item.action->deeplink;
        close = item.action->close;
    }
}

Tinkerholt::UntypedModel ModelUtils::ToModel(const UIItemJsonField& item) {
    switch (item.type) {
        case UIItemTypeJsonField::TextBox: return std::make_shared<TextBoxModel>(item);
        case UIItemTypeJsonField::Image: return std::make_shared<ImageModel>(item);
        case UIItemTypeJsonField::Button: return std::make_shared<ButtonModel>(item);
        case UIItemTypeJsonField::Empty: return std::make_shared<EmptyModel>(item);
    }
    // Reached only by a value outside the enumeration.
    return nullptr;
}

// A colour that does not parse is no error: the image view skips a model without one and the
// picture keeps its tint.
std::optional<airport::engine::Color> ModelUtils::ToColor(const std::optional<std::string>& text) {
    airport::engine::Color color;
    if (airport::engine::ColorUtility::TryParseHtmlString(text.value_or(""), color)) return color;
    return std::nullopt;
}

}  // namespace jsontoui
