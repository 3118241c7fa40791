/*
 * Keeps a UTF-8 string and its label in step while the field has focus. Typed text and backspace
 * both go through SetText, which cuts to the limit, refreshes the label and notifies, in that
 * order. A click starts editing; DeactivateInputField ends it, also when the field is disabled.
 */
#include "engine/ui/InputField.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIModule.h"

namespace Engine {

namespace {
// Skips continuation bytes (10xxxxxx), so the two bytes C3 A9 count as one.
size_t CodePoints(std::string_view rUtf8) {
    size_t n = 0;
    for (unsigned char c : rUtf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
// The byte length of the first rCount code points.
size_t PrefixBytes(std::string_view rUtf8, size_t rCount) {
    size_t n = 0;
    for (size_t i = 0; i < rUtf8.size(); ++i) {
        if ((static_cast<unsigned char>(rUtf8[i]) & 0xC0) != 0x80) {
            if (n == rCount) return i;
            ++n;
        }
    }
    return rUtf8.size();
}
}  // namespace

void InputField::SetText(std::string rText) {
    if (characterLimit > 0 && CodePoints(rText) > size_t(characterLimit))
        rText.resize(PrefixBytes(rText, size_t(characterLimit)));
    // Typing into a full field ends here: with a limit of 3, "abc" plus "d" is cut back to "abc"
    // and no event fires.
    if (rText == text) return;
    text = std::move(rText);
    RefreshLabel();
    onValueChanged.Invoke(text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    mFocused = true;
}

void InputField::DeactivateInputField() {
    // With the flag cleared before the event, a listener that calls this again returns here.
    if (!mFocused) return;
    mFocused = false;
    onEndEdit.Invoke(text);
}

void InputField::AppendText(std::string_view rUtf8) {
    if (!mFocused) return;
    std::string typed(rUtf8);
    if (digitsOnly) std::erase_if(typed, [](char c) { return c < '0' || c > '9'; });
    if (!typed.empty()) SetText(text + typed);
}

void InputField::Backspace() {
    if (!mFocused || text.empty()) return;
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    SetText(text.substr(0, cut));
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDisabled() {
    Selectable::OnDisabled();
    DeactivateInputField();
}

void InputField::RefreshLabel() {
    if (Text* t = textComponent.Get()) t->text = text;
}

}  // namespace Engine
