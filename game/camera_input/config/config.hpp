#pragma once

#include "game/camera_input/config/param.hpp"

namespace Game::Character {

/// Named sets of camera parameters, one of them current, and the live values that ease from set to set.
/// A class builds its sets in code; the text named after it then overrides them. See docs/camera.md.
class Config : public engine::Component {
public:
    static void Describe(engine::Type<Config>& type);

    using Name = const std::string&;
    using Sets = engine::OrderedMap<std::string, ParamSet>;
    static constexpr const char* kDefaultSet = "Default";

    /// Rebuilds the sets from code and text, and makes "Default" current.
    void LoadDefault();
    /// Lays the file, or else the text asset, over the sets. An invalid text is logged and changes nothing.
    void Deserialize(const std::string& path);
    void RefreshResourceAsset();
    std::string DefaultConfigPath() const;
    static std::string ResourceDir();

    /// Starts a blend, unless the set is unknown or current already.
    bool SetCameraMode(Name set);
    const std::string& GetCurrentMode() const { return currentMode; }
    /// The share of this set's transition that has passed since the last switch.
    float GetTransitionTime(Name set) const;
    /// One frame of the blend. Its owner calls this.
    void Update();

    // The live values. A missing key throws.

    float GetFloat(Name key) const { return Live<RangeParam>(key).value; }
    engine::Vec3 GetVector3(Name key) const { return Live<Vector3Param>(key).value; }
    engine::Vec2 GetVector2(Name key) const { return Live<Vector2Param>(key).value; }
    bool IsFloat(Name key) const { return currParams.contains(key); }
    bool IsVector3(Name key) const { return currParams.contains(key); }

    // The current set, unblended.

    bool IsBool(Name key) const { return Stored(currentMode, key) != nullptr; }
    bool GetBool(Name key) const { return GetBool(currentMode, key); }
    std::optional<std::string> GetString(Name key) const { return GetString(currentMode, key); }
    std::optional<std::string> GetSelection(Name key) const { return GetSelection(currentMode, key); }
    float GetFloatMin(Name key) const { return GetFloatMin(currentMode, key); }
    float GetFloatMax(Name key) const { return GetFloatMax(currentMode, key); }

    // Any set. What is missing reads as false, -1, a zero vector or none, and is not written.

    bool GetBool(Name set, Name key) const;
    float GetFloat(Name set, Name key) const;
    float GetFloatMin(Name set, Name key) const;
    float GetFloatMax(Name set, Name key) const;
    engine::Vec3 GetVector3(Name set, Name key) const;
    engine::Vec2 GetVector2(Name set, Name key) const;
    std::optional<std::string> GetString(Name set, Name key) const;
    std::optional<std::string> GetSelection(Name set, Name key) const;

    void SetBool(Name set, Name key, bool value);
    void SetFloat(Name set, Name key, float value);
    void SetVector3(Name set, Name key, engine::Vec3 value);
    void SetVector2(Name set, Name key, engine::Vec2 value);
    void SetString(Name set, Name key, const std::string& value);
    void SetSelection(Name set, Name key, int index);
    void SetSelection(Name set, Name key, const std::string& item);

    Sets Params;
    /// The seconds that a switch into each set takes.
    engine::OrderedMap<std::string, float> Transitions;
    engine::Ref<engine::TextAsset> ResourceAsset;
    /// With the set's name and the share of the blend that has passed.
    engine::Listener<Name, float> TransitCallback;
    /// With the names of the old and the new set.
    engine::Listener<Name, Name> TransitionStartCallback;
    /// Shows the tuning window in a developer run. Its owning mode sets it each frame.
    bool enableLiveGUI = false;
    /// Of the tuning window's list.
    engine::Vec2 scrolling;
    /// The tuning window's pixels from the right edge (x) and the top (y) of the screen.
    engine::Vec2 WindowPos{10, 10};
    engine::Vec2 WindowSize{400, 800};
    /// The set that the tuning window shows, from 1; 0 for all.
    int modeIndex = 0;
    bool showTransitions = false;

    /// Draws the tuning window, which edits the sets and never the text.
    void OnGUI();

private:
    /// The sets as the code has them, "Default" first.
    virtual Sets DefaultSets() const = 0;

    void OnCreate() override { LoadDefault(); }
    /// Tells whether it changed the value, after which the rest of the set waits for the next pass.
    static bool ParamGUI(const std::string& key, Param& param);
    void ShowSets();

    std::string ReadText(const std::string& path);
    static void CopyParams(const ParamSet& from, ParamSet& to);
    const Param& LiveParam(Name key) const;
    template <class Kind>
    const Kind& Live(Name key) const {
        return LiveParam(key).As<Kind>();
    }
    const Param* Stored(Name set, Name key) const;
    Param* Stored(Name set, Name key);

    std::string currentMode;
    /// Seconds since the last switch.
    float transitionTime = 0;
    ParamSet currParams;
    ParamSet oldParams;
};

}  // namespace Game::Character
