// TextMesh: a 3D text label at its object (desk labels, floating money): a string in DejaVu Sans
// Bold, drawn either facing the camera (a billboard, always readable) or lying in the object's
// own x-y plane (world-facing, read from the object's -z side, i.e. by a camera looking along +z).
// The text is centred vertically on the object; `alignment` sets the horizontal anchor.
// Depends on: FontAtlas; draws through RenderFrame sprites.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/RenderFrame.h"

#include <string>
#include <vector>

namespace Engine {

ENGINE_ENUM(TextFacing, int32_t, Camera, World)

class TextMesh : public Behaviour {
public:
    // Labels are laid out at this pixel size whatever their world size, and scaled.
    static constexpr float kRasterPixels = 64.f;

    std::string text;
    float fontSize = 0.5f;  // world units per em
    Color color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::Center;
    TextFacing facing = TextFacing::Camera;
    float outlineWidth = 0.05f;  // in ems; 0: none
    Color outlineColor = Color::Hex("#1F2A44");

    void SetText(const std::string& rText) { text = rText; }

    // Appends the label's glyph quads (outline first, then the letters).
    void AppendQuads(std::vector<SpriteVertex>& rOut, Vec3 rCameraRight, Vec3 rCameraUp);
    // Puts the label's glyphs and their outlines into the atlas now, ahead of its first frame.
    void WarmGlyphs();

    // A running label stands on its world's list of labels, which the frame draws.
    void OnEnabled() override;
    void OnDisabled() override;

    template <class V>
    static void Describe(V& v) {
        Behaviour::Describe(v);
        v.Field("text", &TextMesh::text);
        v.Field("fontSize", &TextMesh::fontSize);
        v.Field("color", &TextMesh::color);
        v.Field("alignment", &TextMesh::alignment);
        v.Field("facing", &TextMesh::facing);
        v.Field("outlineWidth", &TextMesh::outlineWidth);
        v.Field("outlineColor", &TextMesh::outlineColor);
        v.Method("SetText", &TextMesh::SetText);
    }

private:
    // Lays the text out again when the string or alignment changed; false when nothing shows.
    bool LayOut();
    // An outline's width goes to its atlas entry in sixteenths of a raster pixel.
    static constexpr float kOutlineStep = 1.f / 16.f;
    // The atlas entry of a laid-out letter's outline, with the layout pixels it adds on each
    // side; nullptr when the letter is drawn moved eight times instead (a colour glyph).
    const Glyph* OutlineOf(const PlacedGlyph& rGlyph, float& rPad) const;

    std::vector<PlacedGlyph> mGlyphs;
    std::string mLaidOut;
    TextAlign mLaidOutAlign = TextAlign::Center;
    Vec2 mBlock{0};
};

}  // namespace Engine
