// Rich text and tagged labels against their references, in the same run:
// - a wrapped rich-text layout of 2,000 characters against one of 200 (linear is 10);
// - a tagged label whose text has no tags against the plain label, each setting a new text and
//   making its mesh;
// - a frame with 1,000 tagged labels that did not change against one with 1,000 plain labels;
// - a bracket-code document of 20,000 tags against one of 2,000 (linear is 10).
#include "base/Services.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/platform/Log.h"
#include "host/platform/Window.h"
#include "host/render/GpuContext.h"
#include "host/text/Font.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/BBDocument.h"
#include "ui/widgets/text/UIRichText.h"
#include "ui/widgets/text/UIText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// Times pairs of runs whose ratio is the result, so both halves of a pair go through the same
// function and differ only in size or label type. The layout and label functions build a Host,
// which puts its services in scope, makes a canvas and runs frames by hand; the bracket-code
// functions need no Host and only load documents. Setup stays outside the timed loops. In Host,
// scope must come after services, because members are built in the order they are declared.
struct Host {
    Orrin::Services services;
    Orrin::Services::Scope scope{services};
    Orrin::SceneObject* canvas = nullptr;
    Orrin::Shared<Orrin::Font> font;
    Orrin::FrameTimes times;

    Host() {
        Orrin::Log::SetEcho(false);
        // The library may call a timed function several times to settle its iteration count, and
        // each call builds a new Host, so a window that is still open is used again.
        if (!Orrin::Window::IsOpen()) {
            Orrin::Window::Open(
                Orrin::WindowOptions{.width = 320, .height = 240, .headless = true});
        }
        Orrin::GpuContext::SetProvider(&Orrin::Window::EnsureContext);
        canvas = new Orrin::SceneObject("Canvas");
        canvas->AddComponent<Orrin::Canvas>();
        const std::string fonts[] = {"DejaVuSans.ttf"};
        font = Orrin::Font::CreateDynamicFontFromOSFont(fonts, 16);
    }
    // This body runs before the members are destroyed, so the shutdown happens while scope is
    // still in force; font, scope and services then go in that order.
    ~Host() { services.Shutdown(); }

    Orrin::SceneObject& Child(Orrin::SceneObject& parent, const char* name, Orrin::Vector2 size) {
        auto* object = new Orrin::SceneObject(name);
        // The cast holds because ReplaceTransform has just been asked for a RectTransform. It
        // comes before SetParent and setSizeDelta so that both act on the new transform.
        auto& rect = static_cast<Orrin::RectTransform&>(
            object->ReplaceTransform(Orrin::RectTransform::StaticType()));
        rect.SetParent(&parent.transform(), false);
        rect.setSizeDelta(size);
        return *object;
    }
    void Frame() {
        // A fixed step of a thirtieth of a second keeps the frames alike, whatever the machine's
        // real speed.
        times.deltaTime = times.unscaledDeltaTime = 1.0 / 30.0;
        Orrin::World::Current().RunFrame(times);
    }
};

// The cast is unchecked, so pass only objects whose transform is a RectTransform, such as those
// made by Child.
Orrin::Ref<Orrin::RectTransform> RectOf(Orrin::SceneObject& object) {
    return Orrin::Ref<Orrin::RectTransform>(
        static_cast<Orrin::RectTransform*>(&object.transform()));
}

std::string ChatText(int characters) {
    const std::string words = "Meet at the [gold=north gate] after the raid, bring potions. ";
    std::string text;
    int plain = 0;
    while (plain < characters) {
        text += words;
        // Counts only what is shown: the phrase has 61 characters, and 7 of them are two brackets,
        // "gold" and the equals sign, which leaves 54. Asking for 200 gives 4 phrases (216 shown)
        // and asking for 2,000 gives 38 (2,052), so the real size ratio is 9.5. A change to the
        // style name must change the 7 too.
        plain += static_cast<int>(words.size()) - 7;  // the brackets and the style name
    }
    return text;
}

void RichTextLayout(benchmark::State& state, int characters) {
    Host host;
    Orrin::SceneObject& object = host.Child(*host.canvas, "Rich", {0, 0});
    auto& rich = object.AddComponent<Dorva::UIRichText>();
    Orrin::SceneObject& cache = host.Child(object, "Cache", {0, 0});
    rich.cacheRectTransform = RectOf(cache);
    rich.contentRectTransform = RectOf(host.Child(object, "Content", {0, 0}));
    // ChatText marks its text with "gold", so a style of that name must be there beside "default".
    for (const char* name : {"default", "gold"}) {
        Orrin::SceneObject& style = host.Child(cache, name, {10, 10});
        style.AddComponent<Orrin::Text>().setFont(host.font);
        rich.styles.push_back({name, RectOf(style), Dorva::UIRichText::Type::Text});
    }
    rich.setMaxWidth(300);
    const std::string text = ChatText(characters);
    for (auto _ : state) {
        rich.Refresh();
        // Clearing the text, setting it again and running the frame that clears up old lines are
        // kept out of the measured time, which leaves Refresh alone in it.
        state.PauseTiming();
        rich.setText(std::string());  // the lines go at the end of this frame
        rich.setText(text);
        host.Frame();
        state.ResumeTiming();
    }
}

void BM_RichTextWrapped2000(benchmark::State& state) {
    RichTextLayout(state, 2000);
}
void BM_RichTextWrapped2000_Reference(benchmark::State& state) {
    RichTextLayout(state, 200);
}

template <class Label>
void LabelWithoutTags(benchmark::State& state) {
    Host host;
    auto& label = host.Child(*host.canvas, "Label", {300, 60}).AddComponent<Label>();
    label.setFont(host.font);
    const std::string texts[] = {"Gold 1,250 and 3 gems: enough for the sword?",
                                 "Silver 980 and 5 gems: not yet enough for it."};
    int k = 0;
    for (auto _ : state) {
        // k flips between 0 and 1, starting with the second text, so each pass sets a text that
        // differs from the last one and the label cannot keep its old mesh. The texts are 44 and
        // 45 characters long, so the passes cost about the same.
        label.setText(texts[k ^= 1]);
        label.UpdateGeometryNow();
        benchmark::DoNotOptimize(label.meshVertices().size());
    }
}

void BM_UITextWithoutTags(benchmark::State& state) {
    LabelWithoutTags<Dorva::UIText>(state);
}
void BM_UITextWithoutTags_Reference(benchmark::State& state) {
    LabelWithoutTags<Orrin::Text>(state);
}

// The frame's drawing of the canvas is the same for both; what a label adds on its own when
// nothing changed shows in the ratio and in the count of meshes made again.
template <class Label>
void Frames(benchmark::State& state, const char* text) {
    Host host;
    std::vector<Label*> labels;
    for (int i = 0; i < 1000; ++i) {
        auto& label = host.Child(*host.canvas, "Label", {200, 30}).AddComponent<Label>();
        label.setFont(host.font);
        label.setText(text);
        labels.push_back(&label);
    }
    // These frames take the first building of the meshes, so that neither the timing nor the
    // versions summed below include it.
    host.Frame();
    host.Frame();
    std::uint64_t before = 0;
    for (Label* label : labels) {
        before += label->meshVersion();
    }
    for (auto _ : state) {
        host.Frame();
    }
    std::uint64_t after = 0;
    for (Label* label : labels) {
        after += label->meshVersion();
    }
    // The total over the whole timed loop, not per frame: 0 means that no label's mesh version
    // moved while nothing changed.
    state.counters["remade"] = static_cast<double>(after - before);
}

void BM_UnchangedLabelsFrame(benchmark::State& state) {
    Frames<Dorva::UIText>(state, "<u>Quest</u> <a=q>accept</a>");
}
void BM_UnchangedLabelsFrame_Reference(benchmark::State& state) {
    Frames<Orrin::Text>(state, "Quest accept");
}

void BracketCode(benchmark::State& state, int tags) {
    std::string text;
    for (int i = 0; i < tags; ++i) {
        // Even steps add a colour tag with a value and odd steps a bold tag without one, so 20,000
        // steps give 10,000 of each. The closing tags differ in case from their opening tags,
        // which makes the loader match names across case.
        text += i % 2 ? "[B]gold[/b] and " : "[color=Red]north gate[/COLOR] ";
    }
    const std::optional<std::string> input(text);
    for (auto _ : state) {
        // A new document for each pass keeps nodes from piling up; building and destroying it is
        // part of the measured time.
        Dorva::BBDocument document;
        document.Load(input);
        benchmark::DoNotOptimize(document.ChildNodes.size());
    }
}

void BM_BracketCodeTags20000(benchmark::State& state) {
    BracketCode(state, 20000);
}
void BM_BracketCodeTags20000_Reference(benchmark::State& state) {
    BracketCode(state, 2000);
}

// Escaped closing brackets before one distant opening bracket: ten times the text should cost
// about ten times as much.
void EscapedBrackets(benchmark::State& state, int runs) {
    std::string text;
    for (int i = 0; i < runs; ++i) {
        // Adds three characters: a letter, a backslash and a closing bracket. With 20,000 runs,
        // 60,000 characters stand before the only opening bracket, so a search for it that started
        // again at each escape would grow with the square of the length.
        text += "a\\]";
    }
    const std::optional<std::string> input(text + "[b]");
    for (auto _ : state) {
        Dorva::BBDocument document;
        document.Load(input);
        benchmark::DoNotOptimize(document.ChildNodes.size());
    }
}

void BM_BracketCodeEscapes20000(benchmark::State& state) {
    EscapedBrackets(state, 20000);
}
void BM_BracketCodeEscapes20000_Reference(benchmark::State& state) {
    EscapedBrackets(state, 2000);
}

}  // namespace

// Each benchmark is registered next to its reference and in the same unit, so the two times can be
// divided directly.
BENCHMARK(BM_RichTextWrapped2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RichTextWrapped2000_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UITextWithoutTags)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UITextWithoutTags_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedLabelsFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnchangedLabelsFrame_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BracketCodeTags20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BracketCodeTags20000_Reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BracketCodeEscapes20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BracketCodeEscapes20000_Reference)->Unit(benchmark::kMicrosecond);
