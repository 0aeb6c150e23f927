#pragma once
// The immutable models a page document's items become, one kind per item type, and the owner
// hooks a built screen's buttons look for in their parents.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/Vector4.h"
#include "game/data/jsontoui/TrellisanJson.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/tinkerholt/ModelHolder.h"

namespace jsontoui {

class IModelId {
public:
    virtual ~IModelId() = default;
    virtual const std::string& Id() const = 0;
};

class ITransform {
public:
    virtual ~ITransform() = default;
    virtual std::optional<FloatPair> LocalPosition() const = 0;
    virtual std::optional<FloatPair> SizeDelta() const = 0;
    virtual std::optional<FloatPair> LocalAnchors() const = 0;
    virtual std::optional<FloatPair> Pivot() const = 0;
};

class IImage {
public:
    virtual ~IImage() = default;
    virtual std::optional<airport::engine::Color> Color() const = 0;
    virtual const std::optional<std::string>& Url() const = 0;
    virtual bool PreserveAspect() const = 0;
    virtual ImageDrawType Type() const = 0;
    virtual airport::engine::Vector4 Border() const = 0;
};

class IText {
public:
    virtual ~IText() = default;
    virtual const Lingwell::LocalizedString& Text() const = 0;
};

class IAction {
public:
    virtual ~IAction() = default;
    virtual const std::optional<std::string>& Url() const = 0;
    virtual const std::optional<std::string>& Deeplink() const = 0;
    virtual bool Close() const = 0;
};

// What the screen's owner gives its buttons.
class IScreenClose {
public:
    virtual ~IScreenClose() = default;
    virtual void Close() = 0;
};
class IDeepLinkingTargetResolver {
public:
    virtual ~IDeepLinkingTargetResolver() = default;
    virtual void Redirect(const std::string& deeplink) = 0;
};

// The parts the models share, read once from the item.
struct ModelParts {
    std::string id;
    std::optional<FloatPair> localPosition, sizeDelta, localAnchors, pivot;
    std::optional<airport::engine::Color> color;
    std::optional<std::string> imageUrl;
    bool preserveAspect = false;
    ImageDrawType imageType = ImageDrawType::Simple;
    airport::engine::Vector4 border{0, 0, 0, 0};
    Lingwell::LocalizedString text;
    std::optional<std::string> actionUrl, deeplink;
    bool close = false;
    explicit ModelParts(const UIItemJsonField& item);
};

// Each interface answered from the parts; a model names its parts once (Parts overrides them
// all), so a button's picture address and its action's address stay apart.
class ModelSide {
public:
    virtual ~ModelSide() = default;

protected:
    virtual const ModelParts& Parts() const = 0;
};
class IdSide : public IModelId, public virtual ModelSide {
public:
    const std::string& Id() const override { return Parts().id; }
};
class TransformSide : public ITransform, public virtual ModelSide {
public:
    std::optional<FloatPair> LocalPosition() const override { return Parts().localPosition; }
    std::optional<FloatPair> SizeDelta() const override { return Parts().sizeDelta; }
    std::optional<FloatPair> LocalAnchors() const override { return Parts().localAnchors; }
    std::optional<FloatPair> Pivot() const override { return Parts().pivot; }
};
class ImageSide : public IImage, public virtual ModelSide {
public:
    std::optional<airport::engine::Color> Color() const override { return Parts().color; }
    const std::optional<std::string>& Url() const override { return Parts().imageUrl; }
    bool PreserveAspect() const override { return Parts().preserveAspect; }
    ImageDrawType Type() const override { return Parts().imageType; }
    airport::engine::Vector4 Border() const override { return Parts().border; }
};
class TextSide : public IText, public virtual ModelSide {
public:
    const Lingwell::LocalizedString& Text() const override { return Parts().text; }
};
class ActionSide : public IAction, public virtual ModelSide {
public:
    const std::optional<std::string>& Url() const override { return Parts().actionUrl; }
    const std::optional<std::string>& Deeplink() const override { return Parts().deeplink; }
    bool Close() const override { return Parts().close; }
};

template <class... Sides>
class ItemModel : public IdSide, public TransformSide, public Sides... {
public:
    explicit ItemModel(const UIItemJsonField& item) : parts_(item) {}

protected:
    const ModelParts& Parts() const override { return parts_; }

private:
    const ModelParts parts_;
};

class TextBoxModel : public ItemModel<TextSide> {
public:
    using ItemModel::ItemModel;
};
class ImageModel : public ItemModel<ImageSide> {
public:
    using ItemModel::ItemModel;
};
class ButtonModel : public ItemModel<ImageSide, TextSide, ActionSide> {
public:
    using ItemModel::ItemModel;
};
class EmptyModel : public ItemModel<> {
public:
    using ItemModel::ItemModel;
};

class ModelUtils {
public:
    // The item's model by its type, held as its own kind; none for a type outside the four.
    static Tinkerholt::UntypedModel ToModel(const UIItemJsonField& item);
    // An HTML colour (#RGB, #RGBA, #RRGGBB, #RRGGBBAA, a colour name); none when it does not read.
    static std::optional<airport::engine::Color> ToColor(const std::optional<std::string>& text);
};

}  // namespace jsontoui
