#pragma once

#include "engine/ui/sprite.hpp"
#include "engine/ui/visual.hpp"

namespace engine {

/// The side from which a partly filled picture grows; the round ones begin at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, a texture (such as a camera's picture) or, with neither, a plain shape.
class Picture : public Visual {
public:
    static void Describe(Type<Picture>& type);

    Ref<Sprite> Art() const { return sprite_; }
    void SetArt(Ref<Sprite> sprite) { Change(sprite_, sprite); }
    /// Shown in place of the sprite, cut to the rounded shape.
    Ref<Texture> TextureShown() const { return texture_; }
    void SetTexture(Ref<Texture> texture) { Change(texture_, texture); }
    /// Whether an unsliced sprite gives up its proportions to cover the rectangle.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch) { Change(stretch_, stretch); }
    /// How much of it is shown, 0..1.
    float Fill() const { return fill_; }
    void SetFill(float fill) { Change(fill_, Clamp01(fill)); }
    /// The rounding of a shape's corners; a large one makes a square round.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }
    float Slant() const { return slant_; }
    void SetSlant(float slant) { Change(slant_, slant); }

protected:
    void Paint(Painter& painter) override;

private:
    void PaintShape(Painter& painter) const;
    void PaintSprite(Painter& painter) const;
    void PaintTexture(Painter& painter, Ref<Texture> texture, Rect area) const;
    void CutToFill(FlatMesh& mesh, Rect area) const;

    Ref<Sprite> sprite_;
    Ref<Texture> texture_;
    /// Whether an unsliced sprite gives up its proportions to cover the rectangle.
    bool stretch_ = false;
    float fill_ = 1;
    FillFrom fillFrom_ = FillFrom::Left;
    float radius_ = 0;
    float slant_ = 0;
    /// Multiplies the tint at the bottom edge.
    Color shade_;
    float border_ = 0;
    Color borderColor_;
    /// How far the shadow spreads.
    float shadow_ = 0;
    Color shadowColor_{0, 0, 0, 0.4f};
};

}  // namespace engine
