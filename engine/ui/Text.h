// Text: a label: a UTF-8 string drawn at fontSize canvas units, in colour, aligned in its
// rectangle, with an optional outline. Labels take no pointer input by default, so that a label over
// the play area does not swallow the finger. Depends on: engine/core.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace Engine {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 40.f;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool outline = false;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 2.f;  // canvas units
    bool bold = false;
    bool shrinkToFit = false;  // drawn smaller when the text would run out of its rectangle

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return text; }
    void SetText(std::string rText) { text = std::move(rText); }

    template <class V>
    static void Describe(V& v) {
        Graphic::Describe(v);
        v.Field("text", &Text::text);
        v.Field("fontSize", &Text::fontSize);
        v.Field("alignment", &Text::alignment);
        v.Field("outline", &Text::outline);
        v.Field("outlineColor", &Text::outlineColor);
        v.Field("outlineWidth", &Text::outlineWidth);
        v.Field("bold", &Text::bold);
        v.Field("shrinkToFit", &Text::shrinkToFit);
    }
};

}  // namespace Engine
