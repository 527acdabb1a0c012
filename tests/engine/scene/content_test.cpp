/*
 * Checks how JSON content becomes objects, components and assets, and what a copy shares with its
 * template. The types in Sample exist to give the reader something of each kind to fill: plain
 * values, enumerations, references, polymorphic parts and call lists. Tests provide JSON under a
 * name, or build it directly, and then compare the resulting object tree. Lookups by type,
 * template overrides and the wording of error messages are covered as well.
 */
#include "tests/engine/scene/probe.hpp"

using namespace engine;
using ::testing::AllOf;
using ::testing::HasSubstr;

namespace Sample {

// The values are negative and far apart, so neither a name nor a table key can be found by
// treating the value as a position.
enum class Mood { Sulky = -11, Calm = 0, Wild = 100 };

// The virtual destructor makes this polymorphic, which the dynamic_cast to Errand in the copy test
// needs.
struct Chore {
    static void Describe(Type<Chore>& type);
    virtual ~Chore() = default;

    std::shared_ptr<Chore> Next;
};

struct Errand : Chore {
    static void Describe(Type<Errand>& type);

    Ref<Object> Place;
};

// Can point at another Settings, itself included, and at an object inside a template, so loading
// has to cope with circles.
struct Settings : Asset {
    static void Describe(Type<Settings>& type);

    Ref<Settings> Fallback;
    Ref<Object> Spare;
};

// Deliberately no Component: lookups must also find a component by an interface it implements.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() = 0;
};

/// Has a field of each kind, and a base that lies before `Component`.
struct Gadget : Greeter, Component {
    static void Describe(Type<Gadget>& type);

    // Returns Size, which lets the tests tell gadgets apart through the interface alone.
    int Greet() override { return Size; }
    void Aim(Ref<Object> target) { Target = target; }
    // Reads the other greeter at the moment of the call, so earlier calls in the same list affect
    // the result.
    void Fit(int size, Ref<Greeter> with) { Size = size + with->Greet(); }

    int Size = 1;
    Mood Temper = Mood::Calm;
    Color Tint;
    LayerMask Mask;
    OrderedMap<Mood, std::vector<float>> Table;
    Ref<Object> Target;
    Ref<Greeter> Friend;
    Ref<Settings> Tuning;
    std::vector<std::shared_ptr<Chore>> Chores;
    CallList OnUse;
};

DESCRIBE(Chore) { FIELDS(Next); }
DESCRIBE(Errand) { FIELDS(Place); }
DESCRIBE(Settings) { FIELDS(Fallback, Spare); }
// FIELDS and METHODS give the names that JSON can use. A call list may name either: the copy test
// calls Aim and Fit, and also sets Size.
DESCRIBE(Gadget) {
    FIELDS(Size, Temper, Tint, Mask, Table, Target, Friend, Tuning, Chores, OnUse);
    METHODS(Aim, Fit);
}

}  // namespace Sample

namespace {

using namespace Sample;
using ContentTest = ProbeTest;

TEST_F(ContentTest, EnumerationsAndClassesKnowTheirNames) {
    EXPECT_EQ(EnumValues<Mood>(), (std::vector{Mood::Sulky, Mood::Calm, Mood::Wild}));
    EXPECT_EQ(EnumName(Mood::Sulky), "Sulky");
    EXPECT_EQ(EnumOf<Mood>().FullName(), "Sample.Mood");
    EXPECT_EQ(TypeInfo::Named("Sample.Errand"), &TypeOf<Errand>());
}

TEST_F(ContentTest, ACopyPointsIntoItselfAndSharesOnlyAssets) {
    // The two files refer to each other, and tuning is its own Fallback, so both circles must
    // resolve.
    Pack::Provide("t/tuning.json", R"({"Fallback": "t/tuning", "Spare": "@t/toy|Arm"})");
    Pack::Provide("t/toy.json", R"({
        "Gadget": {"Temper": "Wild", "Tint": "#ff0000/0.5", "Mask": ["*", "-Default"], "Table": {"Sulky": [1, 2.5]},
                   "Target": "#Hand", "Friend": "Arm", "Tuning": "t/tuning",
                   "Chores": [{"$type": "Errand", "$id": "1", "Place": "Arm"}, {"Next": {"$ref": "1"}}],
                   "OnUse": [{"on": "Arm", "call": "Aim", "with": "."}, {"on": "Arm", "call": "Size"},
                             {"on": "#Hand", "call": "SetActive", "with": false}, {"call": "Fit", "with": [3, "Arm"]}]},
        "children": {"Arm": {"Gadget": {"Size": 7}, "children": {"Hand": {"Probe": {}}}}}})");
    const auto original = Assets::Template("t/toy");
    EXPECT_EQ(Probe::Take(), "") << "a template never runs";

    const auto copy = original->Copy();
    const auto gadget = copy->Find<Gadget>();
    const auto arm = copy->FindChild("Arm");
    EXPECT_EQ(copy->Name(), "toy(Clone)");
    EXPECT_EQ(gadget->Temper, Mood::Wild);
    EXPECT_EQ(gadget->Tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(gadget->Mask, ~LayerMask::Only(0));
    EXPECT_EQ(gadget->Table.at(Mood::Sulky).at(1), 2.5f);
    // References inside the tree lead to the copy's own parts, not to those of the template.
    EXPECT_EQ(gadget->Target, arm->Child(0));
    EXPECT_EQ(gadget->Friend->Greet(), 7);
    // Tuning is an asset and stays shared. Its Fallback is itself, so following that link from the
    // template ends at the same object.
    EXPECT_EQ(gadget->Tuning, original->Find<Gadget>()->Tuning->Fallback);
    EXPECT_EQ(gadget->Tuning->Spare, original->Child(0));
    // The "$ref" must give the very same Chore that carries the "$id", also after copying.
    EXPECT_EQ(gadget->Chores[1]->Next, gadget->Chores[0]);
    EXPECT_EQ(dynamic_cast<Errand&>(*gadget->Chores[0]).Place, arm);

    // The entries run in order: Arm aims at the copy, Arm's Size takes the 9 passed here, Hand is
    // switched off, and Fit adds Arm's greeting to 3. Had Fit run before Size was set, the sum
    // would be 3 + 7.
    gadget->OnUse(9);
    EXPECT_EQ(arm->Find<Gadget>()->Target, copy);
    EXPECT_EQ(arm->Find<Greeter>()->Greet(), 9);
    EXPECT_EQ(gadget->Size, 3 + 9) << "a call of several arguments takes them in order, references among them";
    EXPECT_FALSE(copy->FindInChildren<Probe>());
    EXPECT_TRUE(copy->FindInChildren<Probe>(Inactive::Include));
    // Index 0 is the root's gadget and index 1 is Arm's, whose 9 was set at run time; the template
    // still says 7.
    EXPECT_EQ(copy->Copy()->FindAllInChildren<Greeter>().at(1)->Greet(), 9) << "live objects copy as they are now";
}

TEST_F(ContentTest, TemplatesExtendEmbedAndTakeParameters) {
    Pack::Provide("t/wheel.json",
                  R"({"params": {"size": 1}, "Gadget": {"Size": "$size", "Target": "#Hub"}, "children": {"Hub": {}}})");
    Pack::Provide("t/tyre.json", R"({"extends": "t/wheel", "tag": "Tyre"})");
    Pack::Provide("t/cart.json", R"({"Probe": {}, "children": {
        "Wheel": {"extends": "t/wheel"}, "Wheel~2": {"extends": "t/tyre", "with": {"size": 3}}, "Flag": {}}})");
    // A null takes away an inherited component or child, a path such as "Wheel/Hub" reaches into
    // an embedded template, and "~2" only keeps two JSON keys apart: both objects are named Wheel.
    const auto cart = Build(R"({"extends": "t/cart", "Probe": null, "children": {
        "Wheel~2": {"Gadget": {"Temper": "Wild"}}, "Wheel/Hub": {"position": [1, 0, 0]}, "Flag": null}})");

    const auto wheels = cart->FindAllInChildren<Gadget>();
    ASSERT_EQ(cart->ChildCount(), 2);
    EXPECT_FALSE(cart->Find<Probe>());
    EXPECT_EQ(wheels[0]->Size, 1);
    EXPECT_EQ(wheels[0]->Target->Position(), kRight);
    EXPECT_EQ(wheels[1]->Host().Name(), "Wheel");
    // The 3 passes through t/tyre to the parameter declared in t/wheel, while the first wheel
    // keeps the default of 1.
    EXPECT_EQ(wheels[1]->Size, 3);
    EXPECT_EQ(wheels[1]->Temper, Mood::Wild);
    EXPECT_EQ(wheels[1]->Target, wheels[1]->Host().Child(0));
}

TEST_F(ContentTest, SearchesGoDepthFirstFromTheObjectItselfAndSkipOnlyInactiveObjects) {
    const Ref<Object> root = Build(R"({"Gadget": {"Size": 1}, "children": {
        "A": {"Gadget": {"Size": 2}, "children": {"A1": {"Gadget": {"Size": 3}}}},
        "Off": {"active": false, "Gadget": {"Size": 4}, "children": {"Deep": {"Gadget": {"Size": 5}}}},
        "B": {"Gadget": {"Size": 6, "enabled": false}}}})");
    // Joins the sizes into one string, so both the set and the order are compared. Sizes must stay
    // single digits to be told apart.
    const auto sizes = [](const std::vector<Ref<Greeter>>& found) {
        std::string text;
        for (const Ref<Greeter>& greeter : found) text += std::to_string(greeter->Greet());
        return text;
    };
    // 4 and 5 are left out because Off is inactive, and Deep with it; 6 stays because a disabled
    // component on an active object still counts.
    EXPECT_EQ(sizes(root->FindAllInChildren<Greeter>()), "1236");
    EXPECT_EQ(sizes(root->FindAllInChildren<Greeter>(Inactive::Include)), "123456");
    EXPECT_EQ(sizes(Scenes::FindAll<Greeter>()), "1236");
    EXPECT_EQ(root->FindInChildren<Greeter>()->Greet(), 1);
    // The search upwards starts at the object itself, so A1 gives its own 3 and not the 2 of A.
    EXPECT_EQ(root->FindChild("A/A1")->FindInParents<Greeter>()->Greet(), 3);
    EXPECT_EQ(root->FindChild("Off/Deep")->Find<Gadget>()->Size, 5);
    EXPECT_EQ(root->FindDescendant("Deep"), root->FindChild("Off/Deep"));
    // Greeter is the first base of Gadget, so its Component part lies at another address; both
    // lookups must still compare equal.
    EXPECT_EQ(root->FindChild("B")->Find<Component>(), root->FindChild("B")->Find<Gadget>());
    // An inactive tree, such as a template, is searched as though it were live.
    EXPECT_EQ(sizes(root->FindChild("Off")->FindAllInChildren<Greeter>()), "45");
}

TEST_F(ContentTest, FaultyContentSaysWhatIsWrongAndWhere) {
    // Each pair holds the JSON of one faulty object and a part of the complaint it must cause.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Gizmo": {}})", "unknown type \"Gizmo\""},
        {R"({"Gadget": {"Weight": 1}})", "no field \"Weight\""},
        {R"({"Gadget": {"Size": 1.5}})", "Size: expected a whole number"},
        {R"({"Gadget": {"Temper": "Cross"}})", "no member \"Cross\""},
        {R"({"Gadget": {"Tint": "mauvish"}})", "unknown colour"},
        {R"({"Gadget": {"Target": "#Nobody"}})", "names no object"},
        {R"({"Gadget": {"Target": "#X"}, "children": {"X": {}, "X~2": {}}})", "may be"},
        {R"({"Gadget": {"Friend": ".."}})", "has no Greeter"},
        {R"({"Gadget": {"Tuning": "../outside"}})", "outside the pack"},
        {R"({"Gadget": {"Chores": [{"$type": "Gadget"}]}})", "Chores: 0: a Gadget is not a Chore"},
        {R"({"Gadget": {"OnUse": {"call": "Dance"}}})", "has \"Dance\""},
        {R"({"Gadget": {"OnUse": {"call": "Fit", "with": 3}}})", "Fit takes 2 arguments"},
        {R"({"layer": "Attic"})", "unknown layer"},
        {R"({"position": [1, 2]})", "expected 3 items"},
        {R"({"extends": "scenes/Bad"})", "extends itself"},
    };
    for (const auto& [json, complaint] : cases) {
        // Doubled braces stand for single ones, so the first case becomes {"children": {"Shed":
        // {"Gizmo": {}}}}. The same name is provided again on each pass, and Verify has to read
        // the latest text.
        Pack::Provide("scenes/Bad.json", fmt::format(R"({{"children": {{"Shed": {}}}}})", json));
        EXPECT_THAT(
            [] { Scenes::Verify("Bad"); },
            ::testing::ThrowsMessage<Error>(AllOf(HasSubstr("scenes/Bad"), HasSubstr("Shed"), HasSubstr(complaint))));
    }
}

}  // namespace
