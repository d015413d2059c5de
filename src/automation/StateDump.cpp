/*
 * Builds a JSON picture of the app from its widgets, the store and the platform's records, and
 * writes it to a file or a stream. StateDump assembles the whole and calls WidgetDump for each
 * widget, which writes the properties common to all widgets and then those of the widget's kind.
 * PropertyOf looks up a single property in the result of the same WidgetDump, so its answer and
 * the dump agree.
 */
#include "automation/StateDump.h"

#include "platform/DataDirectory.h"
#include "platform/sim/SimPlatform.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"

#include <fstream>

namespace {

constexpr std::string_view hiddenValue = "***";

Json ColorJson(const Color& color) {
    return Json::Array{color.r, color.g, color.b, color.a};
}

Json Vector3Json(const Vector3& vector) {
    return Json::Array{vector.x, vector.y, vector.z};
}

// Calls `convert` on each item in turn, so the array keeps the order of the items, and no items
// give an empty array.
template <typename Items, typename Convert> Json ArrayOf(const Items& items, Convert convert) {
    Json::Array array;
    for (const auto& item : items)
        array.push_back(convert(item));
    return array;
}

Json Strings(const std::vector<std::string>& texts) {
    return ArrayOf(texts, [](const std::string& text) { return Json(text); });
}

// Appends to the members `object` already has. The static_casts are not checked at run time: they
// rely on GetKind naming the widget's real class. A new kind needs a case here, or the dump shows
// only its common properties.
void AddKindProperties(const Node& widget, Json::Object& object) {
    switch (widget.GetKind()) {
    case Node::Kind::Panel: {
        const auto& panel = static_cast<const Panel&>(widget);
        object.emplace_back("state", panel.State());
        object.emplace_back("triggers", Strings(panel.Triggers()));
        break;
    }
    case Node::Kind::Button: {
        const auto& button = static_cast<const Button&>(widget);
        object.emplace_back("interactable", button.IsInteractable());
        object.emplace_back("color", ColorJson(button.ImageColor()));
        // Only the buttons that show a picture themselves have one.
        if (button.GetPicture())
            object.emplace_back("picture", button.PictureName());
        break;
    }
    case Node::Kind::TextLabel: {
        const auto& label = static_cast<const TextLabel&>(widget);
        object.emplace_back("text", label.Text());
        object.emplace_back("color", ColorJson(label.TextColor()));
        break;
    }
    case Node::Kind::TextInput: {
        const auto& input = static_cast<const TextInput&>(widget);
        object.emplace_back("text", input.Text());
        // Only the inputs that show one have a placeholder.
        if (!input.Placeholder().empty())
            object.emplace_back("placeholder", input.Placeholder());
        break;
    }
    case Node::Kind::DropDown: {
        const auto& dropDown = static_cast<const DropDown&>(widget);
        object.emplace_back("options", Strings(dropDown.Options()));
        object.emplace_back("value", dropDown.Value());
        break;
    }
    case Node::Kind::Toggle:
        object.emplace_back("isOn", static_cast<const Toggle&>(widget).IsOn());
        break;
    case Node::Kind::Image: {
        const auto& image = static_cast<const Image&>(widget);
        object.emplace_back("picture", image.PictureName());
        object.emplace_back("color", ColorJson(image.ImageColor()));
        break;
    }
    case Node::Kind::CanvasGroup: {
        const auto& group = static_cast<const CanvasGroup&>(widget);
        object.emplace_back("interactable", group.IsInteractable());
        object.emplace_back("alpha", group.Alpha());
        break;
    }
    // A plain node has nothing beyond the common properties.
    case Node::Kind::Node:
        break;
    }
}

Json StoreJson(KeyValueStore& store) {
    Json::Object entries;
    // The visitor is compiled for each type a stored value can have, and each picks its own
    // conversion to Json. A new type of value therefore needs such a conversion, or this does not
    // compile.
    for (const auto& [key, value] : store.Entries())
        entries.emplace_back(key, std::visit([](const auto& each) { return Json(each); }, value));
    return entries;
}

Json RequestJson(const RecordedRequest& request) {
    // The mask has a fixed length and replaces even an empty value, so it does not tell how long
    // the password was. The name must match exactly, in lower case.
    const auto field = [](const FormField& each) {
        return Json(Json::Array{each.name, each.name == "password" ? std::string(hiddenValue) : each.value});
    };
    return Json::Array{request.method, request.path, ArrayOf(request.form, field)};
}

} // namespace

// The values are given by position and must follow the order of the members of DumpSources. Most
// of those are references, so the result must not outlive the screen, the store and the platform.
DumpSources DumpSources::Of(const Screen& screen, KeyValueStore& store, SimPlatform& platform) {
    return {screen,
            store,
            platform.dataDirectory,
            platform.log.Lines(),
            platform.urlOpener.OpenedUrls(),
            platform.http.Requests(),
            platform.lifecycle.BackgroundCount(),
            platform.lifecycle.HasQuit(),
            platform.clock.Now()};
}

Json WidgetDump(const Node& widget) {
    const auto& rect = widget.Rect();
    // Children are listed by id and not nested. In the whole dump each widget has an entry under
    // its own id, so a reader follows the tree from list to list.
    Json::Object object{
        {"kind", std::string(Node::KindName(widget.GetKind()))},
        {"active", widget.IsActive()},
        {"name", widget.Name()},
        {"children", ArrayOf(widget.Children(), [](const Node* child) { return Json(child->Id()); })},
        {"size", Json::Array{rect.size.x, rect.size.y}},
        {"scale", Vector3Json(rect.scale)},
        {"position", Vector3Json(rect.position)}};
    AddKindProperties(widget, object);
    return object;
}

Json StateDump(const DumpSources& sources) {
    Json::Object widgets;
    for (const auto* widget : sources.screen.Widgets())
        widgets.emplace_back(widget->Id(), WidgetDump(*widget));
    const auto logLine = [](const LogLine& line) { return Json(Json::Array{line.level, line.text}); };
    return Json::Object{{"widgets", std::move(widgets)},
                        {"store", StoreJson(sources.store)},
                        {"files", Strings(sources.files.List())},
                        {"log", ArrayOf(sources.log, logLine)},
                        {"urls", Strings(sources.urls)},
                        {"requests", ArrayOf(sources.requests, RequestJson)},
                        {"background", sources.background},
                        {"quit", sources.quit},
                        {"time", sources.time}};
}

bool WriteStateDump(const DumpSources& sources, const std::string& file, std::ostream& standardOutput) {
    // The text is complete before the file is opened, since opening empties an existing file. If
    // building the text throws, the earlier dump is still there.
    const auto text = StateDump(sources).Pretty() + "\n";
    if (file.empty()) {
        // The flush comes before the check, so that a failure to write out buffered text is
        // noticed too.
        standardOutput << text << std::flush;
        return !standardOutput.fail();
    }
    // Binary mode keeps "\n" as it is on Windows as well, so equal states give equal bytes on
    // every platform.
    std::ofstream out(file, std::ios::binary);
    out << text;
    // Closing writes out what is still buffered, and only then does `fail` tell of a full disk. A
    // file that could not be opened has already set the stream to failed, and the steps after that
    // do nothing.
    out.close();
    return !out.fail();
}

std::optional<std::string> PropertyOf(const Node& widget, std::string_view property) {
    const auto dump = WidgetDump(widget);
    // `value` and `text` point into `dump`, which lives until the end of the function; both
    // returns hand out copies.
    const auto* value = dump.Member(property);
    if (!value)
        return std::nullopt;
    // A text comes without quotes, so the text "true" and the boolean true give the same result.
    if (const auto* text = value->AsString())
        return *text;
    return value->Compact();
}
