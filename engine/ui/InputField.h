// InputField: a one-line text entry. A click focuses it; typed text (the input module's Text events,
// from the platform's text input, or AppendText) and backspace edit it; the return key, a press elsewhere or
// DeactivateInputField end the editing, which fires onEndEdit with the text. Depends on: engine/core.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <string>

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    std::string text;
    int characterLimit = 0;   // code points; 0: no limit
    bool digitsOnly = false;  // typed text keeps only 0-9 (a number field)
    Ref<Text> textComponent;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text; }
    // Sets the text (cut to the limit) and notifies onValueChanged when it changed.
    void SetText(std::string rText);
    bool IsFocused() const { return mFocused; }
    void ActivateInputField();
    // Ends editing: onEndEdit fires once with the text when the field was focused.
    void DeactivateInputField();
    // Typed text while focused (ignored otherwise), less what a digits-only field does not take.
    void AppendText(std::string_view rUtf8);
    // Removes the last code point while focused.
    void Backspace();

    void OnPointerClick(const PointerEventData& rData) override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Selectable::Describe(v);
        v.Field("text", &InputField::text);
        v.Field("characterLimit", &InputField::characterLimit);
        v.Field("digitsOnly", &InputField::digitsOnly);
        v.Field("textComponent", &InputField::textComponent);
    }

private:
    void RefreshLabel();
    bool mFocused = false;
};

}  // namespace Engine
