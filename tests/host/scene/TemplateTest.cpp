/*
 * Checks how JSON text becomes templates, data assets and plain records, and how these are written
 * back. The small types here list their fields in Describe, and the reader and writer work from
 * those lists. One large sample, kPanel, is read by several tests, which then look at its values
 * and references, make a live copy, or write it out and read it again. A resolver from the fixture
 * turns asset paths into objects. The long table of mistakes fixes the wording of errors, down to
 * the path of the field.
 */
#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"
#include "host/scene/DataAsset.h"
#include "host/scene/RecordText.h"
#include "host/scene/SceneTypes.h"
#include "host/scene/Template.h"
#include "support/HostFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace Orrin;

namespace {

/// A data asset that templates point at by path.
class Palette : public DataAsset {
    ORRIN_OBJECT(Palette, DataAsset)
public:
    // The names given here are the keys in the text; a member that is not listed is neither read
    // nor written.
    static void Describe(Fields<Palette>& fields) {
        fields.Add("colors", &Palette::colors).Add("fade", &Palette::fade);
    }
    std::vector<Color> colors;
    AnimationCurve fade;
};
ORRIN_DEFINE_TYPE(Palette, "Tests.Palette")

enum class Shape { Round = 0, Square = 1 };

// A plain record, not an object: it has no type name or id and lives by value inside a component's
// list.
struct Slot {
    static void Describe(Fields<Slot>& fields) {
        fields.Add("label", &Slot::label)
            .Add("count", &Slot::count)
            .Add("target", &Slot::target)
            .Add("tags", &Slot::tags);
    }
    // Counts the hook's calls for this one record, so a value of 1 proves that it ran exactly
    // once.
    void OnAfterRead() { ++reads; }
    std::string label;
    int count = 1;
    Ref<SceneObject> target;
    std::vector<std::string> tags;
    int reads = 0;  // not authored
};

class Panel : public ScriptComponent {
    ORRIN_OBJECT(Panel, ScriptComponent)
public:
    static void Describe(Fields<Panel>& fields) {
        fields.Add("speed", &Panel::speed)
            .Add("limit", &Panel::limit)
            .Add("shape", &Panel::shape)
            .Add("title", &Panel::title)
            .Add("label", &Panel::label)
            .Add("slots", &Panel::slots)
            .Add("curve", &Panel::curve)
            .Add("palette", &Panel::palette)
            .Add("offset", &Panel::offset);
    }
    void Awake() override { ++s_awake; }
    // The label refers to a component of a child that comes later in the text. The flag is true
    // only if references are resolved before the hook runs.
    void OnAfterRead() override { resolvedOnRead = static_cast<bool>(label); }
    void OnBeforeWrite() override { ++writes; }

    float speed = 2.5f;
    int limit = 10;  // never named by the files below: the default must stand
    // The text gives enum values as numbers: 1 is Square.
    Shape shape = Shape::Round;
    std::optional<std::string> title;
    // Declared with the base type, so any component fits, while the id of a scene object is
    // refused with an error.
    Ref<Component> label;
    std::vector<Slot> slots;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Ref<Palette> palette;
    Vector3 offset{1, 2, 3};
    bool resolvedOnRead = false;
    int writes = 0;
    // Counts wakings over all panels, in templates and copies alike; the fixture sets it back to 0
    // for each test.
    static inline int s_awake = 0;
};
ORRIN_DEFINE_TYPE(Panel, "Tests.Panel")

class Label : public Behaviour {
    ORRIN_OBJECT(Label, Behaviour)
public:
    static void Describe(Fields<Label>& fields) { fields.Add("text", &Label::text); }
    std::string text = "default";
};
ORRIN_DEFINE_TYPE(Label, "Tests.Label")

// A field that shares its name with a component's own key.
class Shaped : public Component {
    ORRIN_OBJECT(Shaped, Component)
public:
    static void Describe(Fields<Shaped>& fields) {
        // The key "type" already names the component's class, so this field clashes with it. The
        // default of 7 shows when the field was left alone.
        fields.Add("type", &Shaped::kind).Add("size", &Shaped::size);
    }
    int kind = 7;
    int size = 1;
};
ORRIN_DEFINE_TYPE(Shaped, "Tests.Shaped")

// A data asset with a field named like its own key.
class Typed : public DataAsset {
    ORRIN_OBJECT(Typed, DataAsset)
public:
    static void Describe(Fields<Typed>& fields) { fields.Add("type", &Typed::kind); }
    std::string kind = "plain";
};
ORRIN_DEFINE_TYPE(Typed, "Tests.Typed")

constexpr const char* kPanel = R"({
  "name": "Panel",
  "tag": "Menu",
  "layer": 5,
  "components": [
    {"type": "Orrin.RectTransform", "sizeDelta": [200, 50], "anchoredPosition": [4, 6]},
    {"type": "Tests.Panel", "id": "panel", "speed": 4, "shape": 1, "title": null,
     "label": "#caption", "palette": "ui/palette.json",
     "curve": {"keys": [[0, 0, 0, 0], [1, 5, "inf", 0]], "postWrapMode": "PingPong"},
     "slots": [
       {"label": "first", "target": "#icon", "tags": ["a", "b"]},
       {"label": "second", "count": 3}
     ]}
  ],
  "children": [
    {"name": "Icon", "id": "icon", "active": false,
     "components": [{"type": "Orrin.RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 1]}]},
    {"name": "Caption", "components": [
      {"type": "Orrin.Transform", "localPosition": [0, 1, 0]},
      {"type": "Tests.Label", "id": "caption", "text": "Hello", "enabled": false}]}
  ]
})";

class TemplateTest : public Testing::HostFixture {
protected:
    // The types must be registered before a test reads text, as the reader finds classes by these
    // names. Setting the wake counter back here keeps earlier tests out of the count.
    TemplateTest() {
        RegisterSceneTypes();
        Types::Register<Palette>();
        Types::Register<Panel>();
        Types::Register<Label>();
        Types::Register<Shaped>();
        Types::Register<Typed>();
        palette = Shared<Palette>(new Palette());
        Panel::s_awake = 0;
    }

    // Knows a single path and gives null for the rest, which the reader reports as a missing
    // asset. The function captures the fixture and must not outlive it.
    AssetResolver Resolver() {
        return [this](std::string_view path, const TypeInfo&) -> Mortal* {
            return path == "ui/palette.json" ? palette.TryGet() : nullptr;
        };
    }

    std::string Failure(std::string_view text) {
        try {
            Template::Read(text, "ui/panel.json", Resolver());
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), ErrorKind::Format);
            return error.what();
        }
        return "(no error)";
    }

    Shared<Palette> palette;
};

}  // namespace

TEST_F(TemplateTest, ReadsNestedRecordsListsCurvesAndReferencesOverConstructorDefaults) {
    Shared<Template> made = Template::Read(kPanel, "ui/panel.json", Resolver());
    SceneObject& root = made->root();
    EXPECT_EQ(made->name(), "Panel");
    EXPECT_EQ(root.tag(), "Menu");
    EXPECT_EQ(root.layer(), 5);
    // The root is not switched off in the text; it is inactive because a template's objects are
    // kept out of play.
    EXPECT_FALSE(root.activeInHierarchy());
    EXPECT_EQ(Panel::s_awake, 0);  // templates never wake

    auto* rect = dynamic_cast<RectTransform*>(&root.transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), (Vector2{200, 50}));
    // The root has no parent rectangle, so its anchored position (4, 6) becomes its local position
    // directly.
    EXPECT_EQ(rect->localPosition(), (Vector3{4, 6, 0}));  // the anchors placed it

    auto* panel = root.GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->speed, 4.0f);
    EXPECT_EQ(panel->limit, 10);
    EXPECT_EQ(panel->shape, Shape::Square);
    // An explicit null is accepted for an optional field and leaves it empty.
    EXPECT_FALSE(panel->title.has_value());
    EXPECT_EQ(panel->offset, (Vector3{1, 2, 3}));
    EXPECT_TRUE(panel->resolvedOnRead);  // the hook ran once references were resolved
    // The asset is referred to, not copied: both handles point at the same object.
    EXPECT_EQ(panel->palette.TryGet(), palette.TryGet());
    ASSERT_EQ(panel->curve.length(), 2);
    // JSON has no number for infinity, so the text spells it as the string "inf".
    EXPECT_TRUE(std::isinf(panel->curve[1].inTangent));
    EXPECT_EQ(panel->curve.postWrapMode(), WrapMode::PingPong);

    SceneObject& icon = root.transform().GetChild(0).sceneObject();
    SceneObject& caption = root.transform().GetChild(1).sceneObject();
    EXPECT_FALSE(icon.activeSelf());
    // An id can sit on a component as well as on an object; "#caption" therefore leads straight to
    // the Label.
    EXPECT_EQ(panel->label.TryGet(), caption.GetComponent<Label>());
    EXPECT_FALSE(caption.GetComponent<Label>()->enabled());
    EXPECT_EQ(caption.GetComponent<Label>()->text, "Hello");
    ASSERT_EQ(panel->slots.size(), 2u);
    EXPECT_EQ(panel->slots[0].label, "first");
    EXPECT_EQ(panel->slots[0].reads, 1);
    // The first slot gives no count, so the record's own default stands, just as for a component.
    EXPECT_EQ(panel->slots[0].count, 1);
    EXPECT_EQ(panel->slots[0].target.TryGet(), &icon);
    EXPECT_EQ(panel->slots[0].tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(panel->slots[1].count, 3);
    EXPECT_EQ(caption.transform().localPosition(), (Vector3{0, 1, 0}));
}

TEST_F(TemplateTest, ACopyWakesAndItsReferencesAlsoInsideListsOfRecordsPointIntoIt) {
    auto* outside = new SceneObject("Outside");
    std::string text = kPanel;
    Shared<Template> made = Template::Read(text, "ui/panel.json", Resolver());
    // The second slot names an object outside the template: set it by hand, as a game would.
    made->root().GetComponent<Panel>()->slots[1].target = outside;

    auto* copy = dynamic_cast<SceneObject*>(Object::Instantiate(*made));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_TRUE(copy->activeInHierarchy());
    // One waking in total: the copy's panel woke and the template's did not.
    EXPECT_EQ(Panel::s_awake, 1);
    auto* panel = copy->GetComponent<Panel>();
    SceneObject& icon = copy->transform().GetChild(0).sceneObject();
    SceneObject& caption = copy->transform().GetChild(1).sceneObject();
    EXPECT_EQ(panel->label.TryGet(), caption.GetComponent<Label>());
    // References to objects within the template are redirected to their counterparts in the copy,
    // even inside records in a list.
    EXPECT_EQ(panel->slots[0].target.TryGet(), &icon);
    // A target outside the template has no counterpart, so the copy keeps the same object; the
    // palette is shared for the same reason.
    EXPECT_EQ(panel->slots[1].target.TryGet(), outside);
    EXPECT_EQ(panel->palette.TryGet(), palette.TryGet());
    EXPECT_NE(dynamic_cast<RectTransform*>(&copy->transform()), nullptr);
    EXPECT_FALSE(icon.activeSelf());

    // The template's objects stay as they were.
    EXPECT_EQ(made->root().GetComponent<Panel>()->slots[0].target.TryGet(),
              &made->root().transform().GetChild(0).sceneObject());
}

TEST_F(TemplateTest, WritesWhatItReadsAndTheRecordSerialiserRoundTrips) {
    Shared<Template> made = Template::Read(kPanel, "ui/panel.json", Resolver());
    // The reverse of the resolver: the writer asks for the path of an asset, and an empty string
    // means that none is known.
    auto assetPath = [this](const Mortal& asset) {
        return &asset == palette.TryGet() ? std::string("ui/palette.json") : std::string();
    };
    std::string written = made->Write(assetPath);
    EXPECT_EQ(made->root().GetComponent<Panel>()->writes, 1);
    Shared<Template> again = Template::Read(written, "written.json", Resolver());
    // Compared with the first written text and not with kPanel, whose layout and omitted defaults
    // differ from what the writer produces.
    EXPECT_EQ(again->Write(assetPath), written);  // stable: the same text twice
    auto* panel = again->root().GetComponent<Panel>();
    // The ids in the written text need not be those of the sample; what counts is that they lead
    // to the same places in the new tree.
    EXPECT_EQ(panel->label.TryGet(),
              again->root().transform().GetChild(1).sceneObject().GetComponent<Label>());
    EXPECT_EQ(panel->slots[0].target.TryGet(),
              &again->root().transform().GetChild(0).sceneObject());
    EXPECT_EQ(panel->curve, made->root().GetComponent<Panel>()->curve);
    EXPECT_NE(written.find("\"inf\""), std::string::npos);
    EXPECT_NE(written.find("\"sizeDelta\": [200.0, 50.0]"), std::string::npos);

    Slot slot;
    slot.label = "x";
    slot.count = 7;
    slot.tags = {"t"};
    std::string record = WriteRecordText(slot);
    Slot back;
    // Text from outside may carry keys this build does not know.
    record.insert(record.find('{') + 1, "\"fromANewerServer\": 1, ");
    // Reading a record this way skips unknown keys, whereas a template refuses them as mistakes.
    ReadRecordText(back, record, "slot.json");
    EXPECT_EQ(back.label, "x");
    // The hook runs for a record read on its own too. The counter is not in Describe, so this 1
    // cannot have come from the text.
    EXPECT_EQ(back.reads, 1);
    EXPECT_EQ(back.count, 7);
    EXPECT_EQ(back.tags, slot.tags);

    Label label;
    // Quotes and a line break have to be escaped on writing and restored on reading.
    label.text = "Hi \"there\"\n";
    Label read;
    ReadFieldsText(read, WriteFieldsText(label), "label.json");
    EXPECT_EQ(read.text, label.text);
}

TEST_F(TemplateTest, DataAssetsReadByTypeNameAndCopy) {
    Shared<DataAsset> asset = DataAsset::Read(
        R"({"type": "Tests.Palette", "colors": [[1, 0, 0], [0, 1, 0, 0.5]],
            "fade": {"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 0}]}})",
        "palette.json");
    // Read returns the base type; the class actually made comes from the "type" key.
    auto* read = dynamic_cast<Palette*>(asset.TryGet());
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->colors.size(), 2u);
    // The first colour has three numbers and the second four, so both lengths are accepted and the
    // fourth is alpha.
    EXPECT_EQ(read->colors[1].a, 0.5f);
    // These keys are objects with named parts, where kPanel writes them as arrays; the reader
    // takes either form.
    EXPECT_FLOAT_EQ(read->fade.Evaluate(2), 0.0f);
    // Instantiate returns a raw pointer, which goes into an owning handle at once.
    Shared<DataAsset> copy(static_cast<DataAsset*>(Object::Instantiate(*read)));
    EXPECT_EQ(static_cast<Palette*>(copy.Get())->colors.size(), 2u);
    Shared<DataAsset> again = DataAsset::Read(read->Write(), "again.json");
    EXPECT_EQ(static_cast<Palette*>(again.Get())->fade, read->fade);
}

TEST_F(TemplateTest, AMistakeGivesOneLineWithTheFileTheFieldAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Syntax errors give line and column: the first text has 13 characters, so column 14 is just
    // past its end, and in the second, column 24 is where the number starts. Other mistakes give
    // the path of the field, with list positions counted from 0, as in
    // children[1].components[0].slots[1].count.
    const Case cases[] = {
        {R"({"name": "x",)", "ui/panel.json: line 1, column 14: syntax error"},
        {R"({"name": "x", "layer": 1e99999})",
         "ui/panel.json: line 1, column 24: number overflow parsing '1e99999'"},
        {R"([1, 2])", "ui/panel.json: expected an object"},
        {R"({"name": "x", "colour": 3})", "ui/panel.json: colour: expected one of name"},
        {R"({"layer": 40})", "ui/panel.json: layer: expected a layer from 0 to 31, got 40"},
        {R"({"components": [{"type": "Tests.Nothing"}]})",
         "ui/panel.json: components[0].type: expected a registered component type, got "
         "\"Tests.Nothing\""},
        {R"({"components": [{"type": "Tests.Panel", "sped": 1}]})",
         "ui/panel.json: components[0].sped: expected a field of Tests.Panel"},
        {R"({"children": [{}, {"components": [{"type": "Tests.Panel",
              "slots": [{}, {"count": "many"}]}]}]})",
         "ui/panel.json: children[1].components[0].slots[1].count: expected a whole number, got "
         "\"many\""},
        {R"({"components": [{"type": "Tests.Panel", "label": "#nobody"}]})",
         "ui/panel.json: components[0].label: expected an object with the id \"nobody\""},
        {R"({"id": "me", "components": [{"type": "Tests.Panel", "label": "#me"}]})",
         "ui/panel.json: components[0].label: expected a reference to Orrin.Component, got a "
         "SceneObject"},
        {R"({"id": "a", "children": [{"id": "a"}]})",
         "ui/panel.json: children[0].id: expected an id used once"},
        {R"({"components": [{"type": "Tests.Panel", "palette": "ui/missing.json"}]})",
         "ui/panel.json: components[0].palette: no Tests.Palette at the asset path"},
        {R"({"components": [{"type": "Tests.Panel", "curve": {"keys": [[0]]}}]})",
         "ui/panel.json: components[0].curve.keys[0]: expected a key"},
        {R"({"components": [{"type": "Tests.Panel", "slots": [{"cuont": 2}]}]})",
         "ui/panel.json: components[0].slots[0].cuont: expected a field of the record"},
        {R"({"components": [{"type": "Tests.Panel", "enabled": 1}]})",
         "components[0].enabled: expected true or false, got 1"},
        {R"({"components": [{"type": "Tests.Palette"}]})", "expected a registered component"},
        {R"({"components": [{"type": "Orrin.Transform"}, {"type": "Orrin.RectTransform"}]})",
         "components[1].type: expected one transform per object"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        std::string message = Failure(test.text);
        // Matched as a part of the message, since some rows give only the telling piece; the file
        // name is checked separately below.
        EXPECT_NE(message.find(test.message), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_NE(message.find("ui/panel.json: "), std::string::npos) << message;
    }
    // A thousand unclosed brackets must end in an ordinary error that names the file, however deep
    // the nesting.
    std::string deep(1000, '[');
    EXPECT_NE(Failure(deep).find("ui/panel.json"), std::string::npos);
    // Several cases fail after earlier objects or components have been read, so this shows that a
    // failed read takes its half-built tree with it.
    EXPECT_EQ(world().objectCount(), 0u);  // nothing is left of the failed reads
}

TEST_F(TemplateTest, AFieldNamedLikeAComponentsOwnKeyIsWrittenBehindADollar) {
    auto read = Template::Read(R"({"components": [{"type": "Tests.Shaped", "size": 3}]})",
                               "ui/shaped.json");
    auto* shaped = read->root().GetComponent<Shaped>();
    ASSERT_NE(shaped, nullptr);
    // The plain "type" key chose the class and did not reach the field, which keeps its default of
    // 7.
    EXPECT_EQ(shaped->kind, 7);
    EXPECT_EQ(shaped->size, 3);

    // With the dollar the key means the field, so both can stand side by side in one component.
    read = Template::Read(R"({"components": [{"type": "Tests.Shaped", "$type": 2}]})",
                          "ui/shaped.json");
    EXPECT_EQ(read->root().GetComponent<Shaped>()->kind, 2);
    // Written and read back, the class name and the field both survive.
    std::string written = read->Write();
    EXPECT_NE(written.find("\"$type\": 2"), std::string::npos) << written;
    auto again = Template::Read(written, "written.json");
    // Fails if the writer had let the field's 2 take the place of the class name, as the component
    // could then not be made.
    ASSERT_NE(again->root().GetComponent<Shaped>(), nullptr);
    EXPECT_EQ(again->root().GetComponent<Shaped>()->kind, 2);

    // Only own keys are escaped: "$size" names nothing.
    EXPECT_NE(Failure(R"({"components": [{"type": "Tests.Shaped", "$size": 2}]})")
                  .find("components[0].$size: expected a field of Tests.Shaped"),
              std::string::npos);

    // The same for a data asset: its class name stays under "type", the field behind a dollar.
    Shared<DataAsset> asset =
        DataAsset::Read(R"({"type": "Tests.Typed", "$type": "fancy"})", "typed.json");
    // The dollar key must not disturb the choice of class, so the type is checked before the
    // field.
    ASSERT_NE(dynamic_cast<Typed*>(asset.TryGet()), nullptr);
    EXPECT_EQ(static_cast<Typed*>(asset.Get())->kind, "fancy");
    Shared<DataAsset> back = DataAsset::Read(asset->Write(), "again.json");
    ASSERT_NE(dynamic_cast<Typed*>(back.TryGet()), nullptr);
    EXPECT_EQ(static_cast<Typed*>(back.Get())->kind, "fancy");
}

TEST_F(TemplateTest, AStretchedChildLiesOnItsParentsRect) {
    Shared<Template> made = Template::Read(R"({"name": "Cell", "components": [
      {"type": "Orrin.RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
       "sizeDelta": [300, 60]}],
      "children": [{"name": "Label", "components": [{"type": "Orrin.RectTransform",
       "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}]}]})",
                                           "ui/cell.json", Resolver());
    Transform* label = made->root().transform().Find("Label");
    ASSERT_NE(label, nullptr);
    // The parent is 300 x 60 with its pivot at the top left, so its rectangle runs from 0 to 300
    // and from -60 to 0. The stretched child fills it, and its pivot, centred by default, lies in
    // the middle at (150, -30).
    EXPECT_EQ(label->localPosition(), (Vector3{150, -30, 0}));
}
