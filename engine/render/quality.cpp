/*
 * Keeps the settings in force together with the number of the preset they were read from. Without
 * the presets file, the defaults of `RenderQuality` hold and the number is 0.
 */
#include "engine/render/quality.hpp"

namespace engine {

namespace {

constexpr const char* kFile = "quality.data.json";

/// The settings in force and the preset that they came from.
struct Choice {
    Choice() {
        if (Pack::Has(kFile)) Use(Pack::ReadJson(kFile).At("default").AsInteger());
    }

    void Use(int number) {
        quality = Within(kFile, [&] {
            return ValueReader().Read<RenderQuality>(Pack::ReadJson(kFile).At("presets").At(std::to_string(number)));
        });
        // Set only after the read has succeeded, so a number without a preset leaves both as they
        // were.
        preset = number;
    }

    RenderQuality quality;
    int preset = 0;
};

PerRun<Choice> choice;

}  // namespace

DESCRIBE(RenderQuality) {
    FIELDS(ShadowSize, ShadowDistance, Samples, PointLights, DrawDistanceScale, ShaderDetail);
    METHODS(UsePreset, Preset);
}

RenderQuality& RenderQuality::Current() { return choice->quality; }

void RenderQuality::UsePreset(int number) { choice->Use(number); }

int RenderQuality::Preset() { return choice->preset; }

}  // namespace engine
