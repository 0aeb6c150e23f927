#pragma once
// Abbreviates the number its text label shows, whenever the label's text changes: a text that is
// not a whole number (an already abbreviated one included) is left alone. With rich text allowed
// the tags are kept around the number.
#include <memory>

#include "engine/MonoBehaviour.h"
#include "game/data/core/AbbreviationUtility.h"

namespace airport::engine::ui {
class Text;
}

namespace airport {

class AbbreviateText : public engine::MonoBehaviour {
public:
    explicit AbbreviateText(AbbreviationMode mode = AbbreviationMode::Short, bool allowRichText = false)
        : _mode(mode), _allowRichText(allowRichText) {}

protected:
    void Awake() override;
    void OnDestroy() override { *alive_ = false; }

private:
    void OnTextChanged(engine::ui::Text& label);
    AbbreviationMode _mode;
    bool _allowRichText;
    engine::ui::Text* _tmp = nullptr;
    // Shared with the label's listener, which may outlive this component.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace airport
